#pragma once
#include <QLockFile>
#include <QString>

// Holds the lock "REZURAZEVED_ODO" in the runtime folder for the whole run.
// A second copy cannot take it and ends silently.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& name = QStringLiteral("REZURAZEVED_ODO"));
  bool isFirst() const { return first_; }

 private:
  QLockFile lock_;
  bool first_ = false;
};
