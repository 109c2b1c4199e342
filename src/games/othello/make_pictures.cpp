// Writes the pictures of the Othello scene into a folder:
//   lumadi-othello-pictures assets/Images/TwoColorChessData
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

#include "ReversiPictures.h"

int main(int argc, char** argv) {
  // The offscreen platform lets the pictures be drawn without a display; it must be set before the
  // QGuiApplication exists.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Exits with 2 on wrong arguments and 1 when the folder cannot be made or a picture cannot be
  // written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumadi-othello-pictures FOLDER\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(".")) return 1;
  for (const QString& name : lumadi::othello::ReversiPictureNames()) {
    QImageWriter writer(dir.filePath(name));
    // QImageWriter picks the format from each name's suffix; quality 90 matters for lossy formats.
    writer.setQuality(90);
    if (!writer.write(lumadi::othello::DrawReversiPicture(name))) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(writer.errorString()));
      return 1;
    }
  }
  return 0;
}
