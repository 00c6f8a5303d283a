/*
 * Tests the label tools: rendering a label buffer, stamping it onto a map, the dialog model's
 * defaults and state, and the Qt form that drives it. The pixel tests build deterministic noise or
 * solid images, render or fake a label buffer, and compare the stamped result pixel by pixel with
 * an expectation worked out here. The dialog tests use Desk, which wires a canvas, undo ring,
 * palette and scripted interaction into an EditContext. Desk::tool selects a sheet B tool cell and
 * calls PlaceSheetBLabel, and ui.labelDialogScript then acts on the model in place of a user.
 * Desk::stamped repeats what OK would write, from the dialog's final state, so the map can be
 * checked against it.
 */
#include "edit/Label.h"
#include "edit/LabelDialog.h"
#include "edit/EditContext.h"
#include "edit/LabelCommands.h"
#include "edit/LabelDialogModel.h"
#include "support/EditorFixture.h"

#include <QFont>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Opaque alpha is added so the constant compares equal to what QImage::pixel returns from the
// RGB32 images used throughout.
constexpr QRgb kKey = 0xFF000000u | 0xFFFF99u; // 0x99FFFF as the map stores it
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kBlackPixel = 0xFF000000;
// The face every plain style and the dialog model default to; initTestCase maps it onto an
// installed font before any test renders.
const QString kGothic = QStringLiteral("ＭＳ ゴシック");

// Each pixel depends only on x, y and seed, so two calls with the same arguments give equal
// images, and different seeds give unrelated maps.
QImage noise(int w, int h, quint32 seed)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            quint32 v = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ seed * 83492791u;
            v ^= v >> 13;
            v *= 0x5bd1e995u;
            v ^= v >> 15;
            // Only the low 24 bits become colour; alpha is forced opaque to match Format_RGB32.
            img.setPixel(x, y, 0xFF000000u | (v & 0xFFFFFFu));
        }
    return img;
}

QImage solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A label buffer of noise with every fifth pixel the key colour, as a font
// measuring W x H would leave it.
QImage fakeBuffer(int W, int H)
{
    // The buffer is W + 2 by H + 2, one border pixel on each side, the same size RenderLabel gives
    // a measured W x H (see defaults).
    QImage b = noise(W + 2, H + 2, 7);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if ((x + 2 * y) % 5 == 0)
                b.setPixel(x, y, kKey);
    return b;
}

// Only face and orientation are set; every other field keeps label::Style's defaults.
label::Style plain(bool vertical = false)
{
    label::Style s;
    s.face = kGothic;
    s.vertical = vertical;
    return s;
}

