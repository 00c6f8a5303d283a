#include "Canvas.h"
#include "Draw.h"
namespace sheetgen {
QImage drawArt(std::string_view) { Canvas c(pal::white); return c.image(); }
}
