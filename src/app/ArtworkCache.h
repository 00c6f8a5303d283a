#pragma once

#include <QIcon>
#include <QImage>

struct IconMakerPictures;

// The pre-rendered artwork, cut from the sprite built with the program.
namespace artcache {
QImage toolbarPicture(int index);
QImage tabPicture(int i);
QIcon windowIcon();
IconMakerPictures iconMakerPictures();
} // namespace artcache
