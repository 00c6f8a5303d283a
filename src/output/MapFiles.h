#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// Window-free pieces of saving and opening map pictures, kept apart from the
// commands so they can be timed and checked on their own.

// The save dialog's types, numbered as its filter lists them.
enum class MapFileType { Png = 1, Bmp = 2, Jpeg = 3, Pdf = 4 };

// The name the map is written under for the chosen type: a wrong ending in one
// of the two exact spellings the dialog offers (".jpg" or ".JPG", never
// ".Jpg") is replaced, anything else is kept as typed.
QString nameWithTypeEnding(const QString &name, MapFileType type);

// Whether an existing file of that name is asked about before it is replaced.
bool asksBeforeOverwrite(MapFileType type);

// Title of the message that reports a failed write ("png保存", ...).
QString saveFailureTitle(MapFileType type);

// Quality handed to the JPEG encoder. At 95 the ringing around one-pixel
// black lines and small label text stays below a few per cent of the
// contrast (below 90 it becomes visible as grey specks), for a file only a
// little larger than at 90. Colour is kept at full resolution (4:4:4), so a
// one-pixel coloured line keeps its colour.
constexpr int kJpegQuality = 95;

// Resolution the PDF page is laid out at; a map pixel covers a whole number
// of these dots so every pixel prints the same size.
constexpr int kPdfDotsPerInch = 600;
// Free border around the map on the page, in millimetres.
constexpr double kPdfMarginMm = 10.0;

// Where the map goes on a page of pageDots: the largest whole number of dots
// per map pixel that fits inside the margin, centred. At least one dot.
QRect pdfMapRect(QSize map, QSize pageDots, int marginDots);

// The whole file of the given type, in memory; empty when encoding failed.
QByteArray encodeMapFile(const QImage &image, MapFileType type);

// Writes the image as a file of the given type. The target is replaced only
// when the whole file has been written, so a failure leaves any earlier file
// as it was. Returns false when the file could not be written completely.
bool writeMapFile(const QImage &image, const QString &path, MapFileType type);

// The PNG header as the map loader reads it: the signature, then the lower
// 16 bits of width and height. Nothing when the file is shorter than the
// header or does not start with the PNG signature.
std::optional<QSize> readPngHeaderSize(const QString &path);

// The map size a loaded picture of that size becomes: each side clamped to
// 96 ... 2048, then raised to a whole number of 32-pixel cells.
QSize mapSizeForPicture(QSize picture);

// Largest picture side the loaders keep; the map can hold no more.
constexpr int kMaxLoadedSide = 2048;
