// Takes the help page's pictures, and the screenshot for software centres,
// from the real main window at build time, on the offscreen platform: a
// sample map built with the editor's own commands, the window with its parts
// named, and the two pop-up menus of the map.
#include "app/MainWindow.h"
#include "app/QtInteraction.h"
#include "app/UiLanguage.h"
#include "edit/LabelDialogModel.h"
#include "output/Output.h"
#include "palette/Catalog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

constexpr int kCell = 32;

// Real forms and menus, except that nothing waits for a user: menus are
// drawn and answered from a script, the size dialog is set from one.
class ScriptedShots : public QtInteraction {
public:
    std::deque<int> menuAnswers;
    int columns = 10, rows = 8;
    QImage lastMenu;
    QPoint lastMenuAt;

    Answer message(const QString &, const QString &text, Icon, Buttons, Answer def) override
    {
        std::fprintf(stderr, "kelvexa_helpshots: unexpected message: %s\n", qPrintable(text));
        failed = true;
        return def;
    }
    int popupMenu(Menu, const QStringList &entries, const std::vector<bool> &enabled, QPoint pos) override
    {
        QMenu menu;
        fillMenu(menu, entries, enabled);
        menu.ensurePolished();
        menu.resize(menu.sizeHint());
        lastMenu = menu.grab().toImage();
        lastMenuAt = pos;
        if (menuAnswers.empty())
            return -1;
        const int a = menuAnswers.front();
        menuAnswers.pop_front();
        return a;
    }
    // Labels written one after another, each as its cell menu entry asks.
    std::deque<QString> labels;
    void runLabelDialog(LabelDialogModel &dialog) override
    {
        if (labels.empty()) {
            dialog.cancel();
            return;
        }
        dialog.setText(labels.front());
        labels.pop_front();
        dialog.ok();
    }
    void runSizeDialog(SizeDialogModel &dialog) override
    {
        dialog.setListIndex(0, columns - SizeDialogModel::kFirst);
        dialog.setListIndex(1, rows - SizeDialogModel::kFirst);
        dialog.ok();
    }
    bool failed = false;
};

struct Shots {
    MainWindow &window;
    ScriptedShots &ui;
    Editor &ed = window.editor();

    // Screen point of a map pixel, as the window's events report it.
    QPoint global(QPoint mapPixel) const
    {
        return window.mapToGlobal(ed.layout.mapFrame.topLeft() + ed.canvas.mapPos + mapPixel);
    }
    static QPoint centre(int c, int r) { return {kCell * c + kCell / 2, kCell * r + kCell / 2}; }

    void select(int c, int r) { ed.pressIcon(1, c, r, true); }
    void moveCursor(int c, int r)
    {
        const QPoint p = centre(c, r);
        ed.mapButtonDown(1, p.x(), p.y(), global(p));
        ed.mapButtonUp(global(p));
    }
    void place(int c, int r)
    {
        moveCursor(c, r);
        ed.KeyDown(Key::Enter, 0); // places the selected icon
    }
    // Drags a range with the mouse and answers its menu.
    void dragRange(int c0, int r0, int c1, int r1, int answer)
    {
        ui.menuAnswers.push_back(answer);
        const QPoint a = centre(c0, r0), b = centre(c1, r1);
        ed.mapButtonDown(1, a.x(), a.y(), global(a));
        ed.mapMouseMove(b.x(), b.y());
        ed.mapButtonUp(global(b));
    }
    void tile(int c0, int r0, int c1, int r1) { dragRange(c0, r0, c1, r1, int(RangeMenuEntry::Tile)); }
    void page(int n)
    {
        for (int i = 0; i < n; ++i)
            ed.pageButton();
    }
    void stamp(int c, int r, int sheetC, int sheetR)
    {
        moveCursor(c, r);
        ed.pressSheetB(1, centre(sheetC, sheetR).x(), centre(sheetC, sheetR).y());
    }

