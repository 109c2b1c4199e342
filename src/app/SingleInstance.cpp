#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString lockPath(const QString& name) {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath(name + ".lock");
}
}  // namespace

SingleInstance::SingleInstance(const QString& name) : lock_(lockPath(name)) {
  // A lock left by a crashed copy is stale (its process is gone) and is taken over.
  lock_.setStaleLockTime(0);
  first_ = lock_.tryLock(0);
}
