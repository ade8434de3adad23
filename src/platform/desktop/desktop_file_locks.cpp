// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_file_locks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLockFile>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "base/file_operations.h"

namespace pv {

namespace {

using namespace std::chrono_literals;

// A write of a student's files takes well under a second, even on a slow network share.
constexpr auto kStaleAfter = 20s;
// Short polls, not Qt's growing waits: a lock that is released while we sleep is taken soon.
constexpr auto kPoll = 20ms;

class QtHeldLock : public HeldLock {
 public:
  explicit QtHeldLock(std::unique_ptr<QLockFile> lock) : lock_(std::move(lock)) {}

 private:
  std::unique_ptr<QLockFile> lock_;  // unlocks when destroyed
};

std::string Holder(const QLockFile& lock) {
  qint64 pid = 0;
  QString host, program;
  if (!lock.getLockInfo(&pid, &host, &program)) return "another copy of the program";
  return "another copy of the program on the computer \"" + host.toStdString() + "\"";
}

// QLockFile reads what stands at the name to learn who holds the lock: a FIFO there would
// stop it for good, a link to a device make it read without end. Only a regular file is a lock.
std::optional<std::string> NotALock(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return std::nullopt;
  return "the lock file " + NotRegularFileText(path);
}

// QLockFile does not say why it could not make the lock file; a file made beside it does.
std::string WhyNoLockFile(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const std::string cannot = "the lock file " + path + " cannot be made: ";
  struct stat status {};
  if (!folder.empty() && ::stat(folder.c_str(), &status) != 0 && errno == ENOENT) {
    return cannot + "the folder " + folder + " is not there";
  }
  const std::string probe = path + ".new";
  int error = 0;
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno;
  } else {
    // As much as the lock holds: a full disk takes the file but not its bytes.
    const char bytes[256] = {};
    if (::write(fd, bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes) || ::fsync(fd) != 0) error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
  }
  switch (error) {
    case 0: return cannot + "the system gave no reason";
    case ENOSPC:
    case EDQUOT: return cannot + "no space is left on the disk";
    case EACCES:
    case EPERM:
    case EROFS: return cannot + "permission denied";
    case ENOENT: return cannot + "the folder " + folder + " is not there";
    default: return cannot + std::strerror(error);
  }
}

}  // namespace

LockResult DesktopFileLocks::Take(const std::string& path, double timeoutSeconds) {
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(path));
  lock->setStaleLockTime(kStaleAfter);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, timeoutSeconds)));
  for (;;) {
    if (const std::optional<std::string> planted = NotALock(path)) return {nullptr, *planted};
    if (lock->tryLock(0ms)) return {std::make_unique<QtHeldLock>(std::move(lock)), ""};
    switch (lock->error()) {
      case QLockFile::LockFailedError: break;
      case QLockFile::PermissionError: return {nullptr, "the lock file " + path + " cannot be made: permission denied"};
      default: return {nullptr, WhyNoLockFile(path)};
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      return {nullptr, "the files were still in use by " + Holder(*lock) + " after " +
                           std::to_string(static_cast<int>(timeoutSeconds + 0.5)) + " seconds"};
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(kPoll, deadline - now));
  }
}

}  // namespace pv
