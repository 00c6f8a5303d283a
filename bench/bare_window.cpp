// The floors of the start-up and key-to-screen benchmarks, started as a
// process of their own: with no argument the bare window of BareWindow.h;
// with --invert a scroll area over a 2048 x 2048 picture that inverts the
// picture in one pass and repaints its view at each key, the least a
// whole-map command of the editor can cost from key to screen.
#include "BareWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <cstring>

namespace {

class InvertingPicture : public QWidget {
public:
    InvertingPicture() : image_(2048, 2048, QImage::Format_RGB32)
    {
        image_.fill(Qt::white);
        resize(image_.size());
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void keyPressEvent(QKeyEvent *) override
    {
        image_.invertPixels();
        update();
    }
    void paintEvent(QPaintEvent *e) override
    {
        QPainter p(this);
        p.drawImage(e->rect().topLeft(), image_, e->rect());
    }

private:
    QImage image_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QScrollArea area;
    if (argc > 1 && std::strcmp(argv[1], "--invert") == 0) {
        auto *picture = new InvertingPicture;
        area.setWidget(picture);
        area.resize(1280, 1000);
        picture->setFocus();
    } else {
        bench::buildBareWindow(area);
    }
    area.show();
    return app.exec();
}
