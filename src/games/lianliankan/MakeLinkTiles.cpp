// Writes the tile pictures of "动物图像" and "人物图像" (LUI_01_kk.png,
// LUI_02_kk.png) from the Noto Color Emoji font (fonts-noto-color-emoji):
//   lumadi-make-link-tiles <folder>
// The shipped ones live in assets/Images/LinkChess.
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "LinkPictures.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumadi-make-link-tiles <folder>\n");
    return 2;
  }
  if (!QFontDatabase::families().contains("Noto Color Emoji")) {
    std::fprintf(stderr, "the font Noto Color Emoji is not installed (fonts-noto-color-emoji)\n");
    return 1;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) return 1;
  for (int theme = 1; theme <= 2; ++theme)
    for (int kind = 1; kind <= 26; ++kind) {
      const QString name = QFileInfo(lumadi::link::LinkTileFile(theme, kind)).fileName();
      if (!lumadi::link::LinkEmojiTile(theme, kind).save(folder.filePath(name), "PNG")) return 1;
    }
  return 0;
}
