#include "output/Printing.h"

#include "edit/EditContext.h"
#include "output/Output.h"
#include "output/PrintDialogModel.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

PagePlacement placeMapOnPage(QSize map, QSize printable)
{
    const double w = map.width(), h = map.height();
    const double pw = printable.width(), ph = printable.height();
    double s = 10;
    if (w * 10 > pw)
        s = pw / (w + 8);
    if (h * 10 > ph && s > ph / (h + 8))
        s = ph / (h + 8);
    PagePlacement p;
    p.scale = s;
    p.width = w * s;
    p.height = h * s;
    p.x = (pw - p.width) / 2;
    p.y = (ph - p.height) / 2;
    return p;
}

void drawMapPage(QPainter &painter, const QImage &map, QSize printable)
{
    const PagePlacement p = placeMapOnPage(map.size(), printable);
    const QRectF target(p.x, p.y, p.width, p.height);
    painter.save();
    // Map pixels are meant to be seen as squares, not blurred together.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Nor smeared by a lossy encoding on the way to the printer.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(target, map);
    // A cosmetic pen is one device pixel wide whatever the resolution.
    QPen pen(Qt::black, 0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(target);
    painter.restore();
}

QPageLayout printerPageLayout(const PrinterPaper &printer, bool landscape)
{
    const QMarginsF m = printer.margins;
    const QMarginsF turned = landscape ? QMarginsF(m.bottom(), m.left(), m.top(), m.right()) : m;
    return QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait, turned,
                       QPageLayout::Point, QMarginsF());
}

QByteArray printJobPdf(const QImage &map, int copies, const QPageLayout &layout, int resolution)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("kelvexa"));
        QPainter painter;
        ok = copies >= 1 && painter.begin(&writer);
        const QSize printable = layout.paintRectPixels(resolution).size();
        for (int page = 1; ok && page <= copies; ++page) {
            if (page > 1)
                ok = writer.newPage();
            if (ok)
                drawMapPage(painter, map, printable);
        }
        if (painter.isActive())
            ok = painter.end() && ok;
    }
    return ok ? pdf : QByteArray();
}

QString printFailedText()
{
    return QStringLiteral("印刷できませんでした。プリンタの状態を確認して下さい");
}

void PrintMap(EditContext &ctx, PrintDialogModel &dialog, const QString &printerSettingsPath)
{
    Interaction &ui = ctx.ui;
    if (!dialog.loaded()) {
        // A print system that does not answer is no empty printer list: the
        // dialog is not made from it, and the next press asks again.
        const std::optional<Interaction::Printers> printers = ui.listPrinters();
        if (!printers) {
            ui.message(PrintDialogModel::caption(), printFailedText(), Interaction::Icon::Error,
                       Interaction::Buttons::Ok, Interaction::Answer::Ok);
            return;
        }
        if (!dialog.load(printers->names, printers->defaultName, printerSettingsPath))
            ui.message(PrintDialogModel::caption(), PrintDialogModel::noPrinterText(), Interaction::Icon::Error,
                       Interaction::Buttons::Ok, Interaction::Answer::Ok);
    }
    dialog.show();
    ui.runPrintDialog(dialog);
    // However the window went away, it closed as cancelled.
    if (dialog.visible())
        dialog.close(PrintDialogModel::Cancel);
    if (dialog.cancelled())
        return;

    RenderMapForOutput(ctx);
    Interaction::PrintJob job;
    job.printer = dialog.currentPrinter();
    job.landscape = dialog.landscape();
    job.copies = dialog.copies();
    job.map = ctx.outputPicture.Image();
    // A job that does not reach the printer is never passed off as printed.
    if (job.printer.isEmpty() || !ui.printMap(job))
        ui.message(PrintDialogModel::caption(), printFailedText(), Interaction::Icon::Error,
                   Interaction::Buttons::Ok, Interaction::Answer::Ok);
}
