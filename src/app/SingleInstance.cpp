/*
 * Puts the lock file in the runtime folder, or in the temp folder when there is none, and tries
 * the lock once on construction.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace {
std::filesystem::path lockPath(const QString& name) {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath(name + ".lock").toStdString();
}
}  // namespace

SingleInstance::SingleInstance(const QString& name) : lock_(lockPath(name)) { first_ = lock_.tryLock(); }
