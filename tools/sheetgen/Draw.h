// Shared palette and drawing entry points of the sheet generator.
#pragma once

#include "palette/Catalog.h"

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace sheetgen {
using namespace catalog;

namespace pal {
// One palette for every sheet, so icons from different pages sit well together.
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb ink = 0xFF28282E;         // outlines of symbols
constexpr QRgb streetAsphalt = 0xFF000000 | kStreetAsphalt;
constexpr QRgb wideAsphalt = 0xFF000000 | kWideAsphalt;
constexpr QRgb laneAsphalt = 0xFFBEBEC2;
constexpr QRgb roadOutline = 0xFF505056;
constexpr QRgb laneOutline = 0xFF707076;
constexpr QRgb national = 0xFFE0785C;
constexpr QRgb nationalOutline = 0xFF8C3020;
constexpr QRgb expressway = 0xFF48A064;
constexpr QRgb expresswayMedian = 0xFF1E6438;
constexpr QRgb expresswayOutline = 0xFF145030;
constexpr QRgb ramp = 0xFF74BA84;
constexpr QRgb railBlack = 0xFF000000 | kRailBlack;
constexpr QRgb subway = 0xFF3C5A96;
constexpr QRgb subwayLight = 0xFFD2DCF0;
constexpr QRgb water = 0xFF96C8F0;
constexpr QRgb canalWater = 0xFF82B9EB;
constexpr QRgb waterLine = 0xFF3264AA;
constexpr QRgb waterDeep = 0xFF6EAADC;
constexpr QRgb stone = 0xFFA0A0A0;
constexpr QRgb stoneDark = 0xFF505050;
constexpr QRgb beach = 0xFFF0E4B4;
constexpr QRgb bridgeRail = 0xFF303036;
constexpr QRgb tollRoof = 0xFF145030;
constexpr QRgb tollBooth = 0xFF303036;
constexpr QRgb red = 0xFFDC2828;
constexpr QRgb darkRed = 0xFF961414;
constexpr QRgb yellow = 0xFFF5C828;
constexpr QRgb orange = 0xFFF08C1E;
constexpr QRgb blue = 0xFF2864C8;
constexpr QRgb darkBlue = 0xFF143C8C;
constexpr QRgb sky = 0xFFB4D7F5;
constexpr QRgb green = 0xFF288C3C;
constexpr QRgb leaf = 0xFF50B450;
constexpr QRgb darkGreen = 0xFF145A28;
constexpr QRgb grass = 0xFFB4DC96;
constexpr QRgb grassDark = 0xFF78B45A;
constexpr QRgb ground = 0xFFF6F0DE;
constexpr QRgb sand = 0xFFF0DCA0;
constexpr QRgb sandDark = 0xFFC8AA6E;
constexpr QRgb brown = 0xFF8C5A32;
constexpr QRgb lightBrown = 0xFFC89664;
constexpr QRgb grey = 0xFF96969C;
constexpr QRgb lightGrey = 0xFFD7D7DC;
constexpr QRgb darkGrey = 0xFF5A5A60;
constexpr QRgb roof = 0xFFB4463C;
constexpr QRgb wall = 0xFFF5EBD7;
constexpr QRgb window = 0xFF8CB4DC;
constexpr QRgb purple = 0xFF7846A0;
constexpr QRgb pink = 0xFFF0A0B4;
constexpr QRgb path = 0xFFE6D2A0;
} // namespace pal

QImage drawPiece(const Cell &c);
QImage orient(const QImage &src, int rot, bool mirror);
// A 32x32 drawing by name; a null image if the name is unknown.
QImage drawArt(std::string_view name);
// A drawing over w x h cells; a null image if the name is unknown.
QImage drawBigArt(std::string_view name, int w, int h);
// Sheet B of a page.
QImage drawStamps(int page);
// What each stamp of sheet B of a page shows, in sheet order, tools last.
std::vector<std::string> stampNames(int page);
class Canvas;
// Draws a stamp that doubles as a sheet A icon; false if `name` is not one.
bool drawSharedSymbol(std::string_view name, Canvas &c);
// Draws a building or a piece of street furniture; false if `name` is not one.
bool drawNeighbourhood(std::string_view name, Canvas &c);
// Draws a landmark of page 3, of one cell or several; false if `name` is not one.
bool drawLandmark(std::string_view name, Canvas &c);
// Draws ground, park furniture or a street sign of page 0, of one cell or
// several; false if `name` is not one.
bool drawGround(std::string_view name, Canvas &c);

} // namespace sheetgen
