#pragma once

#include <QByteArray>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QSize>
#include <QString>

struct EditContext;
class PrintDialogModel;
class QPainter;

// Where the map goes on the printable area, in printer pixels: ten printer
// pixels per map pixel, unless that does not fit; then the map shrinks to
// leave four map pixels' worth of margin on the tighter side.
struct PagePlacement {
    double scale = 0;
    double x = 0, y = 0, width = 0, height = 0;
};
PagePlacement placeMapOnPage(QSize map, QSize printable);

// One copy: the map stretched with sharp pixels and a black frame of one
// printer pixel around it. The painter's origin is the printable area's
// top-left corner.
void drawMapPage(QPainter &painter, const QImage &map, QSize printable);

// What a printer says of its A4 sheet: the resolution it prints at and the
// edges it cannot print on, in points, as the sheet is fed (portrait).
// Without a word from the printer: 600 dpi and a sixth of an inch all round.
struct PrinterPaper {
    int resolution = 600;
    QMarginsF margins{12, 12, 12, 12};
    bool operator==(const PrinterPaper &) const = default;
};

// The page the job is laid out on: A4 in the chosen orientation, its
// printable area the printer's own. A landscape page reaches the sheet
// turned a quarter anticlockwise, so its top lies along the sheet's left
// edge and its margins are the sheet's, turned with it.
QPageLayout printerPageLayout(const PrinterPaper &printer, bool landscape);

// The whole job as a PDF: `copies` pages laid out as `layout` says, at the
// printer's resolution. Empty when it could not be made.
QByteArray printJobPdf(const QImage &map, int copies, const QPageLayout &layout, int resolution);

// The message for a job that did not reach the printer.
QString printFailedText();

// PrintMap: asks through the print dialog, then prints the output picture
// made from the map, each copy on its own page of one job. The printer
// settings file is read on the first print only.
void PrintMap(EditContext &ctx, PrintDialogModel &dialog, const QString &printerSettingsPath);
