#include "ProcessLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace lumadi {

ProcessLock::ProcessLock(std::filesystem::path file) : file_(std::move(file)) {}

ProcessLock::~ProcessLock() {
  // The file stays: removing it would let a copy that opened it just before
  // and one that creates it anew both hold "the" lock.
  if (fd_ >= 0) ::close(fd_);
}

bool ProcessLock::tryLock() {
  if (fd_ >= 0) return true;
  std::error_code ec;
  auto status = std::filesystem::symlink_status(file_, ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    std::filesystem::remove_all(file_, ec);  // a folder, link or socket where the lock belongs
  int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  // For people looking at the file: the holder's process id.
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
    // the content is informational only
  }
  fd_ = fd;
  return true;
}

}  // namespace lumadi
