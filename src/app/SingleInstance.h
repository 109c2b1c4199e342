#pragma once
#include <QString>

#include "ProcessLock.h"

// Holds the lock "REZURAZEVED_ODO" in the runtime folder for the whole run.
// A second copy cannot take it and ends silently. A lock file that no live
// copy holds (left by a crash, emptied, damaged) is taken over.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& name = QStringLiteral("REZURAZEVED_ODO"));
  bool isFirst() const { return first_; }

 private:
  lumadi::ProcessLock lock_;
  bool first_ = false;
};