    // The page that holds a position of sheet A shown, and the position selected.
    void selectOnSheet(const catalog::Cell &c)
    {
        for (int i = 0; i < 4 && ed.palette.SheetPage != c.page; ++i)
            ed.pageButton();
        select(c.index % catalog::kColumns, c.index / catalog::kColumns);
    }
    static const catalog::Cell &piece(catalog::Shape shape, catalog::Kind kind, int deco = catalog::Plain)
    {
        for (const catalog::Cell &c : catalog::Layout::get().cells())
            if (c.shape == shape && c.kind == kind && c.rot == 0 && !c.mirror && c.deco == deco)
                return c;
        std::abort(); // the sheets always hold a straight of every kind
    }
    static const catalog::Cell &art(std::string_view name, int part = 0)
    {
        for (const catalog::Cell &c : catalog::Layout::get().cells())
            if (c.art == name && c.part == part)
                return c;
        std::abort();
    }
    // A road of the kind of the straight selected, in one stroke.
    void road(catalog::Kind kind, int c0, int r0, int c1, int r1)
    {
        selectOnSheet(piece(catalog::Shape::Straight, kind));
        dragRange(c0, r0, c1, r1, int(RangeMenuEntry::Road));
    }
    void label(int c, int r, const QString &text)
    {
        moveCursor(c, r);
        ui.labels.push_back(text);
        ui.menuAnswers.push_back(int(CellMenuEntry::Text));
        const QPoint p = centre(c, r);
        ed.mapButtonDown(2, p.x(), p.y(), global(p));
    }

    // A neighbourhood the way a user would build it: the ground first, then
    // the streets, the river and the railway, each in one stroke, then the
    // buildings along them and the names.
    void buildSampleMap()
    {
        using catalog::Kind;
        ui.columns = 24;
        ui.rows = 15;
        ed.RunToolbarCommand(ToolbarButton::Size, 1);
        // Page 0: ground, a park with a pond.
        select(1, 11); // grass
        tile(0, 0, 6, 4);
        tile(17, 6, 23, 10);
        select(4, 12); // water
        tile(1, 1, 3, 2);
        select(3, 12); // trees
        for (QPoint p : {QPoint(5, 0), QPoint(6, 0), QPoint(6, 1), QPoint(0, 4), QPoint(1, 4), QPoint(6, 4),
                         QPoint(17, 6), QPoint(18, 6), QPoint(23, 6), QPoint(17, 10), QPoint(22, 10), QPoint(23, 10)})
            place(p.x(), p.y());
        select(1, 12); // paving: the station's forecourt
        tile(8, 9, 11, 9);
        select(0, 11); // bare ground
        tile(13, 12, 15, 14);
        // Streets that cross and end on one another, a river under two
        // bridges, a railway with level crossings and a bridge of its own.
        road(Kind::Street, 0, 5, 23, 5);
        road(Kind::Street, 7, 0, 7, 14);
        road(Kind::Street, 0, 11, 23, 11);
        road(Kind::Street, 16, 0, 16, 11);  // ends on the street below in a tee
        road(Kind::Street, 20, 6, 20, 10);  // both ends on streets: two tees
        road(Kind::River, 12, 0, 12, 14);
        road(Kind::JR, 0, 8, 23, 8);
        // The station: platforms on the line, the building beside it.
        selectOnSheet(piece(catalog::Shape::Straight, Kind::JR, catalog::Station));
        place(9, 8);
        place(10, 8);
        selectOnSheet(art("station_big", 0));
        place(9, 7);
        selectOnSheet(art("station_big", 1));
        place(10, 7);
        // Page 3: houses, shops and public buildings along the streets.
        page(3 - ed.palette.SheetPage);
        // Six houses and six shops follow one another on the sheet.
        constexpr int kFirstHouse = 9 * 6 + 4, kFirstShop = 11 * 6 + 4;
        for (int i = 0; i < 6; ++i) {
            const int c = 8 + i == 12 ? 19 : 8 + i; // not on the river
            select((kFirstHouse + i) % 6, (kFirstHouse + i) / 6);
            place(c, 4);
            place(17 + i, 12);
            place(i, 10);
            select((kFirstShop + i) % 6, (kFirstShop + i) / 6);
            place(c, 6);
            place(i, 6);
        }
        const struct {
            int sheetC, sheetR, c, r;
        } buildings[] = {
            {1, 15, 14, 4}, // post office
            {2, 15, 15, 4}, // bank
            {3, 15, 17, 4}, // city hall
            {3, 16, 8, 10}, // school
            {4, 15, 18, 4}, // hospital
            {0, 17, 14, 6}, // hotel
            {4, 12, 15, 6}, // ramen
            {5, 12, 8, 12}, // sushi
            {1, 14, 9, 12}, // gym
            {5, 14, 20, 4}, // pagoda
            {5, 16, 22, 4}, // office tower
        };
        for (const auto &b : buildings) {
            select(b.sheetC, b.sheetR);
            place(b.c, b.r);
        }
        // Back to page 0: the pin on the place the map leads to.
        page(1);
        stamp(15, 4, 2, 4); // red pin
        ed.HideRange();
        label(1, 3, QStringLiteral("中央公園"));
        label(8, 9, QStringLiteral("みどり駅"));
        label(13, 1, QStringLiteral("さくら川"));
        ed.HideRange();
        moveCursor(11, 8);
        window.sync();
    }
};

