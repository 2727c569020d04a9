// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's picture as PNG icons for the desktop's icon theme:
// make_icons OUTDIR SIZE... writes OUTDIR/SIZExSIZE/apps/NAME.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "card_art/card_art.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTDIR NAME SIZE...\n", argv[0]);
    return 2;
  }
  // The picture is painted with fonts, which need a GUI application; no display is used.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    if (*end != '\0' || size < 1 || size > 1024) {
      std::fprintf(stderr, "make_icons: bad size '%s'\n", argv[i]);
      return 2;
    }
    QImage picture = vesk::PaintProgramPicture(static_cast<int>(size), 1);
    if (picture.isNull() || picture.width() != size || picture.height() != size) {
      std::fprintf(stderr, "make_icons: no %ldx%ld picture\n", size, size);
      return 1;
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
    const QString file = dir + "/" + name + ".png";
    if (!QDir().mkpath(dir) || !picture.save(file, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
