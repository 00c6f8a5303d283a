// Draws the icon sheets MA0..MA3 (map pieces) and MB0..MB3 (stamps and tools)
// as 24-bit BMP files, or a contact sheet of them for looking the set over.
//
//   kelvexa_sheetgen OUTDIR
//   kelvexa_sheetgen --contact SHEETDIR OUT.png   (and OUT.txt, the legend)
#include "Draw.h"

#include <QFile>
#include <QFont>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <cstdio>

using namespace sheetgen;

namespace {

bool save(const QImage &img, const QString &path) {
  // RGB888 is what makes Qt write 24 bits per pixel; RGB32 would give 32.
  if (!img.convertToFormat(QImage::Format_RGB888).save(path, "BMP")) {
    std::fprintf(stderr, "sheetgen: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

QImage sheetA(int page, bool &ok) {
  QImage img(kColumns * kIcon, kRowsA * kIcon, QImage::Format_RGB32);
  img.fill(pal::white);
  QPainter p(&img);
  p.fillRect(0, kBuiltInRowsA * kIcon, img.width(), img.height() - kBuiltInRowsA * kIcon,
             QColor::fromRgb(0xFF000000 | kEmptyIconColour));
  for (const Cell &c : Layout::get().cells()) {
    if (c.page != page) continue;
    QImage icon;
    if (c.isPiece()) icon = drawPiece(c);
    else if (c.spanW * c.spanH == 1) icon = drawArt(c.art);
    else if (QImage whole = drawBigArt(c.art, c.spanW, c.spanH); !whole.isNull())
      icon = whole.copy((c.part % c.spanW) * kIcon, (c.part / c.spanW) * kIcon, kIcon, kIcon);
    if (icon.isNull()) {
      std::fprintf(stderr, "sheetgen: no drawing called %.*s\n", int(c.art.size()), c.art.data());
      ok = false;
      continue;
    }
    p.drawImage((c.index % kColumns) * kIcon, (c.index / kColumns) * kIcon, icon);
  }
  return img;
}

// What each position of sheet A holds, by the catalog's names, so that a
// reviewer can hold every icon of the contact sheet against its name.
bool legend(const QString &path) {
  QString text;
  for (int page = 0; page < kPages; ++page) {
    std::vector<std::string> names(kBuiltInRowsA * kColumns, "(empty)");
    for (const Cell &c : Layout::get().cells())
      if (c.page == page) names[c.index] = describe(c);
    for (int i = 0; i < int(names.size()); ++i)
      text += QStringLiteral("MA%1 row %2 col %3  %4\n")
                  .arg(page).arg(i / kColumns, 2).arg(i % kColumns)
                  .arg(QString::fromStdString(names[i]));
    const auto stamps = stampNames(page);
    for (int i = 0; i < int(stamps.size()); ++i)
      text += QStringLiteral("MB%1 row %2 col %3  %4\n")
                  .arg(page).arg(i / kColumns, 2).arg(i % kColumns)
                  .arg(QString::fromStdString(stamps[i]));
  }
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) >= 0;
}

int contact(const QString &dir, const QString &out) {
  const int scale = 2, gap = 24, label = 40;
  QList<QImage> sheets;
  QStringList names;
  for (int page = 0; page < kPages; ++page)
    for (auto s : {"MA", "MB"}) {
      names << QStringLiteral("%1%2").arg(s).arg(page);
      sheets << QImage(dir + "/" + names.last() + ".bmp");
      if (sheets.last().isNull()) {
        std::fprintf(stderr, "sheetgen: cannot read %s\n", qPrintable(names.last()));
        return 1;
      }
    }
  const int colW = kColumns * kIcon * scale + gap;
  QImage img(gap + colW * int(sheets.size()), label + kRowsA * kIcon * scale + gap,
             QImage::Format_RGB32);
  img.fill(0xFF606068);
  QPainter p(&img);
  QFont f("IPAGothic");
  f.setPixelSize(24);
  p.setFont(f);
  p.setPen(Qt::white);
  for (int i = 0; i < sheets.size(); ++i) {
    const int x = gap + i * colW;
    p.drawText(x, label - 10, names[i]);
    p.drawImage(QRect(x, label, sheets[i].width() * scale, sheets[i].height() * scale), sheets[i]);
  }
  // a drawing over several cells is framed as one, so it is read as one
  p.setPen(QPen(QColor(0xFF, 0xC8, 0x00), 2));
  p.setBrush(Qt::NoBrush);
  for (const Cell &c : Layout::get().cells()) {
    if (c.spanW * c.spanH == 1 || c.part != 0) continue;
    const int x = gap + (2 * c.page) * colW + (c.index % kColumns) * kIcon * scale;
    const int y = label + (c.index / kColumns) * kIcon * scale;
    p.drawRect(x - 1, y - 1, c.spanW * kIcon * scale + 1, c.spanH * kIcon * scale + 1);
  }
  p.end();
  QString legendPath = out;
  legendPath.replace(QRegularExpression("\\.png$"), ".txt");
  if (!legend(legendPath)) {
    std::fprintf(stderr, "sheetgen: cannot write %s\n", qPrintable(legendPath));
    return 1;
  }
  return img.save(out) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 4 && args[1] == "--contact") return contact(args[2], args[3]);
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: kelvexa_sheetgen OUTDIR | --contact SHEETDIR OUT.png\n");
    return 2;
  }
  bool ok = true;
  for (int page = 0; page < kPages; ++page) {
    ok &= save(sheetA(page, ok), QStringLiteral("%1/MA%2.bmp").arg(args[1]).arg(page));
    ok &= save(drawStamps(page), QStringLiteral("%1/MB%2.bmp").arg(args[1]).arg(page));
  }
  return ok ? 0 : 1;
}
