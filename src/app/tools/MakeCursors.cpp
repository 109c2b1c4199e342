// Writes the scratch paper's cursor pictures: lumadi-make-cursors <folder>
// (the shipped ones live in assets/Images/Mouse).
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "ToolCursors.h"
#include "UntMyDataModule.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: lumadi-make-cursors <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) return 1;
  for (int n = 1; n <= 4; ++n) {
    const QString name = QString::fromStdString(std::string(lumadi::CursorFileName(n)));
    if (!ToolCursors::paint(n).save(folder.filePath(name), "PNG")) return 1;
  }
  return 0;
}