// The pixels of img equal to c, as a mask of the same size.
std::vector<bool> pixelsOf(const QImage &img, QRgb c)
{
    // Row-major, index y * width + x, the same layout the at lambda in edgeIsOnePixel reads.
    std::vector<bool> m(size_t(img.width()) * img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            m[size_t(y) * img.width() + x] = img.pixel(x, y) == c;
    return m;
}

// The smallest rectangle holding every pixel that differs.
QRect changedArea(const QImage &a, const QImage &b)
{
    // r starts null and grows by 1x1 unions, so equal images give a null rect; b must be at least
    // as large as a, which sets the loop bounds.
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

// The smallest rectangle holding every pixel of the colour.
QRect inkOf(const QImage &img, QRgb c, QRect within = QRect())
{
    // A null within means the whole image; a given within must lie inside img, since it is not
    // clipped. No match returns a null rect, which callers test with isValid.
    if (within.isNull())
        within = img.rect();
    QRect r;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (img.pixel(x, y) == c)
                r |= QRect(x, y, 1, 1);
    return r;
}

// A map, its undo ring and a sheet B of three rows whose last is the tool row.
struct Desk {
    MapCanvas canvas;
    UndoRing undo;
    Palette palette;
    ScriptedInteraction ui;
    LabelDialogModel dialog;
    LineDialogModel lineDialog;
    PaintDialogModel paintDialog;
    // entries_data builds its expected captions from this same text.
    const QString caption = QStringLiteral("Rimbo８");
    const QString previewCaption;
    Interaction::FileDialog fileDialog;
    Picture outputPicture{0, 0, kWhite}, scratch{0, 0, kWhite}, iconWork{32, 32, kWhite};
    // ctx is declared after every member it is built from, because members are initialised in
    // declaration order.
    EditContext ctx{canvas, undo, palette, ui, caption, previewCaption, fileDialog,
                    outputPicture, scratch, iconWork, dialog, lineDialog, paintDialog};

    Desk()
    {
        // A 320 x 256 map with the cursor at (64, 64); entries relies on this cell when it matches
        // preview pixels to map pixels.
        canvas.mapPicture.SetPicture(noise(320, 256, 3));
        canvas.moveCursor(64, 64);
        palette.sheetB.SetPicture(noise(192, 96, 2));
    }
    QImage map() const { return canvas.mapPicture.Image(); }
    // Row 2 of sheet B holds the tools, and column takes a Tool value. In these tests the label
    // dialog is run by ui.labelDialogScript.
    void tool(int column)
    {
        palette.SheetBRow = 2;
        palette.SheetBCol = column;
        PlaceSheetBLabel(ctx);
    }
    // The label as OK would put it onto the map it was shown over.
    QImage stamped(const QImage &before) const
    {
        // Call this only after the dialog has closed: it uses the dialog's final buffer,
        // orientation and alignment, stamped at the current cursor.
        QImage out = before;
        const QPoint at = canvas.cursorPos();
        if (dialog.vertical())
            label::StampLabelVertical(out, at.x(), at.y(), dialog.buffer(), dialog.alignment());
        else
            label::StampLabelHorizontal(out, at.x(), at.y(), dialog.buffer(), dialog.alignment());
        return out;
    }
};

// Sheet B tool-row columns passed to Desk::tool.
enum Tool { PrefecturalPlate = 0, NationalPlate = 1, Interchange = 2, Text = 5 };

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stamping_data();
    void stamping();
    void pixelSizes_data();
    void pixelSizes();
    void edgeIsOnePixel_data();
    void edgeIsOnePixel();
    void keyColourIsTransparent_data();
    void keyColourIsTransparent();
    void verticalStandsUpright();
    void roadNumberSitsOnePixelLeft();
    void emptyText_data();
    void emptyText();
    void defaults();
    void entries_data();
    void entries();
    void textAfterInterchange();
    void colourButtons();
    void previewNearEdges_data();
    void previewNearEdges();
    void cellMenuOpensLabels_data();
    void cellMenuOpensLabels();
    void formCloses_data();
    void formCloses();
};

void TestLabels::initTestCase()
{
    // As the program starts: the classic faces are drawn by the IPA fonts.
    QFont::insertSubstitution(kGothic, QStringLiteral("IPAGothic"));
    // The proportional face that defaults() expects to find in the face list.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
}

// Right-aligned rows end the buffer on the cell's last column: 42 + (20 + 2) − 1 = 63. The edge
// row follows the same rule, 0 + 32 − 42 = −10, so its left ten columns fall off the map.
void TestLabels::stamping_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("measured");  // W x H
    QTest::addColumn<QPoint>("cell");     // the cell's top-left on the target
    QTest::addColumn<QPoint>("origin");   // where buffer pixel (0, 0) lands, or for
                                          // vertical text (0, H + 1)

    QTest::addRow("16 x 16 centred") << false << 1 << QSize(16, 16) << QPoint(64, 32) << QPoint(72, 40);
    // Left alignment starts the buffer one pixel into the cell, as vertical top does for rows (65
    // in a cell at 64).
    QTest::addRow("left") << false << 0 << QSize(20, 14) << QPoint(0, 0) << QPoint(1, 9);
    QTest::addRow("right") << false << 2 << QSize(20, 14) << QPoint(32, 0) << QPoint(42, 9);
    // Halves go to the even neighbour: 40.5 to 40, 39.5 to 40.
    QTest::addRow("centred, halves down") << false << 1 << QSize(15, 13) << QPoint(32, 32) << QPoint(40, 41);
    QTest::addRow("centred, halves up") << false << 1 << QSize(17, 12) << QPoint(32, 64) << QPoint(40, 74);
    QTest::addRow("wider than the cell") << false << 1 << QSize(80, 14) << QPoint(64, 0) << QPoint(40, 9);
    QTest::addRow("cut at the map's edge") << false << 2 << QSize(40, 14) << QPoint(0, 0) << QPoint(-10, 9);
    QTest::addRow("vertical top") << true << 0 << QSize(40, 14) << QPoint(32, 64) << QPoint(40, 65);
    QTest::addRow("vertical middle, halves") << true << 1 << QSize(15, 13) << QPoint(0, 32) << QPoint(8, 41);
    // Vertical bottom ends the buffer's W + 2 rows on the cell's last row: 10 + 21 = 31.
    QTest::addRow("vertical bottom") << true << 2 << QSize(20, 14) << QPoint(0, 0) << QPoint(8, 10);
    QTest::addRow("vertical past the bottom") << true << 0 << QSize(70, 14) << QPoint(96, 224) << QPoint(104, 225);
}