QImage grab(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path))
        return true;
    std::fprintf(stderr, "kelvexa_helpshots: cannot write %s\n", qPrintable(path));
    return false;
}

// The window's parts outlined and named.
QImage nameParts(QImage shot, const Editor &ed)
{
    const MainLayout &L = ed.layout;
    QRect toolbar;
    for (const QRect &r : L.toolbarButtons)
        if (!r.isNull())
            toolbar |= r;
    QRect tabs;
    for (const QRect &r : L.tabs)
        tabs |= r;
    const QRect map(L.mapFrame.topLeft() + ed.canvas.mapPos, QSize(ed.canvas.mapWidth(), ed.canvas.mapHeight()));
    const QRect cursor(map.topLeft() + ed.canvas.cursorPos(), QSize(kCell, kCell));
    const QRect paletteA = L.paletteFrame.adjusted(0, 0, -L.paletteBar.width(), 0);
    struct Part {
        QRect rect;
        const char *name;
        QPoint label; // where the name's box is centred
    };
    const Part parts[] = {
        {toolbar.adjusted(-2, -2, 2, 2), "ツールバー", {toolbar.right() + 60, toolbar.bottom() + 30}},
        {tabs.adjusted(-2, -2, 2, 2), "タブボタン", {tabs.right() + 90, tabs.center().y() + 18}},
        {paletteA.adjusted(0, 0, 0, -paletteA.height() / 2), "アイコンパレット", {paletteA.right() + 110, paletteA.top() + 150}},
        {L.pageButton.adjusted(-1, -1, 1, 1), "ページ切替「≫」", {L.pageButton.right() + 110, L.pageButton.top() + 70}},
        {map.adjusted(-2, -2, 2, 2), "地図", {map.center().x(), map.bottom() + 40}},
        {cursor.adjusted(-3, -3, 3, 3), "カーソル", {cursor.right() + 90, cursor.bottom() + 40}},
        {QRect(L.mapFrame.topLeft() + QPoint(36, 4), QSize(150, 22)), "地図の大きさ", {L.mapFrame.left() + 260, L.mapFrame.top() + 15}},
        {L.verticalBar.adjusted(-1, -1, 1, 1), "スクロールバー", {L.verticalBar.left() - 90, L.verticalBar.bottom() - 60}},
        {L.versionBand.adjusted(L.versionBand.width() - 120, 8, -4, -8), "バージョン", {L.versionBand.right() - 200, L.versionBand.center().y()}},
    };
    QPainter p(&shot);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(17);
    font.setBold(true);
    p.setFont(font);
    const QColor ink(0xD0, 0x30, 0x20);
    for (const Part &part : parts) {
        p.setPen(QPen(ink, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(part.rect), 4, 4);
        const QString name = QString::fromUtf8(part.name);
        QRectF box = p.fontMetrics().boundingRect(name).adjusted(-10, -6, 10, 6);
        box.moveCenter(part.label);
        // The leader runs from the box to the nearest point of the part.
        const QPointF target(std::clamp(box.center().x(), qreal(part.rect.left()), qreal(part.rect.right())),
                             std::clamp(box.center().y(), qreal(part.rect.top()), qreal(part.rect.bottom())));
        p.setPen(QPen(ink, 2));
        p.drawLine(box.center(), target);
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 6, 6);
        p.setPen(ink.darker(140));
        p.drawText(box, Qt::AlignCenter, name);
    }
    return shot;
}

