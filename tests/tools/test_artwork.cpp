#include "Artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

namespace {

enum Kind { Toolbar, Tab, Icon, IconMakerToolbar, IconTool };

const QList<int> kToolbarIndexes{11, 10, 9, 8, 5, 3, 4, 7, 13, 1, 0};
const QList<int> kIconMakerIndexes{11, 10, 9, 3, 4, 5, 6};
const QColor kBand(0x40, 0x40, 0x40);
const QColor kPaleGreen(0xE0, 0xFF, 0xE0);

QImage picture(Kind kind, int index)
{
    switch (kind) {
    case Toolbar: return artwork::toolbarPicture(index);
    case Tab: return artwork::tabPicture(index);
    case Icon: return artwork::windowIconSet().pixmap(index, index).toImage();
    case IconMakerToolbar: return artwork::iconMakerToolbarPicture(index);
    case IconTool: return artwork::iconToolPicture(index);
    }
    return {};
}

// What the user sees: the picture laid on the colour it sits on.
QImage onBackground(const QImage &img, const QColor &bg)
{
    QImage out(img.size(), QImage::Format_RGB32);
    out.fill(bg);
    QPainter p(&out);
    p.drawImage(0, 0, img);
    return out;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void iconMakerSharesTheMainToolbarsPictures_data();
    void iconMakerSharesTheMainToolbarsPictures();
};

void TestArtwork::pictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size"); // 0: no picture

    for (int i : kToolbarIndexes)
        QTest::addRow("toolbar %d", i) << int(Toolbar) << i << 48;
    for (int i : {-1, 2, 6, 12, 14, 100})
        QTest::addRow("toolbar %d (none)", i) << int(Toolbar) << i << 0;
    for (int i = 0; i < 4; ++i)
        QTest::addRow("tab %d", i) << int(Tab) << i << 48;
    for (int i : {-1, 4})
        QTest::addRow("tab %d (none)", i) << int(Tab) << i << 0;
    for (int s : {16, 32, 48, 64})
        QTest::addRow("window icon %d", s) << int(Icon) << s << s;
    for (int i : kIconMakerIndexes)
        QTest::addRow("icon maker toolbar %d", i) << int(IconMakerToolbar) << i << 48;
    for (int i : {-1, 0, 2, 7, 12})
        QTest::addRow("icon maker toolbar %d (none)", i) << int(IconMakerToolbar) << i << 0;
    for (int i = 0; i < 8; ++i)
        QTest::addRow("icon tool %d", i) << int(IconTool) << i << 32;
    for (int i : {-1, 8})
        QTest::addRow("icon tool %d (none)", i) << int(IconTool) << i << 0;
}

void TestArtwork::pictures()
{
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(int, size);

    const QImage img = picture(Kind(kind), index);
    if (size == 0) {
        QVERIFY(img.isNull());
        return;
    }
    QCOMPARE(img.size(), QSize(size, size));

    // Toolbar glyphs must stand out on the dark band; tabs and the icon must
    // stand out on the pale window, tools on their white face; a faint or
    // tiny drawing fails either way.
    const QColor bg = kind == Toolbar || kind == IconMakerToolbar ? kBand : kind == IconTool ? QColor(Qt::white) : kPaleGreen;
    const QImage seen = onBackground(img, bg);
    int changed = 0, contrasted = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QColor c = seen.pixelColor(x, y);
            if (c != bg)
                ++changed;
            if (std::abs(qGray(c.rgb()) - qGray(bg.rgb())) > 90)
                ++contrasted;
        }
    }
    QVERIFY2(changed >= size * size / 8, qPrintable(QString::number(changed)));
    QVERIFY2(contrasted >= size * size / 20, qPrintable(QString::number(contrasted)));

    if (kind == Icon) {
        // drawn at this size, not scaled from another one
        QVERIFY(artwork::windowIconSet().availableSizes().contains(QSize(size, size)));
        QCOMPARE(artwork::windowIcon().size(), QSize(64, 64));
        return;
    }
    // Pictures are told apart by the user: no two buttons may look the same.
    const QList<int> others = kind == Toolbar            ? kToolbarIndexes
                              : kind == IconMakerToolbar ? kIconMakerIndexes
                              : kind == IconTool         ? QList<int>{0, 1, 2, 3, 4, 5, 6, 7}
                                                         : QList<int>{0, 1, 2, 3};
    for (int other : others) {
        if (other != index)
            QVERIFY2(picture(Kind(kind), other) != img, qPrintable(QString::number(other)));
    }
    QCOMPARE(picture(Kind(kind), index), img); // drawn the same way every time
}

void TestArtwork::iconMakerSharesTheMainToolbarsPictures_data()
{
    QTest::addColumn<int>("iconMaker");
    QTest::addColumn<int>("main");
    QTest::newRow("new") << 11 << 11;
    QTest::newRow("open") << 10 << 10;
    QTest::newRow("save") << 9 << 9;
    QTest::newRow("undo") << 3 << 7;
}

// Both toolbars read as one family: the same command shows the same picture.
void TestArtwork::iconMakerSharesTheMainToolbarsPictures()
{
    QFETCH(int, iconMaker);
    QFETCH(int, main);
    QCOMPARE(artwork::iconMakerToolbarPicture(iconMaker), artwork::toolbarPicture(main));
}

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