void TestLabels::stamping()
{
    QFETCH(bool, vertical);
    QFETCH(int, alignment);
    QFETCH(QSize, measured);
    QFETCH(QPoint, cell);
    QFETCH(QPoint, origin);
    const int W = measured.width(), H = measured.height();
    // W and H here are the measured text size; fakeBuffer adds the border.
    const QImage buffer = fakeBuffer(W, H);
    const QImage before = noise(160, 256, 9);
    QImage target = before;
    if (vertical)
        label::StampLabelVertical(target, cell.x(), cell.y(), buffer, alignment);
    else
        label::StampLabelHorizontal(target, cell.x(), cell.y(), buffer, alignment);

    // Each buffer pixel that is not the key lands where the origin puts it:
    // as it is, or turned a quarter clockwise with the buffer's left column
    // on top; the rest of the target stays.
    QImage expected = before;
    for (int x = 0; x <= W + 1; ++x)
        for (int y = 0; y <= H + 1; ++y) {
            // A quarter turn: for vertical, target offset (y, x) takes buffer pixel (x, H + 1 −
            // y), so the buffer's left column becomes the top row and its bottom row the left
            // column. Pixel (0, H + 1) lands on origin.
            const QRgb p = vertical ? buffer.pixel(x, H + 1 - y) : buffer.pixel(x, y);
            const QPoint to = vertical ? origin + QPoint(y, x) : origin + QPoint(x, y);
            // Key pixels leave the target as it was, and any part outside the target is dropped
            // rather than wrapped.
            if (p != kKey && expected.rect().contains(to))
                expected.setPixel(to, p);
        }
    QCOMPARE(target, expected);
}

void TestLabels::pixelSizes_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    // The rows agree with points × 4 ÷ 3 rounded to nearest: 10 gives 13.33, so 13, and 11 gives
    // 14.67, so 15.
    QTest::addRow("8") << 8 << 11;
    QTest::addRow("9") << 9 << 12;
    QTest::addRow("10") << 10 << 13;
    QTest::addRow("11") << 11 << 15;
    QTest::addRow("36") << 36 << 48;
}

void TestLabels::pixelSizes()
{
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(label::pixelSizeForPoints(points), pixels);
    // labelFont must give the same pixel size as pixelSizeForPoints.
    QCOMPARE(label::labelFont(kGothic, points).pixelSize(), pixels);
}

void TestLabels::edgeIsOnePixel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("points");
    QTest::addRow("kana") << QStringLiteral("ここです") << false << 10;
    QTest::addRow("kanji and Latin, large") << QStringLiteral("東京IC 12") << false << 24;
    QTest::addRow("vertical") << QStringLiteral("新宿ー、駅。") << true << 10;
    QTest::addRow("smallest") << QStringLiteral("道路") << false << 8;
}

