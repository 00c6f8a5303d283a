#pragma once

#include "output/PreviewZoom.h"

#include <QImage>
#include <QRect>
#include <QString>

// The preview window's state: the finished map, the caption and the zoom.
// A click on the map steps to the next zoom; the window is made afresh for
// every preview, so each starts at the first zoom.
class PreviewModel {
public:
    PreviewModel(QImage map, QString caption)
        : map_(std::move(map))
        , caption_(std::move(caption))
    {
    }

    const QImage &map() const { return map_; }
    const QString &caption() const { return caption_; }
    int zoomMode() const { return mode_; }

    void clickMap() { mode_ = nextPreviewZoom(mode_); }
    // Where the map is shown inside a window area of that size.
    QRect imageRect(QSize client) const { return previewImageRect(mode_, map_.size(), client); }
    // Whether a window of that outer height lays itself out again.
    static bool laysOut(int outerHeight) { return outerHeight >= kPreviewMinOuterHeight; }

private:
    QImage map_;
    QString caption_;
    int mode_ = 0;
};
