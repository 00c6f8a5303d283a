#include "edit/Label.h"

#include "picture/Rounding.h"
#include "picture/Stamp.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QFontMetrics>
#include <QPainter>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <vector>

namespace label {

namespace {

// 96 dots per inch, so anything measured in points on a label picture has
// the size it has on the screens these maps are made for.
constexpr int kDotsPerMeter = 3780;
// Coordinates on the map are 16-bit; a longer line than that is cut.
constexpr int kMaxWidth = 32767 - 4;

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

QImage labelImage(QSize size, QImage::Format format)
{
    QImage img(size, format);
    img.setDotsPerMeterX(kDotsPerMeter);
    img.setDotsPerMeterY(kDotsPerMeter);
    return img;
}

// The presentation form that vertical writing uses for a character, where
// the face has one of its own.
char32_t verticalForm(char32_t c, const QFont &font)
{
    char32_t form = 0;
    switch (c) {
    case 0x3001: form = 0xFE11; break; // 、
    case 0x3002: form = 0xFE12; break; // 。
    case 0xFF0C: form = 0xFE10; break; // ，
    default: return c;
    }
    // The face itself, not a fallback: a borrowed mark would not match.
    const QRawFont raw = QRawFont::fromFont(font);
    return raw.isValid() && raw.supportsCharacter(form) ? form : c;
}

// Punctuation that vertical writing moves from the bottom-left of its square
// to the top-right.
bool movesToTopRight(char32_t c)
{
    return c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF0E;
}

// The bold stroke for a face without a bold: every lit pixel also lights
// the one to its right.
void doubleStrokes(QImage &canvas, const QFont &font)
{
    if (font.bold())
        return;
    for (int y = 0; y < canvas.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(canvas.scanLine(y));
        for (int x = canvas.width() - 1; x > 0; --x)
            line[x] |= line[x - 1];
    }
}

// Walks the vertical line: runs that keep the line's direction and single
// characters set on their side, each with its pen position.
template <typename Run, typename Sideways>
int walkVerticalLine(const QString &text, const QFontMetrics &fm, Run run, Sideways sideways)
{
    const int square = fm.horizontalAdvance(QChar(0x3000));
    int x = 0;
    QString pending;
    auto flush = [&] {
        if (pending.isEmpty())
            return;
        run(pending, x);
        x += fm.horizontalAdvance(pending);
        pending.clear();
    };
    for (const char32_t c : text.toUcs4()) {
        if (setSideways(c)) {
            flush();
            sideways(c, x, square);
            x += square;
        } else {
            pending += QString::fromUcs4(&c, 1);
        }
        if (x > kMaxWidth)
            break;
    }
    flush();
    return x;
}

// The characters set on their side, drawn upright one below the other in a
// column as wide as the line is high, each in a cell `square` high, then the
// whole column turned a quarter counter-clockwise: cell i becomes the slice
// [i * square, (i + 1) * square) of the returned row.
QImage sidewaysRow(const std::vector<char32_t> &chars, const QFont &font, const QFontMetrics &fm, int square)
{
    const int h = fm.height();
    QImage column = labelImage(QSize(h, square * int(chars.size())), QImage::Format_RGB32);
    column.fill(Qt::black);
    {
        QPainter p(&column);
        p.setFont(font);
        p.setPen(Qt::white);
        // The baseline where the line's ascent would put it in a cell `square` high.
        const int baseline = roundHalfEven(double(fm.ascent()) * square / std::max(1, h));
        for (size_t i = 0; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            const char32_t form = verticalForm(c, font);
            const QString glyph = QString::fromUcs4(&form, 1);
            const int advance = fm.horizontalAdvance(glyph);
            const int left = (h - advance) / 2;
            QPoint at(left, baseline);
            if (form == c && movesToTopRight(c)) {
                // No vertical form: mirror the mark's place (not its shape)
                // through the centre of its square.
                const QRect ink = fm.tightBoundingRect(glyph).translated(at);
                at += QPoint((2 * left + advance) - (ink.left() + ink.right() + 1),
                             square - (ink.top() + ink.bottom() + 1));
            }
            p.setClipRect(0, int(i) * square, h, square);
            p.drawText(at + QPoint(0, int(i) * square), glyph);
        }
    }
    doubleStrokes(column, font);
    return column.transformed(QTransform().rotate(-90));
}

// Lights in dst every pixel lit in src's rectangle, src's top-left at `at`.
void lightFrom(QImage &dst, QPoint at, const QImage &src, QRect from)
{
    const QRect r = dst.rect().intersected(QRect(at, from.size()));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(src.constScanLine(from.top() + y - at.y()))
            + (from.left() + r.left() - at.x());
        auto *d = reinterpret_cast<QRgb *>(dst.scanLine(y)) + r.left();
        for (int i = 0; i < r.width(); ++i)
            d[i] |= s[i];
    }
}

// The text's pixels as a mask of the given size, its line box's top-left at
// `at`. Drawn white on black and cut at half brightness, so that even a
// renderer that blends could not leave a pixel in between.
QImage textMask(const QString &text, const QFont &font, bool vertical, QSize size, QPoint at)
{
    QImage canvas = labelImage(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    if (!text.isEmpty()) {
        const QFontMetrics fm(font, &canvas);
        const int baseline = at.y() + fm.ascent();
        std::vector<char32_t> sideways;
        std::vector<int> sidewaysX;
        int square = 0;
        {
            QPainter p(&canvas);
            p.setFont(font);
            p.setPen(Qt::white);
            if (!vertical) {
                p.drawText(at.x(), baseline, text);
            } else {
                walkVerticalLine(
                    text, fm, [&](const QString &run, int x) { p.drawText(at.x() + x, baseline, run); },
                    [&](char32_t c, int x, int sq) {
                        sideways.push_back(c);
                        sidewaysX.push_back(x);
                        square = sq;
                    });
            }
        }
        doubleStrokes(canvas, font);
        if (!sideways.empty()) {
            // Made bold upright, so they stand up looking as in a row.
            const QImage row = sidewaysRow(sideways, font, fm, square);
            for (size_t i = 0; i < sideways.size(); ++i)
                lightFrom(canvas, at + QPoint(sidewaysX[i], 0), row, QRect(int(i) * square, 0, square, row.height()));
        }
    }
    QImage mask(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        uchar *m = mask.scanLine(y);
        for (int x = 0; x < size.width(); ++x)
            m[x] = qGreen(s[x]) >= 128 ? 0xFF : 0;
    }
    return mask;
}

// Asked once per face: the font database is slow to answer and a label is
// re-rendered on every key typed.
bool hasOwnBold(const QFont &font)
{
    static QHash<QString, bool> known;
    const auto it = known.constFind(font.family());
    if (it != known.constEnd())
        return *it;
    const QString family = QFontInfo(font).family();
    bool bold = false;
    for (const QString &style : QFontDatabase::styles(family))
        bold = bold || QFontDatabase::weight(family, style) >= QFont::DemiBold;
    known.insert(font.family(), bold);
    return bold;
}

} // namespace

int pixelSizeForPoints(int points)
{
    // As a 96 dpi screen rounds it: 4/3 pixel per point, halves away from zero.
    return (points * 96 + 36) / 72;
}

QFont labelFont(const QString &face, int points)
{
    QFont font(face);
    font.setPixelSize(std::max(1, pixelSizeForPoints(points)));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    // A face without a bold of its own is made bold as screens make it: each
    // glyph one pixel wider, its strokes doubled to the right. The outline
    // emboldening of the font engine grows strokes in height too and closes
    // up the counters of dense kanji at label sizes.
    if (hasOwnBold(font))
        font.setBold(true);
    else
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return font;
}

QStringList labelFaces()
{
    QStringList faces;
    const QStringList families = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString &f : families)
        if (!QFontDatabase::isPrivateFamily(f))
            faces << f;
    // The stand-ins are named in lower case by the substitution table.
    for (const QString &classic : {kGothic, kPGothic}) {
        bool offered = families.contains(classic);
        for (const QString &s : QFont::substitutes(classic)) {
            const auto n = faces.removeIf([&](const QString &f) { return f.compare(s, Qt::CaseInsensitive) == 0; });
            offered = offered || n > 0;
        }
        if (offered)
            faces << classic;
    }
    faces.removeDuplicates();
    faces.sort(Qt::CaseInsensitive);
    return faces;
}

