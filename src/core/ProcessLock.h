#pragma once
#include <filesystem>

namespace lumadi {

// A lock file held for as long as this process lives: an advisory lock
// (flock) on the file, which the system drops when the process ends however
// it ends. Whatever the file holds (nothing, a stale process id, junk) does
// not matter, so an empty or damaged lock never keeps the program from
// starting; a folder or other non-file in its place is cleared away. Two
// processes never hold the same lock at once.
class ProcessLock {
 public:
  explicit ProcessLock(std::filesystem::path file);
  ~ProcessLock();
  ProcessLock(const ProcessLock&) = delete;
  ProcessLock& operator=(const ProcessLock&) = delete;

  // True when this process now holds the lock (or already did).
  bool tryLock();
  bool isLocked() const { return fd_ >= 0; }
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  int fd_ = -1;
};

}  // namespace lumadi
