// What a screen reader finds in every window: each control it can reach has a
// name, the painted buttons, tabs, tools and swatches are there as controls,
// and pressing one through assistive technology runs what a click runs.

#include "app/ArtworkCache.h"
#include "app/MainWindow.h"
#include "app/Toolbar.h"
#include "canvas/MapCanvas.h"
#include "canvas/SizeDialog.h"
#include "canvas/SizeDialogModel.h"
#include "canvas/UndoRing.h"
#include "edit/LabelDialog.h"
#include "edit/LabelDialogModel.h"
#include "edit/LineDialog.h"
#include "edit/LineDialogModel.h"
#include "edit/PaintDialog.h"
#include "edit/PaintDialogModel.h"
#include "iconmaker/IconColours.h"
#include "iconmaker/IconMakerWindow.h"
#include "output/PreviewModel.h"
#include "output/PreviewWindow.h"
#include "output/PrintDialog.h"
#include "output/PrintDialogModel.h"
#include "picture/ColourName.h"
#include "support/AccessibleWalk.h"
#include "support/ScriptedInteraction.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// One window as the program shows it, with whatever it needs to live.
struct Scene {
    // Serves as data and desktop folder for the main window and as the folder for the print model
    // and icon maker; it is removed with the scene.
    QTemporaryDir dir;
    // Records what the windows show instead of showing it; pressingRunsTheCommand reads its
    // messages.
    ScriptedInteraction ui;
    MapCanvas canvas;
    UndoRing undo;
    SizeDialogModel sizeModel;
    LineDialogModel lineModel;
    PaintDialogModel paintModel;
    LabelDialogModel labelModel;
    PrintDialogModel printModel;
    PreviewModel previewModel{QImage(320, 256, QImage::Format_RGB32), QStringLiteral("Rimbo８ （プレビュー）")};
    IconMakerMemory iconMemory;
    // Declared before window, so the window, destroyed first in reverse member order, never
    // outlives the icon maker or the models it was attached to.
    std::unique_ptr<IconMaker> iconMaker;
    std::unique_ptr<QWidget> window;
    // Pointers into window for the kinds whose tests reach inside it; they stay null for the other
    // kinds.
    MainWindow *main = nullptr;
    LineDialog *line = nullptr;
    IconMakerWindow *icons = nullptr;

    // Each kind builds one window, wires it to its model and ui, and shows it before any test
    // walks its controls.
    explicit Scene(const QString &kind)
    {
        if (kind == QLatin1String("main")) {
            // The same temporary folder is passed twice, once as the data root and once as the
            // desktop folder.
            auto w = std::make_unique<MainWindow>(ui, QStringLiteral(KELVEXA_APP_DIR), dir.path(), dir.path());
            w->resize(1000, 800);
            main = w.get();
            window = std::move(w);
        } else if (kind == QLatin1String("size")) {
            window = std::make_unique<SizeDialog>();
        } else if (kind == QLatin1String("line")) {
            auto w = std::make_unique<LineDialog>();
            // Here, as for paint, label and print, the model is shown before the dialog attaches
            // to it.
            lineModel.show();
            w->attach(lineModel, ui);
            line = w.get();
            window = std::move(w);
        } else if (kind == QLatin1String("paint")) {
            auto w = std::make_unique<PaintDialog>();
            paintModel.show();
            w->attach(paintModel, ui);
            window = std::move(w);
        } else if (kind == QLatin1String("label")) {
            auto w = std::make_unique<LabelDialog>();
            labelModel.show(canvas, undo);
            w->attach(labelModel, ui);
            window = std::move(w);
        } else if (kind == QLatin1String("print")) {
            auto w = std::make_unique<PrintDialog>();
            // The print model gets one entry "A", chooses "A", and gets a path in the temporary
            // folder.
            printModel.load({QStringLiteral("A")}, QStringLiteral("A"), dir.filePath(QStringLiteral("k")));
            printModel.show();
            w->attach(&printModel);
            window = std::move(w);
        } else if (kind == QLatin1String("preview")) {
            window = std::make_unique<PreviewWindow>(previewModel);
        } else if (kind == QLatin1String("icons")) {
            // The callback accepts every call, so the icon maker's work needs no answer from a
            // test.
            iconMaker = std::make_unique<IconMaker>(ui, iconMemory, dir.path(), 3, QImage(),
                                                    [](int, const QImage &) { return true; });
            auto w = std::make_unique<IconMakerWindow>(*iconMaker, artcache::iconMakerPictures());
            icons = w.get();
            window = std::move(w);
        }
        window->show();
    }

