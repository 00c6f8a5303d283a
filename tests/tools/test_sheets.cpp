// Checks the icon sheets as the editor will read them from its folder.
#include "palette/Catalog.h"

#include <QFile>
#include <QImage>
#include <QtTest>

using namespace catalog;

namespace {

QString sheetPath(const char *which, int page) {
  return QStringLiteral(KELVEXA_APP_DIR "/%1%2.bmp").arg(which).arg(page);
}

QImage load(const char *which, int page) {
  QImage img(sheetPath(which, page));
  return img.convertToFormat(QImage::Format_RGB32);
}

QRgb rgb(std::uint32_t v) { return 0xFF000000u | v; }

// Pixel i along one edge of icon `index`: 0 north, 1 east, 2 south, 3 west.
QRgb edgePixel(const QImage &sheet, int index, int edge, int i) {
  const int x0 = (index % kColumns) * kIcon, y0 = (index / kColumns) * kIcon;
  switch (edge) {
  case North: return sheet.pixel(x0 + i, y0);
  case East: return sheet.pixel(x0 + kIcon - 1, y0 + i);
  case South: return sheet.pixel(x0 + i, y0 + kIcon - 1);
  default: return sheet.pixel(x0, y0 + i);
  }
}

} // namespace

class TestSheets : public QObject {
  Q_OBJECT

private slots:
  void files_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("size");
    for (int p = 0; p < kPages; ++p) {
      QTest::addRow("MA%d", p) << "MA" << p << QSize(kColumns * kIcon, kRowsA * kIcon);
      QTest::addRow("MB%d", p) << "MB" << p << QSize(kColumns * kIcon, kRowsB * kIcon);
    }
  }
  // Size, and 24 bits per pixel as read from the BMP header itself.
  void files() {
    QFETCH(QString, which);
    QFETCH(int, page);
    QFETCH(QSize, size);
    QFile f(sheetPath(which.toLatin1().constData(), page));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray head = f.read(30);
    QCOMPARE(head.left(2), QByteArray("BM"));
    const auto u16 = [&](int o) { return quint8(head[o]) | quint8(head[o + 1]) << 8; };
    const auto i32 = [&](int o) { return qint32(u16(o) | u16(o + 2) << 16); };
    QCOMPARE(u16(28), 24);
    QCOMPARE(QSize(i32(18), std::abs(i32(22))), size);
  }

  void userAreaIsEmptyColourOnly() {
    const QRgb empty = load("MA", 0).pixel(0, kRowsA * kIcon - 1);
    QCOMPARE(empty, rgb(kEmptyIconColour));
    for (int p = 0; p < kPages; ++p) {
      const QImage a = load("MA", p);
      for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
          const bool userArea = y >= kBuiltInRowsA * kIcon;
          if ((a.pixel(x, y) == empty) != userArea)
            QFAIL(qPrintable(QStringLiteral("MA%1 pixel (%2,%3) %4 the empty-icon colour")
                                 .arg(p).arg(x).arg(y).arg(userArea ? "is not" : "is")));
        }
    }
  }

  void firstIconGivesRoadColour_data() {
    QTest::addColumn<int>("page");
    for (int p = 0; p < kPages; ++p) QTest::addRow("page %d", p) << p;
  }
  void firstIconGivesRoadColour() {
    QFETCH(int, page);
    const auto &cells = Layout::get().cells();
    const auto first = std::find_if(cells.begin(), cells.end(), [&](const Cell &c) {
      return c.page == page && c.index == 0;
    });
    QVERIFY(first != cells.end());
    QVERIFY(first->isPiece());
    QCOMPARE(first->ports[East].kind, first->kind);
    QCOMPARE(load("MA", page).pixel(16, 16), rgb(kPageRoadColour[page]));
  }

  // Every built-in position is worth picking: plain white is no icon, and a
  // copy of another position of the same page adds nothing. A few may stay
  // white where a drawing over several cells needs the room.
  void builtInPositionsAreDistinct_data() {
    QTest::addColumn<int>("page");
    for (int p = 0; p < kPages; ++p) QTest::addRow("page %d", p) << p;
  }
  void builtInPositionsAreDistinct() {
    QFETCH(int, page);
    const QImage a = load("MA", page);
    QByteArray white(kIcon * 4, '\xFF');
    QHash<QByteArray, int> seen;
    QStringList blank, copies;
    for (int index = 0; index < kBuiltInRowsA * kColumns; ++index) {
      const int x0 = (index % kColumns) * kIcon, y0 = (index / kColumns) * kIcon;
      QByteArray icon;
      for (int y = 0; y < kIcon; ++y)
        icon += QByteArray(reinterpret_cast<const char *>(a.constScanLine(y0 + y)) + x0 * 4, kIcon * 4);
      if (icon == white.repeated(kIcon)) blank << QString::number(index);
      else if (seen.contains(icon)) copies << QStringLiteral("%1=%2").arg(index).arg(seen[icon]);
      else seen.insert(icon, index);
    }
    const int faults = int(blank.size() + copies.size());
    QVERIFY2(faults <= 6, qPrintable(QStringLiteral("MA%1: %2 blank (%3), %4 copies (%5)")
                                         .arg(page).arg(blank.size()).arg(blank.join(' '))
                                         .arg(copies.size()).arg(copies.join(' '))));
  }

  void layoutCellsAreDistinctAndBuiltIn() {
    for (const Cell &c : Layout::get().cells()) {
      QVERIFY(c.index >= 0 && c.index < kBuiltInRowsA * kColumns);
      for (const Cell &d : Layout::get().cells())
        if (&c != &d && c.page == d.page) QVERIFY(c.index != d.index);
    }
  }

  // Every two pieces that share an open port must meet without a seam. A
  // diagonal crosses the edge at 45 degrees, so it continues one pixel
  // further along the edge in the neighbour. The inner edge of a two-cell
  // piece is crossed at any angle; its halves are checked by where they sit.
  // Pieces on different pages meet too (a street joins a national road).
  void seams_data() {
    QTest::addColumn<int>("edge"); // the edge of A that meets B
    QTest::addRow("east-west") << int(East);
    QTest::addRow("south-north") << int(South);
  }
  void seams() {
    QFETCH(int, edge);
    const int facing = (edge + 2) % 4;
    QImage sheets[kPages];
    for (int p = 0; p < kPages; ++p) sheets[p] = load("MA", p);
    int pairs = 0;
    for (const Cell &a : Layout::get().cells()) {
      if (!a.ports[edge].open() || a.ports[edge].cut == Cut::Link) continue;
      for (const Cell &b : Layout::get().cells()) {
        if (!(b.ports[facing] == a.ports[edge])) continue;
        const Cut cut = a.ports[edge].cut;
        const int shift = cut == Cut::Slash ? 1 : cut == Cut::Backslash ? -1 : 0;
        for (int i = 0; i < kIcon; ++i) {
          const int j = i + shift;
          if (j < 0 || j >= kIcon) continue;
          const QRgb pa = edgePixel(sheets[a.page], a.index, edge, j);
          const QRgb pb = edgePixel(sheets[b.page], b.index, facing, i);
          if (pa != pb)
            QFAIL(qPrintable(QStringLiteral("seam: MA%1 #%2 meets MA%3 #%4 at %5: %6 vs %7")
                                 .arg(a.page).arg(a.index).arg(b.page).arg(b.index).arg(i)
                                 .arg(pa, 6, 16).arg(pb, 6, 16)));
        }
        ++pairs;
      }
    }
    QVERIFY(pairs > 0);
  }

  // A street with pavements runs on from a plain street, and one lined with
  // trees from one with pavements: where they meet, the part they share is
  // the same pixel for pixel on both sides of the edge.
  void streetVariantsMeet_data() {
    QTest::addColumn<int>("narrow");
    QTest::addColumn<int>("wide");
    QTest::addColumn<int>("halfWidth"); // of the shared part, from the centre line
    QTest::addRow("pavement after street") << int(Kind::Street) << int(Kind::Sidewalk) << 8;
    QTest::addRow("trees after pavement") << int(Kind::Sidewalk) << int(Kind::Avenue) << 16;
  }
  void streetVariantsMeet() {
    QFETCH(int, narrow);
    QFETCH(int, wide);
    QFETCH(int, halfWidth);
    const QImage sheet = load("MA", 0);
    const auto &cells = Layout::get().cells();
    auto straight = [&](int kind, int rot) {
      return std::find_if(cells.begin(), cells.end(), [&](const Cell &c) {
        return c.page == 0 && c.shape == Shape::Straight && int(c.kind) == kind && c.rot == rot &&
               c.deco == Plain;
      });
    };
    for (int rot : {0, 1}) {
      const auto a = straight(narrow, rot), b = straight(wide, rot);
      QVERIFY(a != cells.end() && b != cells.end());
      const int edge = rot == 0 ? East : South, facing = (edge + 2) % 4;
      for (auto [x, y] : {std::pair{a, b}, {b, a}})
        for (int i = 16 - halfWidth; i < 16 + halfWidth; ++i)
          QVERIFY2(edgePixel(sheet, x->index, edge, i) == edgePixel(sheet, y->index, facing, i),
                   qPrintable(QStringLiteral("#%1 meets #%2 at %3").arg(x->index).arg(y->index).arg(i)));
    }
  }

  // The user picks up a two-cell piece as it sits in the palette: across
  // each inner edge lies the other half of the same piece.
  void twoCellPiecesSitTogether() {
    const auto &cells = Layout::get().cells();
    const int steps[4] = {-kColumns, 1, kColumns, -1};
    for (const Cell &a : cells)
      for (int e = 0; e < 4; ++e) {
        if (a.ports[e].cut != Cut::Link) continue;
        const int col = a.index % kColumns;
        QVERIFY(!(e == East && col == kColumns - 1) && !(e == West && col == 0));
        const auto b = std::find_if(cells.begin(), cells.end(), [&](const Cell &c) {
          return c.page == a.page && c.index == a.index + steps[e];
        });
        QVERIFY2(b != cells.end() && b->ports[(e + 2) % 4] == a.ports[e] &&
                     b->shape == a.shape && b->part != a.part,
                 qPrintable(QStringLiteral("MA%1 #%2").arg(a.page).arg(a.index)));
      }
  }

  // Where nothing crosses an edge of a piece, the edge is bare ground: no
  // fragment of a road may spill into the cell beside it. Shores are land
  // on one side and water on the other, so they are left out.
  void closedEdgesAreBlank() {
    QImage sheets[kPages];
    for (int p = 0; p < kPages; ++p) sheets[p] = load("MA", p);
    for (const Cell &c : Layout::get().cells()) {
      if (!c.isPiece() || c.kind == Kind::Coast) continue;
      for (int e = 0; e < 4; ++e) {
        if (c.ports[e].open()) continue;
        for (int i = 0; i < kIcon; ++i)
          if (edgePixel(sheets[c.page], c.index, e, i) != rgb(0xFFFFFF))
            QFAIL(qPrintable(QStringLiteral("MA%1 #%2 edge %3 pixel %4 is not ground")
                                 .arg(c.page).arg(c.index).arg(e).arg(i)));
      }
    }
  }

  // Each page's stamps are its own theme: none repeats on its page or is
  // much shared with the others, and the tool row below them is the same on
  // every page.
  void stampsDistinctToolRowShared() {
    auto cellOf = [](const QImage &b, int index) {
      return b.copy((index % kColumns) * kIcon, (index / kColumns) * kIcon, kIcon, kIcon);
    };
    const QImage first = load("MB", 0);
    for (int p = 0; p < kPages; ++p) {
      const QImage b = load("MB", p);
      for (int i = 0; i < (kRowsB - 1) * kColumns; ++i)
        for (int j = 0; j < i; ++j)
          QVERIFY2(cellOf(b, i) != cellOf(b, j),
                   qPrintable(QStringLiteral("MB%1 stamps %2 and %3 are the same").arg(p).arg(j).arg(i)));
      for (int t = (kRowsB - 1) * kColumns; t < kRowsB * kColumns; ++t)
        QVERIFY2(cellOf(b, t) == cellOf(first, t), qPrintable(QStringLiteral("MB%1 tool %2").arg(p).arg(t)));
    }
  }

  // A few signs belong to two themes (no entry is a street sign and a road
  // sign), but a page is not another page's stamps again: what counts is how
  // many of a page's positions show a stamp found on any other page.
  void stampsRepeatFewFromOtherPages_data() {
    QTest::addColumn<int>("page");
    for (int p = 0; p < kPages; ++p) QTest::addRow("MB%d", p) << p;
  }
  void stampsRepeatFewFromOtherPages() {
    QFETCH(int, page);
    auto cellOf = [](const QImage &b, int index) {
      return b.copy((index % kColumns) * kIcon, (index / kColumns) * kIcon, kIcon, kIcon);
    };
    const QImage b = load("MB", page);
    QStringList repeated;
    for (int i = 0; i < (kRowsB - 1) * kColumns; ++i) {
      QStringList from;
      for (int q = 0; q < kPages; ++q) {
        if (q == page) continue;
        const QImage o = load("MB", q);
        for (int j = 0; j < (kRowsB - 1) * kColumns; ++j)
          if (cellOf(b, i) == cellOf(o, j)) from << QStringLiteral("MB%1#%2").arg(q).arg(j);
      }
      if (!from.isEmpty()) repeated << QStringLiteral("%1=%2").arg(i).arg(from.join('='));
    }
    QVERIFY2(repeated.size() <= 6, qPrintable(QStringLiteral("MB%1 repeats %2 positions: %3")
                                                   .arg(page).arg(repeated.size()).arg(repeated.join(' '))));
  }

  void stamps_data() {
    QTest::addColumn<int>("page");
    for (int p = 0; p < kPages; ++p) QTest::addRow("MB%d", p) << p;
  }
  // Stamps sit on the key colour, and each has a drawing of its own that is
  // not cut through by the key: the pixels reachable from the border through
  // key colour are the background, any other key pixel would be a hole.
  void stamps() {
    QFETCH(int, page);
    const QImage b = load("MB", page);
    const QRgb key = rgb(kKeyColour);
    for (int index = 0; index < kColumns * kRowsB; ++index) {
      const int x0 = (index % kColumns) * kIcon, y0 = (index / kColumns) * kIcon;
      const bool toolButton = index / kColumns == kRowsB - 1 && index % kColumns >= 3;
      if (toolButton) {
        // buttons need not be transparent, but must not be blank
        QSet<QRgb> colours;
        for (int y = 0; y < kIcon; ++y)
          for (int x = 0; x < kIcon; ++x) colours.insert(b.pixel(x0 + x, y0 + y));
        QVERIFY2(colours.size() >= 3, qPrintable(QStringLiteral("tool %1").arg(index)));
        continue;
      }
      QCOMPARE(b.pixel(x0, y0), key);
      std::vector<char> outside(kIcon * kIcon, 0);
      std::vector<QPoint> todo;
      for (int i = 0; i < kIcon; ++i)
        for (QPoint q : {QPoint(i, 0), QPoint(i, kIcon - 1), QPoint(0, i), QPoint(kIcon - 1, i)})
          todo.push_back(q);
      while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        if (q.x() < 0 || q.y() < 0 || q.x() >= kIcon || q.y() >= kIcon) continue;
        char &o = outside[q.y() * kIcon + q.x()];
        if (o || b.pixel(x0 + q.x(), y0 + q.y()) != key) continue;
        o = 1;
        todo.insert(todo.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
      }
      int drawn = 0;
      for (int y = 0; y < kIcon; ++y)
        for (int x = 0; x < kIcon; ++x) {
          const bool isKey = b.pixel(x0 + x, y0 + y) == key;
          if (isKey && !outside[y * kIcon + x])
            QFAIL(qPrintable(QStringLiteral("MB%1 stamp %2: key-colour hole at (%3,%4)")
                                 .arg(page).arg(index).arg(x).arg(y)));
          drawn += !isKey;
        }
      QVERIFY2(drawn > 0, qPrintable(QStringLiteral("MB%1 stamp %2 is empty").arg(page).arg(index)));
    }
  }
};

QTEST_GUILESS_MAIN(TestSheets)
#include "test_sheets.moc"