void TestLabels::edgeIsOnePixel()
{
    QFETCH(QString, text);
    QFETCH(bool, vertical);
    QFETCH(int, points);
    label::Style s = plain(vertical);
    s.points = points;
    const QImage b = label::RenderLabel(text, s);
    const int w = b.width(), h = b.height();
    // White is the default text colour, so the mask marks the text pixels.
    const auto isText = pixelsOf(b, kWhitePixel);
    const auto at = [&](int x, int y) {
        // Out-of-range neighbours count as not text, so border pixels are judged only by
        // neighbours inside the buffer.
        return x >= 0 && y >= 0 && x < w && y < h && isText[size_t(y) * w + x];
    };
    int textPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = b.pixel(x, y);
            if (at(x, y)) {
                ++textPixels;
                continue;
            }
            // A non-text pixel must be edge black if any of its eight neighbours is text, and key
            // otherwise.
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || at(x + dx, y + dy);
            // Nothing in between: no pixel blends text or edge with the key.
            QCOMPARE(p, touches ? kBlackPixel : kKey);
        }
    // Needs more than ten text pixels per character, so a blank render cannot pass the loop
    // trivially. size() counts UTF-16 units, one per character for these strings.
    QVERIFY(textPixels > 10 * text.size());
}

void TestLabels::keyColourIsTransparent_data()
{
    QTest::addColumn<int>("role"); // 0 text, 1 edge, 2 background
    QTest::addRow("text") << 0;
    QTest::addRow("edge") << 1;
    QTest::addRow("background") << 2;
}

void TestLabels::keyColourIsTransparent()
{
    QFETCH(int, role);
    label::Style s = plain();
    s.background = true;
    // Colour 0x0000FF arrives on the map as 0xFFFF0000, so colours[2] below is the background's
    // expected pixel.
    s.backgroundColour = 0x0000FF;
    (role == 0 ? s.text : role == 1 ? s.edgeColour : s.backgroundColour) = label::kKeyColour;
    const QImage b = label::RenderLabel(QStringLiteral("駅前"), s);
    // A grey map, so pixels showing through the label can be found by colour.
    const QImage before = solid(96, 96, 0xFF808080);
    QImage map = before;
    label::StampLabelHorizontal(map, 32, 32, b, 1);

    // No pixel of the key colour may reach the map, whichever role carried it.
    QCOMPARE(inkOf(map, kKey), QRect());
    // The other two colours still arrive, and where the key colour lay
    // inside the label the map shows through.
    const QRgb colours[3] = {kWhitePixel, kBlackPixel, 0xFFFF0000};
    QRect label;
    for (int r = 0; r < 3; ++r)
        if (r != role) {
            QVERIFY2(inkOf(map, colours[r]).isValid(), qPrintable(QString::number(r)));
            // label becomes the box covering the two colours that were stamped.
            label |= inkOf(map, colours[r]);
        }
    // Grey inside that box shows the map through where the key colour lay.
    QVERIFY(inkOf(map, 0xFF808080, label).isValid());
}

void TestLabels::verticalStandsUpright()
{
    // Stamped upright, the first character on top, each exactly as
    // horizontal writing draws it.
    label::Style s = plain(true);
    // Edge off and black text on white, so black ink is exactly the glyphs.
    s.edge = false;
    s.text = kBlack;
    s.points = 20;
    const QImage v = label::RenderLabel(QStringLiteral("あい"), s);
    QImage column = solid(96, 128, kWhitePixel);
    label::StampLabelVertical(column, 32, 32, v, 0);
    const QRect all = inkOf(column, kBlackPixel);
    // Taller than wide: the characters are stacked, not side by side.
    QVERIFY(all.height() > all.width());
    // The two glyphs, split at the first blank row.
    int gap = all.top();
    while (inkOf(column, kBlackPixel, QRect(all.left(), gap, all.width(), 1)).isValid())
        ++gap;
    const QRect top = inkOf(column, kBlackPixel, QRect(all.left(), all.top(), all.width(), gap - all.top()));
    const QRect bottom = inkOf(column, kBlackPixel, QRect(all.left(), gap, all.width(), all.bottom() - gap + 1));

    s.vertical = false;
    // Each character is rendered horizontally and cropped to its ink; its mask must equal the
    // matching part of the vertical stamp, so glyphs are placed upright rather than turned.
    for (const auto &[ch, where] : {std::pair{QStringLiteral("あ"), top}, std::pair{QStringLiteral("い"), bottom}}) {
        const QImage h = label::RenderLabel(ch, s);
        const QImage upright = h.copy(inkOf(h, kBlackPixel));
        QCOMPARE(where.size(), upright.size());
        QVERIFY(pixelsOf(column.copy(where), kBlackPixel) == pixelsOf(upright, kBlackPixel));
    }
}