    // Walks the window's accessibility tree into a list whose entries carry role, interface and
    // path, as findControl and namelessControls expect.
    std::vector<FoundControl> controls() const { return accessibleControls(window.get()); }
};

// One expected button per pixel of the swatch image, read row by row, each named by the colour
// that pixel holds.
QStringList swatchNames()
{
    QStringList names;
    const QImage swatches = iconcolours::swatchImage();
    for (int r = 0; r < swatches.height(); ++r)
        for (int c = 0; c < swatches.width(); ++c)
            names << QStringLiteral("button:色 ") + colourDescription(fromRgb(swatches.pixel(c, r)));
    return names;
}

// A QVERIFY failing here returns only from press, so every caller checks QTest::currentTestFailed
// before going on. The action must be listed by the control before it is run.
void press(const std::vector<FoundControl> &found, const QString &roleAndName,
           const QString &action = QAccessibleActionInterface::pressAction())
{
    QAccessibleInterface *control = findControl(found, roleAndName);
    QVERIFY2(control, qPrintable(roleAndName));
    QVERIFY(control->actionInterface());
    QVERIFY(control->actionInterface()->actionNames().contains(action));
    control->actionInterface()->doAction(action);
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT
private slots:
    // Each row names a window kind and the "role:name" strings that must all be found in it.
    void everyWindowNamesItsControls_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");

        // The main window's expected buttons follow the toolbar table's tooltips, so a new toolbar
        // entry is checked without changing this list.
        QStringList main;
        for (const ToolbarEntry &e : toolbarEntries())
            main << QStringLiteral("button:") + QString::fromUtf8(e.tooltip);
        main << "button:道路" << "button:記号" << "button:登録" << "button:スタンプ" << "graphic:地図"
             << "button:次のページ";
        QTest::newRow("main window") << "main" << main;
        QTest::newRow("size") << "size" << QStringList{"button:OK", "button:キャンセル"};
        QTest::newRow("line") << "line"
                              << QStringList{"radio:1 ピクセル", "radio:3 ピクセル", "radio:5 ピクセル",
                                             "radio:8 ピクセル", "radio:16 ピクセル", "button:線の色 明るい灰色 (192, 192, 192)",
                                             "button:道路の色", "button:OK"};
        QTest::newRow("paint") << "paint" << QStringList{"button:背景の色 赤 (255, 0, 0)", "check:囲い線 上", "check:囲い線 左"};
        QTest::newRow("label") << "label"
                               << QStringList{"button:文字色 白 (255, 255, 255)", "button:縁取色 黒 (0, 0, 0)",
                                              "button:背景色 白 (255, 255, 255)", "text:文字入力"};
        QTest::newRow("print") << "print" << QStringList{"button:印刷開始", "text:印刷部数"};
        // The preview expects no particular control, but still must have no nameless one.
        QTest::newRow("preview") << "preview" << QStringList{};
        // The colour button and colour label names carry the colour description after the purpose,
        // and the swatch names are appended.
        QTest::newRow("icon maker")
            << "icons"
            << QStringList{"button:新規",   "button:開く",   "button:保存",          "button:元に戻す",
                           "button:切り取り", "button:コピー", "button:貼り付け",      "radio:ペン",
                           "radio:範囲選択", "radio:直線",   "radio:塗りつぶし",      "radio:四角形",
                           "radio:塗りつぶした四角形",       "radio:円",              "radio:塗りつぶした円",
                           "button:色 赤 (255, 0, 0)",       "label:左の色 黒 (0, 0, 0)"}
                   + swatchNames();
    }
    void everyWindowNamesItsControls()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        Scene scene(kind);
        const std::vector<FoundControl> found = scene.controls();
        // Nameless controls are checked first; the failure message lists their paths.
        const QStringList nameless = namelessControls(found);
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1Char('\n'))));
        QStringList missing;
        for (const QString &control : expected)
            if (!findControl(found, control))
                missing << control;
        // On a missing name the failure lists every path found, so the real names can be compared
        // with the expected ones.
        if (!missing.isEmpty()) {
            QStringList all;
            for (const FoundControl &c : found)
                all << c.path;
            QFAIL(qPrintable(QStringLiteral("missing: ") + missing.join(QStringLiteral(", ")) + QStringLiteral("\nfound:\n")
                             + all.join(QLatin1Char('\n'))));
        }
    }

    void pressingRunsTheCommand()
    {
        Scene scene(QStringLiteral("main"));
        const auto found = scene.controls();
        // Undo with nothing to undo answers with a message.
        press(found, QStringLiteral("button:元に戻す"));
        if (QTest::currentTestFailed())
            return;
        // QTRY_COMPARE spins the event loop until the message arrives or the wait times out, so a
        // command queued by doAction still counts.
        QTRY_COMPARE(scene.ui.messages.size(), size_t(1));
        QCOMPARE(scene.ui.messages[0].text, QStringLiteral("戻せません"));
        // The stamp tab scrolls the palette down to sheet B.
        QCOMPARE(scene.main->editor().palette.paletteBar.value, 0);
        press(found, QStringLiteral("button:スタンプ"));
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(scene.main->editor().palette.paletteBar.value > 0);
    }

    void pressingPicksToolsAndColours()
    {
        Scene scene(QStringLiteral("icons"));
        IconEditor &ed = scene.icons->maker().editor;
        const auto found = scene.controls();
        QAccessibleInterface *line = findControl(found, QStringLiteral("radio:直線"));
        QVERIFY(line);
        // Unchecked beforehand, so being checked later is due to the press.
        QVERIFY(!line->state().checked);
        press(found, QStringLiteral("radio:直線"));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(ed.CurrentTool, 2);
        QVERIFY(line->state().checked);
        // The tool radios are exclusive: picking 直線 unchecks ペン.
        QVERIFY(!findControl(found, QStringLiteral("radio:ペン"))->state().checked);

        press(found, QStringLiteral("button:色 赤 (255, 0, 0)"));
        if (QTest::currentTestFailed())
            return;
        // The plain press sets the left colour only; the right colour stays kWhite until the named
        // action below.
        QTRY_COMPARE(ed.leftColour, Colour(0x0000FF));
        QCOMPARE(ed.rightColour, kWhite);
        // The third argument is a second, named action, which press requires the swatch to list.
        press(found, QStringLiteral("button:色 青 (0, 0, 255)"), QStringLiteral("右の色にする"));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(ed.rightColour, Colour(0xFF0000));
        // The colour boxes say what they now hold.
        const auto after = scene.controls();
        QVERIFY(findControl(after, QStringLiteral("label:左の色 赤 (255, 0, 0)")));
        QVERIFY(findControl(after, QStringLiteral("label:右の色 青 (0, 0, 255)")));
        // A swatch's place is where a press picks it.
        QAccessibleInterface *red = findControl(after, QStringLiteral("button:色 赤 (255, 0, 0)"));
        // Hit-testing the palette box at the swatch's centre must return the same interface, so
        // its reported rectangle matches the area a press picks.
        const QRect r = red->rect();
        QCOMPARE(QAccessible::queryAccessibleInterface(scene.icons->paletteBox)->childAt(r.center().x(), r.center().y()),
                 red);
    }

    void widthsAreOneChoice()
    {
        Scene scene(QStringLiteral("line"));
        const auto found = scene.controls();
        press(found, QStringLiteral("radio:8 ピクセル"));
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(scene.lineModel.width(), 8);
        // Counts checked radios over the whole dialog; exactly one shows the widths form a single
        // choice.
        int checked = 0;
        for (const FoundControl &c : found)
            if (c.role == QAccessible::RadioButton && c.iface->state().checked)
                ++checked;
        QCOMPARE(checked, 1);
        QVERIFY(findControl(found, QStringLiteral("radio:8 ピクセル"))->state().checked);
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestAccess)
#include "test_access.moc"
