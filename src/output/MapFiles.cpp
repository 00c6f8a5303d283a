#include "output/MapFiles.h"

#include "picture/FileWrite.h"
#include "picture/PictureFile.h"

#include "output/JpegWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace {

struct TypeRules {
    const char *replaced[4]; // exact spellings only, as the dialog's filters show them
    const char *ending;
};

const TypeRules &rules(MapFileType type)
{
    static const TypeRules png{{".bmp", ".BMP", ".jpg", ".JPG"}, ".png"};
    static const TypeRules bmp{{".jpg", ".JPG", ".png", ".PNG"}, ".bmp"};
    static const TypeRules jpeg{{".bmp", ".BMP", ".png", ".PNG"}, ".jpg"};
    static const TypeRules pdf{{nullptr, nullptr, nullptr, nullptr}, nullptr};
    switch (type) {
    case MapFileType::Png: return png;
    case MapFileType::Bmp: return bmp;
    case MapFileType::Jpeg: return jpeg;
    case MapFileType::Pdf: break;
    }
    return pdf;
}

bool writePdf(const QImage &image, QIODevice *device)
{
    QPdfWriter pdf(device);
    pdf.setCreator(QStringLiteral("Rimbo８"));
    pdf.setResolution(kPdfDotsPerInch);
    // The margin is kept by the placement itself, so the painter sees the
    // whole sheet and the map can be centred on the paper, not on a margin box.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    // Map pixels stay hard-edged squares: no interpolation flag on the image,
    // and no lossy recompression of thin lines.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    const int margin = int(kPdfMarginMm / 25.4 * kPdfDotsPerInch);
    p.drawImage(pdfMapRect(image.size(), QSize(pdf.width(), pdf.height()), margin), image);
    return p.end();
}


} // namespace

QString nameWithTypeEnding(const QString &name, MapFileType type)
{
    const TypeRules &r = rules(type);
    if (!r.ending || name.size() < 4)
        return name;
    const QStringView last = QStringView(name).right(4);
    for (const char *e : r.replaced) {
        if (last == QLatin1String(e))
            return name.left(name.size() - 4) + QLatin1String(r.ending);
    }
    return name;
}

bool asksBeforeOverwrite(MapFileType type)
{
    return type != MapFileType::Pdf;
}

QString saveFailureTitle(MapFileType type)
{
    switch (type) {
    case MapFileType::Png: return QStringLiteral("png保存");
    case MapFileType::Bmp: return QStringLiteral("bmp保存");
    case MapFileType::Jpeg: return QStringLiteral("jpg保存");
    case MapFileType::Pdf: return QStringLiteral("pdf保存");
    }
    return {};
}

QRect pdfMapRect(QSize map, QSize pageDots, int marginDots)
{
    if (map.isEmpty())
        return {};
    const int roomW = pageDots.width() - 2 * marginDots;
    const int roomH = pageDots.height() - 2 * marginDots;
    const int scale = std::max(1, std::min(roomW / map.width(), roomH / map.height()));
    const QSize shown = map * scale;
    return QRect(QPoint((pageDots.width() - shown.width()) / 2, (pageDots.height() - shown.height()) / 2), shown);
}

QByteArray encodeMapFile(const QImage &image, MapFileType type)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool encoded = false;
    switch (type) {
    case MapFileType::Png: {
        QImageWriter writer(&buffer, "png");
        encoded = writer.write(image);
        break;
    }
    case MapFileType::Bmp: {
        QImageWriter writer(&buffer, "bmp");
        // An opaque image goes out as 24-bit, which every viewer reads.
        encoded = writer.write(image.convertToFormat(QImage::Format_RGB32));
        break;
    }
    case MapFileType::Jpeg:
        bytes = encodeJpegFullColour(image, kJpegQuality);
        encoded = !bytes.isEmpty();
        break;
    case MapFileType::Pdf:
        encoded = writePdf(image, &buffer);
        break;
    }
    return encoded ? bytes : QByteArray();
}

bool writeMapFile(const QImage &image, const QString &path, MapFileType type)
{
    // Encoded in memory first: the encoders and the PDF engine seek and flush
    // on their own, and a write error met there can be forgotten by a later
    // successful call, so the bytes reach the disk in one write whose result
    // is checked.
    const QByteArray bytes = encodeMapFile(image, type);
    if (bytes.isEmpty())
        return false;
    return writeWholeFile(path, bytes);
}

std::optional<QSize> readPngHeaderSize(const QString &path)
{
    QFile file;
    if (!picturefile::openRegularFile(file, path))
        return std::nullopt;
    const QByteArray head = file.read(24);
    static constexpr unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    for (int i = 0; i < 8; ++i) {
        if (i >= head.size() || static_cast<unsigned char>(head[i]) != kSignature[i])
            return std::nullopt;
    }
    if (head.size() < 24)
        return std::nullopt;
    const auto byte = [&](int i) { return int(static_cast<unsigned char>(head[i])); };
    // Only the lower halves of the 32-bit fields are taken, as the map loader
    // always has; anything that large is cut to the map's limit anyway.
    return QSize(byte(18) * 256 + byte(19), byte(22) * 256 + byte(23));
}

QSize mapSizeForPicture(QSize picture)
{
    const auto side = [](int v) {
        v = std::clamp(v, 96, 2048);
        return v % 32 == 0 ? v : (v / 32 + 1) * 32;
    };
    return QSize(side(picture.width()), side(picture.height()));
}

