// The floor of start-up: a bare Qt window showing a 2048 x 2048 picture in a
// scroll area, the size of the largest map, started as a process of its own.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QImage img(2048, 2048, QImage::Format_RGB32);
    img.fill(Qt::white);
    QScrollArea area;
    auto *label = new QLabel;
    label->setPixmap(QPixmap::fromImage(img));
    area.setWidget(label);
    area.resize(1280, 1000);
    area.show();
    return app.exec();
}
