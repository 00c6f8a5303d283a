#include "output/PreviewZoom.h"

#include "picture/Rounding.h"

QRect previewImageRect(int mode, QSize map, QSize client)
{
    const double mw = map.width(), mh = map.height();
    const double cw = client.width(), ch = client.height();
    double w = mw, h = mh;
    if (mode == 1) {
        w = 2 * mw;
        h = 2 * mh;
    } else if (mode == 2) {
        // The 32 keeps a little frame around a map that had to shrink to fit.
        double c = 0.5;
        if (mw * c > cw)
            c = cw / (mw + 32);
        if (mh * c > ch)
            c = ch / (mh + 32);
        w = mw * c;
        h = mh * c;
    }
    const int iw = roundHalfEven(w), ih = roundHalfEven(h);
    return QRect(roundHalfEven((cw - iw) / 2), roundHalfEven((ch - ih) / 2), iw, ih);
}