void TestLabels::roadNumberSitsOnePixelLeft()
{
    label::Style s = plain();
    const QImage normal = label::RenderLabel(QStringLiteral("246"), s);
    s.roadNumber = true;
    const QImage plate = label::RenderLabel(QStringLiteral("246"), s);
    // Road-number mode keeps the buffer size and moves the white ink one pixel left.
    QCOMPARE(plate.size(), normal.size());
    QCOMPARE(inkOf(plate, kWhitePixel), inkOf(normal, kWhitePixel).translated(-1, 0));
}

void TestLabels::emptyText_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("vertical");
    QTest::addRow("box") << true << false;
    QTest::addRow("box, vertical") << true << true;
    QTest::addRow("nothing") << false << false;
}

void TestLabels::emptyText()
{
    QFETCH(bool, background);
    QFETCH(bool, vertical);
    Desk d;
    d.dialog.setBackground(background);
    d.dialog.setVertical(vertical);
    // The script stands in for the user: it clears the text and presses OK.
    d.ui.labelDialogScript = [](LabelDialogModel &m) {
        m.setText(QString());
        m.ok();
    };
    const QImage before = d.map();
    d.tool(Text);
    const QRect changed = changedArea(before, d.map());
    // With no background, empty text leaves the map unchanged.
    if (!background) {
        QCOMPARE(d.map(), before);
        return;
    }
    // Only the box: 2 pixels across the text's direction of zero length.
    const int H = d.dialog.measured().height();
    QCOMPARE(d.dialog.measured().width(), 0);
    QCOMPARE(changed.size(), vertical ? QSize(H + 2, 2) : QSize(2, H + 2));
    // The changed area is exactly the grey box, with nothing else drawn.
    QCOMPARE(inkOf(d.map(), 0xFF808080), changed);
}

void TestLabels::defaults()
{
    LabelDialogModel m;
    QCOMPARE(m.face(), kGothic);
    QVERIFY(m.faces().contains(QStringLiteral("ＭＳ Ｐゴシック")));
    QVERIFY(!m.faces().contains(QStringLiteral("IPAGothic")));
    QStringList sorted = m.faces();
    sorted.sort(Qt::CaseInsensitive);
    QCOMPARE(m.faces(), sorted);
    // 29 size entries running from "8" to "36", with the default index on "10".
    QCOMPARE(LabelDialogModel::sizes().size(), 29);
    QCOMPARE(LabelDialogModel::sizes().constFirst(), QStringLiteral("8"));
    QCOMPARE(LabelDialogModel::sizes().constLast(), QStringLiteral("36"));
    QCOMPARE(LabelDialogModel::sizes().at(m.sizeIndex()), QStringLiteral("10"));
    QVERIFY(!m.vertical());
    QVERIFY(m.edge());
    QVERIFY(!m.background());
    QCOMPARE(m.colour(LabelDialogModel::TextColour), kWhite);
    QCOMPARE(m.colour(LabelDialogModel::EdgeColour), kBlack);
    QCOMPARE(m.colour(LabelDialogModel::BackgroundColour), kWhite);
    QCOMPARE(m.alignment(), 1);
    QCOMPARE(m.text(), QStringLiteral("ここです"));
    // The remembered background is kept as text; textAfterInterchange shows it turning into a
    // decimal string once the user chooses a colour.
    QCOMPARE(m.rememberedBackground(), QStringLiteral("&H00808080&"));
    QCOMPARE(m.rememberedBackgroundColour(), Colour(0x808080));
    // previewNearEdges shows the 365-pixel preview puts the cursor cell's top-left at the anchor
    // (166, 166).
    QCOMPARE(m.preview().size(), QSize(365, 365));
    QCOMPARE(LabelDialogModel::previewAnchor(), QPoint(166, 166));
    // 10 pt bold gothic: 13-pixel glyphs on a 14-pixel line.
    QCOMPARE(m.buffer().size(), label::measure(m.text(), label::labelFont(kGothic, 10), false) + QSize(2, 2));
    // Drawn on first need, the label and its preview are what an update draws.
    const QImage firstBuffer = m.buffer(), firstPreview = m.preview();
    // A redraw must reproduce the lazily drawn buffer and preview exactly.
    m.UpdateLabel();
    QCOMPARE(m.buffer(), firstBuffer);
    QCOMPARE(m.preview(), firstPreview);
}

