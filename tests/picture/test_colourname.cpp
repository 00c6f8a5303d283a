/*
 * Checks colourDescription against a table of known colours, each given as separate red, green and
 * blue values. The data function lists greys, pure hues and lighter and darker shades. Each
 * expected string is a colour word followed by the decimal components in parentheses. The test
 * function packs the three values into a Colour and compares the returned text exactly.
 */
#include "picture/ColourName.h"

#include <QtTest>

class TestColourName : public QObject {
    Q_OBJECT
private slots:
    void describesTheColour_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("black") << 0 << 0 << 0 << "黒 (0, 0, 0)";
        QTest::newRow("white") << 255 << 255 << 255 << "白 (255, 255, 255)";
        QTest::newRow("silver") << 192 << 192 << 192 << "明るい灰色 (192, 192, 192)";
        QTest::newRow("grey") << 128 << 128 << 128 << "灰色 (128, 128, 128)";
        QTest::newRow("dark grey") << 64 << 64 << 64 << "暗い灰色 (64, 64, 64)";
        QTest::newRow("red") << 255 << 0 << 0 << "赤 (255, 0, 0)";
        QTest::newRow("pale red") << 255 << 192 << 192 << "薄い赤 (255, 192, 192)";
        QTest::newRow("light red") << 255 << 128 << 128 << "明るい赤 (255, 128, 128)";
        QTest::newRow("maroon") << 128 << 0 << 0 << "暗い赤 (128, 0, 0)";
        QTest::newRow("orange") << 255 << 128 << 0 << "橙 (255, 128, 0)";
        QTest::newRow("yellow") << 255 << 255 << 0 << "黄 (255, 255, 0)";
        QTest::newRow("green") << 0 << 255 << 0 << "緑 (0, 255, 0)";
        QTest::newRow("cyan") << 0 << 255 << 255 << "水色 (0, 255, 255)";
        QTest::newRow("blue, red in the high byte") << 0 << 0 << 255 << "青 (0, 0, 255)";
        QTest::newRow("navy") << 0 << 0 << 128 << "暗い青 (0, 0, 128)";
        QTest::newRow("magenta") << 255 << 0 << 255 << "赤紫 (255, 0, 255)";
        QTest::newRow("very dark") << 64 << 0 << 64 << "とても暗い赤紫 (64, 0, 64)";
    }
    void describesTheColour()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(QString, spoken);
        // Red sits in the low byte and blue in the third. For example, pale red (255, 192, 192)
        // packs to 0xFF | 0xC0 << 8 | 0xC0 << 16 = 0xC0C0FF.
        QCOMPARE(colourDescription(Colour(red | (green << 8) | (blue << 16))), spoken);
    }
};

QTEST_MAIN(TestColourName)
#include "test_colourname.moc"