bool setSideways(char32_t c)
{
    switch (c) {
    case 0x30FC: // ー
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: // dashes
    case 0x2025: case 0x2026: // ‥ …
    case 0x301C: case 0xFF5E: // 〜 ～
    case 0xFF0D: // －
    case 0xFF1D: // ＝
        return false;
    default: break;
    }
    // Brackets: the CJK ones and the full-width forms of the ASCII ones.
    if ((c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x301B))
        return false;
    if (c == 0xFF08 || c == 0xFF09 || c == 0xFF3B || c == 0xFF3D || c == 0xFF5B || c == 0xFF5D
        || c == 0xFF5F || c == 0xFF60)
        return false;
    // Full-width ranges: CJK symbols and punctuation, kana, ideographs,
    // Hangul, compatibility forms, full-width letters, digits and signs.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE10 && c <= 0xFE19) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F)
        || (c >= 0x20000 && c <= 0x3FFFD);
}

QSize measure(const QString &text, const QFont &font, bool vertical)
{
    const QFontMetrics fm(font);
    int w = 0;
    if (vertical)
        w = walkVerticalLine(text, fm, [](const QString &, int) {}, [](char32_t, int, int) {});
    else
        w = fm.horizontalAdvance(text);
    return QSize(std::clamp(w, 0, kMaxWidth), fm.height());
}