void TestLabels::entries_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("background");
    QTest::addColumn<Colour>("backgroundColour");

    // The dialog comes in left-aligned with a blue box on.
    const QString c = QStringLiteral("Rimbo８");
    const QString number = QStringLiteral("道路番号を入力して下さい");
    QTest::addRow("text") << int(Text) << true << c + QStringLiteral(" （文字入力）")
                          << QStringLiteral("文字を入力して下さい") << 0 << true << Colour(0x808080);
    QTest::addRow("prefectural plate") << int(PrefecturalPlate) << true << c + QStringLiteral(" （道路番号）")
                                       << number << 1 << false << Colour(0xFF0000);
    QTest::addRow("national plate") << int(NationalPlate) << true << c + QStringLiteral(" （道路番号）")
                                    << number << 1 << false << Colour(0xFF0000);
    QTest::addRow("interchange") << int(Interchange) << true << c + QStringLiteral(" （IC・JCT）")
                                 << QStringLiteral("IC/JCT名を入力して下さい") << 1 << true << Colour(0x009000);
    QTest::addRow("text cancelled") << int(Text) << false << c + QStringLiteral(" （文字入力）")
                                    << QStringLiteral("文字を入力して下さい") << 0 << true << Colour(0x808080);
    QTest::addRow("interchange cancelled") << int(Interchange) << false << c + QStringLiteral(" （IC・JCT）")
                                           << QStringLiteral("IC/JCT名を入力して下さい") << 1 << true
                                           << Colour(0x009000);
}

void TestLabels::entries()
{
    QFETCH(int, tool);
    QFETCH(bool, confirm);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(int, alignment);
    QFETCH(bool, background);
    QFETCH(Colour, backgroundColour);
    Desk d;
    // Left alignment, a box on and red background, set before the tool runs, show which settings
    // each tool overrides and which it keeps.
    d.dialog.setAlignment(0);
    d.dialog.setBackground(true);
    d.dialog.setColour(LabelDialogModel::BackgroundColour, 0xFF0000);
    const bool plate = tool == PrefecturalPlate || tool == NationalPlate;
    if (plate)
        d.undo.PushUndo(d.map()); // the plate's stamp records before the dialog opens
    const QImage before = d.map();

    QString shown;
    QImage preview;
    // Records the text shown on entry, which is the prompt, and the preview, then types a name and
    // confirms or cancels.
    d.ui.labelDialogScript = [&](LabelDialogModel &m) {
        shown = m.text();
        preview = m.preview();
        m.setText(QStringLiteral("大手町"));
        if (confirm)
            m.ok();
        else
            m.cancel();
    };
    d.tool(tool);

    // One tool use opens the dialog exactly once, and it is closed by the end.
    QCOMPARE(d.ui.labelDialogRuns, 1);
    QCOMPARE(d.dialog.caption(), caption);
    QCOMPARE(shown, prompt);
    QCOMPARE(d.dialog.alignment(), alignment);
    QCOMPARE(d.dialog.background(), background);
    QCOMPARE(d.dialog.colour(LabelDialogModel::BackgroundColour), backgroundColour);
    QCOMPARE(d.dialog.roadNumberMode(), plate);
    QVERIFY(!d.dialog.visible());
    // The preview shown was the map with the prompt in place.
    QVERIFY(preview != QImage() && preview.pixel(166 + 16, 166 + 31) == before.pixel(64 + 16, 64 + 31));

    // A cancel leaves both the map and the undo ring untouched.
    if (!confirm) {
        QCOMPARE(d.map(), before);
        QVERIFY(d.undo.empty());
        return;
    }
    QCOMPARE(d.map(), d.stamped(before));
    QVERIFY(d.map() != before);
    // One record: the plate's own, or the label's.
    QCOMPARE(d.undo.slot(0), before);
    QVERIFY(d.undo.slot(1).isNull());
}