// The window with a menu drawn where it opened, cut to the part around it.
QImage withMenu(QImage shot, const QImage &menu, QPoint at, QRect keep)
{
    QPainter p(&shot);
    p.fillRect(QRect(at + QPoint(4, 4), menu.size()), QColor(0, 0, 0, 60)); // its shadow
    p.drawImage(at, menu);
    p.end();
    keep |= QRect(at, menu.size());
    return shot.copy(keep.adjusted(-96, -64, 48, 32).intersected(shot.rect()));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path())); // a build has no session
    useJapaneseSystemLocale();
    QApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: kelvexa_helpshots INSTALL_DIR HELP_DIR SCREENSHOT.png WIDTH HEIGHT\n");
        return 2;
    }
    useJapaneseUi(app);
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    const QString installDir = QString::fromLocal8Bit(argv[1]);
    const QString helpDir = QString::fromLocal8Bit(argv[2]);
    const QString screenshot = QString::fromLocal8Bit(argv[3]);
    const QSize shotSize(QString::fromLocal8Bit(argv[4]).toInt(), QString::fromLocal8Bit(argv[5]).toInt());
    if (!home.isValid() || !QDir().mkpath(helpDir))
        return 1;

    ScriptedShots ui;
    MainWindow window(ui, installDir, home.filePath(QStringLiteral("share")), home.filePath(QStringLiteral("Desktop")));
    ui.setOwner(&window);
    window.move(0, 0);
    window.resize(shotSize);
    window.show();
    QCoreApplication::processEvents();
    Shots shots{window, ui};
    shots.buildSampleMap();
    Editor &ed = window.editor();

    bool ok = !ui.failed;
    QCoreApplication::processEvents();
    ok &= save(grab(window), screenshot);
    RenderMapForOutput(ed.ctx);
    ok &= save(ed.outputPicture.Image(), helpDir + QStringLiteral("/sample-map.png"));

    window.resize(1100, 720);
    QCoreApplication::processEvents();
    window.sync();
    ok &= save(nameParts(grab(window), ed), helpDir + QStringLiteral("/window.png"));

    // The cell menu: a right press on a cell.
    const QPoint frame = ed.layout.mapFrame.topLeft() + ed.canvas.mapPos;
    const QPoint cell = Shots::centre(10, 1);
    ed.mapButtonDown(2, cell.x(), cell.y(), shots.global(cell));
    window.sync();
    ok &= !ui.lastMenu.isNull();
    ok &= save(withMenu(grab(window), ui.lastMenu, window.mapFromGlobal(ui.lastMenuAt),
                        QRect(frame + cell, QSize(1, 1))),
               helpDir + QStringLiteral("/cell-menu.png"));

    // The range menu: a drag over cells, left open.
    ui.lastMenu = QImage();
    shots.dragRange(9, 1, 12, 3, -1);
    window.sync();
    const QRect range(frame + ed.canvas.rangeRect().topLeft(), ed.canvas.rangeRect().size());
    ok &= !ui.lastMenu.isNull();
    ok &= save(withMenu(grab(window), ui.lastMenu, window.mapFromGlobal(ui.lastMenuAt), range),
               helpDir + QStringLiteral("/range-menu.png"));

    // A road in one stroke between two streets, dragged from beside the
    // one to above the other with the menu open, and the road the menu's
    // last entry lays there: an L whose ends make tees of both streets.
    window.resize(1280, 720); // room for the menu right of the range
    QCoreApplication::processEvents();
    window.sync();
    ui.lastMenu = QImage();
    shots.dragRange(17, 1, 21, 4, -1);
    window.sync();
    const QRect stroke(frame + ed.canvas.rangeRect().topLeft(), ed.canvas.rangeRect().size());
    ok &= !ui.lastMenu.isNull();
    const QImage asked = withMenu(grab(window), ui.lastMenu, window.mapFromGlobal(ui.lastMenuAt), stroke);
    const QRect shown = (stroke | QRect(window.mapFromGlobal(ui.lastMenuAt), ui.lastMenu.size()))
                            .adjusted(-96, -64, 48, 32)
                            .intersected(window.rect());
    ed.runRangeMenu(RangeMenuEntry::Road);
    ed.canvas.moveCursor(0, 0);
    window.sync();
    const QImage laid = grab(window).copy(shown);
    QImage both(asked.width() + 24 + laid.width(), std::max(asked.height(), laid.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    {
        QPainter p(&both);
        p.drawImage(0, 0, asked);
        p.drawImage(asked.width() + 24, 0, laid);
    }
    ok &= !ui.failed;
    ok &= save(both, helpDir + QStringLiteral("/road-stroke.png"));
    return ok ? 0 : 1;
}