QImage RenderLabel(const QString &text, const Style &style)
{
    const QFont font = labelFont(style.face, style.points);
    const QSize wh = measure(text, font, style.vertical);
    QImage buffer = labelImage(wh + QSize(2, 2), QImage::Format_RGB32);
    buffer.fill(toRgb(style.background ? style.backgroundColour : kKeyColour));

    // The text's line box starts one pixel in (two for horizontal text,
    // except on a road-number plate, where the number needs the room).
    const int baseX = (style.vertical || style.roadNumber) ? 1 : 2;
    // The mask has a pixel of margin all round so that the edge of a glyph
    // reaching just past the buffer still shows inside it.
    const QImage mask = textMask(text, font, style.vertical, wh + QSize(4, 4), QPoint(baseX + 1, 2));
    if (style.edge)
        stamp::paintMask(buffer, QPoint(-1, -1), stamp::grownByOne(mask), toRgb(style.edgeColour));
    stamp::paintMask(buffer, QPoint(-1, -1), mask, toRgb(style.text));
    return buffer;
}

QRect LabelArea(int left, int top, const QImage &buffer, int alignment, bool vertical)
{
    const int W = buffer.width() - 2, H = buffer.height() - 2;
    if (!vertical) {
        const int y0 = roundHalfEven(top + (32 - H) / 2.0 - 1);
        int x0 = 0;
        switch (alignment) {
        case 0: x0 = left + 1; break;
        case 2: x0 = left + 32 - W - 2; break;
        default: x0 = roundHalfEven(left + (32 - W) / 2.0); break;
        }
        return QRect(QPoint(x0, y0 + 1), buffer.size());
    }
    const int x0 = roundHalfEven(left + (32 - H) / 2.0 - 1);
    int y0 = 0;
    switch (alignment) {
    case 0: y0 = top; break;
    case 2: y0 = top + 32 - W - 3; break;
    default: y0 = roundHalfEven(top + (32 - W) / 2.0 - 1); break;
    }
    return QRect(QPoint(x0, y0 + 1), buffer.size().transposed());
}

void StampLabelHorizontal(QImage &target, int left, int top, const QImage &buffer, int alignment)
{
    const QRect at = LabelArea(left, top, buffer, alignment, false);
    stamp::exceptKey(target, at.topLeft(), buffer, toRgb(kKeyColour));
}

void StampLabelVertical(QImage &target, int left, int top, const QImage &buffer, int alignment)
{
    const QRect at = LabelArea(left, top, buffer, alignment, true);
    stamp::exceptKeyTurnedClockwise(target, at.topLeft(), buffer, toRgb(kKeyColour));
}

} // namespace label