void TestLabels::textAfterInterchange()
{
    Desk d;
    d.tool(Interchange);
    // Interchange shows green but leaves the remembered background text on grey.
    QCOMPARE(d.dialog.colour(LabelDialogModel::BackgroundColour), LabelDialogModel::kInterchangeGreen);
    QCOMPARE(d.dialog.rememberedBackground(), QStringLiteral("&H00808080&"));
    d.tool(Text);
    // The next Text run turns the box back on and restores grey from the remembered value.
    QVERIFY(d.dialog.background());
    QCOMPARE(d.dialog.colour(LabelDialogModel::BackgroundColour), Colour(0x808080));

    // The user's own choice is kept as decimal text and comes back after green.
    d.ui.colourAnswers = {Colour(0x123456)};
    d.dialog.chooseColour(LabelDialogModel::BackgroundColour, d.ui);
    // A chosen colour is remembered as decimal: 0x123456 is 1193046.
    QCOMPARE(d.dialog.rememberedBackground(), QStringLiteral("1193046"));
    d.tool(Interchange);
    d.tool(Text);
    // The remembered choice outlives the green of the Interchange run between.
    QCOMPARE(d.dialog.colour(LabelDialogModel::BackgroundColour), Colour(0x123456));
    // Every unscripted run was cancelled and changed nothing.
    QVERIFY(d.undo.empty());
}

void TestLabels::colourButtons()
{
    Desk d;
    LabelDialogModel &m = d.dialog;
    const QImage first = m.buffer();
    // A queue of chooser answers: blue, then a cancel (nullopt), then green.
    d.ui.colourAnswers = {Colour(0x0000FF), std::nullopt, Colour(0x00FF00)};
    m.chooseColour(LabelDialogModel::TextColour, d.ui);
    QCOMPARE(m.colour(LabelDialogModel::TextColour), Colour(0x0000FF));
    QVERIFY(m.buffer() != first);
    const QImage red = m.buffer();
    // A cancel changes nothing, not even where the next chooser starts.
    m.chooseColour(LabelDialogModel::EdgeColour, d.ui);
    QCOMPARE(m.colour(LabelDialogModel::EdgeColour), kBlack);
    QCOMPARE(m.buffer(), red);
    m.chooseColour(LabelDialogModel::EdgeColour, d.ui);
    QCOMPARE(m.colour(LabelDialogModel::EdgeColour), Colour(0x00FF00));
    // Text and edge choices leave the remembered background alone.
    QCOMPARE(m.rememberedBackground(), QStringLiteral("&H00808080&"));
    // The record of where each chooser opened: black first, then the last accepted colour, blue,
    // unchanged by the cancel.
    QCOMPARE(d.ui.colourStarts, (std::vector<Colour>{kBlack, 0x0000FF, 0x0000FF}));
}

void TestLabels::previewNearEdges_data()
{
    QTest::addColumn<QSize>("mapSize");
    QTest::addColumn<QPoint>("cell");
    QTest::addRow("top-left") << QSize(320, 256) << QPoint(0, 0);
    QTest::addRow("bottom-right") << QSize(320, 256) << QPoint(288, 224);
    QTest::addRow("middle of the largest") << QSize(2048, 2048) << QPoint(1024, 992);
    QTest::addRow("right edge of the largest") << QSize(2048, 2048) << QPoint(2016, 512);
}

void TestLabels::previewNearEdges()
{
    QFETCH(QSize, mapSize);
    QFETCH(QPoint, cell);
    Desk d;
    const QImage map = noise(mapSize.width(), mapSize.height(), 5);
    d.canvas.mapPicture.SetPicture(map);
    d.canvas.moveCursor(cell.x(), cell.y());
    QImage preview;
    d.ui.labelDialogScript = [&](LabelDialogModel &m) {
        m.setText(QString()); // nothing stamped: the preview is the map alone
        preview = m.preview();
        m.cancel();
    };
    // Empty text stamps nothing, so the preview holds only the map and the fill colour.
    d.tool(Text);

    const QRgb outside = toRgb(LabelDialogModel::kPreviewBackground);
    QImage expected(365, 365, QImage::Format_RGB32);
    for (int y = 0; y < 365; ++y)
        for (int x = 0; x < 365; ++x) {
            // The preview window starts 166 pixels up and left of the cell. At (2016, 512) on the
            // 2048 map, preview columns from 198 on fall past the map's right edge: 2016 − 166 +
            // 198 = 2048.
            const QPoint p = cell - QPoint(166, 166) + QPoint(x, y);
            expected.setPixel(x, y, map.rect().contains(p) ? map.pixel(p) : outside);
        }
    QCOMPARE(preview, expected);
}

