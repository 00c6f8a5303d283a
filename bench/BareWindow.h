#pragma once

// The floor of start-up, shared by the in-process benchmark and the bare
// program (bare_window.cpp), so both measure the same window: a scroll area
// showing a white 2048 x 2048 picture, the size of the largest map.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace bench {

inline void buildBareWindow(QScrollArea &area)
{
    QImage img(2048, 2048, QImage::Format_RGB32);
    img.fill(Qt::white);
    auto *label = new QLabel;
    label->setPixmap(QPixmap::fromImage(img));
    area.setWidget(label);
    area.resize(1280, 1000);
}

} // namespace bench