void TestLabels::cellMenuOpensLabels_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("suffix");
    // Cell-menu entry numbers tried, each with the caption suffix its dialog must show.
    QTest::addRow("県道番号") << 15 << QStringLiteral(" （道路番号）");
    QTest::addRow("国道番号") << 16 << QStringLiteral(" （道路番号）");
    QTest::addRow("IC・JCT") << 17 << QStringLiteral(" （IC・JCT）");
    QTest::addRow("文字") << 20 << QStringLiteral(" （文字入力）");
}

void TestLabels::cellMenuOpensLabels()
{
    QFETCH(int, entry);
    QFETCH(QString, suffix);
    EditorFixture f;
    Editor &e = *f;
    for (const CellMenuItem &item : cellMenu())
        if (int(item.entry) == entry)
            QVERIFY(!item.available || item.available(e));
    e.canvas.moveCursor(96, 64);
    const QImage before = e.canvas.mapPicture.Image();
    f.ui.labelDialogScript = [](LabelDialogModel &m) {
        // "20" is text that either a road-number or a text dialog accepts and stamps.
        m.setText(QStringLiteral("20"));
        m.ok();
    };
    e.runCellMenu(CellMenuEntry(entry));
    // Exactly one dialog opens, and its caption is the editor caption plus the entry's suffix.
    QCOMPARE(f.ui.labelDialogCaptions, (std::vector<QString>{e.caption + suffix}));
    QVERIFY(e.canvas.mapPicture.Image() != before);
    // One record: a plate and its number go together, and one undo takes
    // away whatever the entry put there.
    QVERIFY(e.undo.slot(1).isNull());
    // Restoring slot 0 must give back the map exactly as it was before the entry ran.
    e.RestoreUndo(0);
    QCOMPARE(e.canvas.mapPicture.Image(), before);
}

void TestLabels::formCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("writes");
    QTest::addRow("Enter") << QStringLiteral("enter") << true;
    QTest::addRow("Esc") << QStringLiteral("esc") << false;
    QTest::addRow("close box") << QStringLiteral("close") << false;
    QTest::addRow("キャンセル") << QStringLiteral("cancel") << false;
}

void TestLabels::formCloses()
{
    QFETCH(QString, how);
    QFETCH(bool, writes);
    Desk d;
    d.dialog.setText(QStringLiteral("文字を入力して下さい"));
    // The model is opened over the canvas and undo ring before the form attaches, as a tool would
    // open it.
    d.dialog.show(d.canvas, d.undo);
    const QImage before = d.map();
    LabelDialog form;
    form.attach(d.dialog, d.ui);
    form.show();
    // Focus and key tests need the form to be the active window first.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The text has the focus with all of it selected: typing replaces it.
    QVERIFY(form.textEdit->hasFocus());
    QCOMPARE(form.textEdit->selectedText(), QStringLiteral("文字を入力して下さい"));
    QTest::keyClicks(form.textEdit, QStringLiteral("ab"));
    QCOMPARE(d.dialog.text(), QStringLiteral("ab"));
    // The click changes the model, so stamped() below expects a vertical label.
    form.verticalBox->click();
    QVERIFY(d.dialog.vertical());

    if (how == QLatin1String("enter"))
        QTest::keyClick(form.textEdit, Qt::Key_Return);
    else if (how == QLatin1String("esc"))
        QTest::keyClick(form.textEdit, Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        form.close();
    else
        for (QPushButton *b : form.findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("キャンセル"))
                b->click();
    form.detach();

    QVERIFY(!d.dialog.visible());
    QVERIFY(!form.isVisible());
    // Only Enter writes: it stamps the model's final state and adds an undo record, and every
    // other way of closing leaves both unchanged.
    QCOMPARE(d.map(), writes ? d.stamped(before) : before);
    QCOMPARE(d.undo.empty(), !writes);
}

QTEST_MAIN(TestLabels)
#include "test_labels.moc"
