// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_file_locks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "base/file_operations.h"

namespace pv {

namespace {

using namespace std::chrono_literals;

// Short polls: a lock that is released while we sleep is taken soon.
constexpr auto kPoll = 20ms;
// A lock file is a few short lines; what is larger names no holder.
constexpr std::size_t kLargestLock = 4096;

bool WriteWhole(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the file anew with the bytes; 0, or why it could not. Not synced: a lock lost in a
// power cut is a lock that no one holds.
int MakeExclusively(const std::string& path, const std::string& bytes) {
  const int fd = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (fd < 0) return errno;
  int error = 0;
  if (!WriteWhole(fd, bytes)) error = errno ? errno : EIO;
  if (::close(fd) != 0 && !error) error = errno;
  if (error) ::unlink(path.c_str());
  return error;
}

std::string CannotMake(const std::string& path, int error) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const std::string cannot = "the lock file " + path + " cannot be made: ";
  switch (error) {
    case ENOSPC:
    case EDQUOT: return cannot + "no space is left on the disk";
    case EACCES:
    case EPERM:
    case EROFS: return cannot + "permission denied";
    case ENOENT:
    case ENOTDIR: return cannot + "the folder " + folder + " is not there";
    default: return cannot + std::strerror(error);
  }
}

// A lock file as found: what it says and when it was last changed.
struct Seen {
  bool there = false;
  bool regular = true;
  std::string bytes;  // empty when it could not be read (too large, vanished)
  timespec changed{};
};

bool operator==(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

Seen Look(const std::string& path) {
  Seen seen;
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return seen;
  seen.there = true;
  seen.regular = S_ISREG(status.st_mode);
  seen.changed = status.st_mtim;
  if (!seen.regular) return seen;
  // A FIFO put at the name meanwhile is not waited on, nor is a huge file read.
  bool exists = false;
  if (!posix::Read(path, kLargestLock, exists, seen.bytes).Ok()) seen.bytes.clear();
  return seen;
}

// How long ago the file was changed, either way: a time in the future (another computer's
// clock ahead) counts as much as one in the past, so that no lock is kept for ever.
std::chrono::milliseconds SinceChanged(const timespec& changed) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const auto ns = std::chrono::seconds(now.tv_sec - changed.tv_sec) + std::chrono::nanoseconds(now.tv_nsec - changed.tv_nsec);
  return std::chrono::duration_cast<std::chrono::milliseconds>(ns < 0ns ? -ns : ns);
}

std::string HolderText(const Seen& seen) {
  const std::optional<LockHolder> holder = ParseLockFile(seen.bytes);
  if (!holder || holder->host.empty()) return "another copy of the program";
  return "another copy of the program on the computer \"" + holder->host + "\"";
}

// Held while the object lives: renews the lock file's time every `renewEvery` for as long as
// it holds the bytes of this lock, and removes it at the end unless another has taken it over.
class RenewedLock : public HeldLock {
 public:
  RenewedLock(std::string path, std::string bytes, std::chrono::milliseconds renewEvery)
      : path_(std::move(path)), bytes_(std::move(bytes)), renewer_([this, renewEvery] { RenewEvery(renewEvery); }) {}

  ~RenewedLock() override {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      ending_ = true;
    }
    wake_.notify_all();
    renewer_.join();
    if (StillOurs()) ::unlink(path_.c_str());
  }

 private:
  bool StillOurs() const {
    const Seen seen = Look(path_);
    return seen.there && seen.regular && seen.bytes == bytes_;
  }

  void RenewEvery(std::chrono::milliseconds every) {
    std::unique_lock<std::mutex> guard(mutex_);
    while (!wake_.wait_for(guard, every, [this] { return ending_; })) {
      if (!Renew()) return;
    }
  }

  // False once the lock is no longer this one's (taken over as stale by another).
  bool Renew() const {
    const int fd = OpenRetrying(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    std::string bytes(bytes_.size() + 1, '\0');
    const ssize_t n = ::read(fd, bytes.data(), bytes.size());
    const bool ours = n == static_cast<ssize_t>(bytes_.size()) && bytes.compare(0, bytes_.size(), bytes_) == 0;
    if (ours) ::futimens(fd, nullptr);
    ::close(fd);
    return ours;
  }

  const std::string path_;
  const std::string bytes_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool ending_ = false;
  std::thread renewer_;  // last: starts once the rest is made
};

}  // namespace

DesktopFileLocks::DesktopFileLocks(LockHolder self, LockTimes times) : self_(std::move(self)), times_(times) {}

LockResult DesktopFileLocks::Take(const std::string& path, double timeoutSeconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, timeoutSeconds)));
  const std::string bytes = FormatLockFile(self_);
  const std::string helper = path + kLockHelperEnding;
  for (;;) {
    const int error = MakeExclusively(path, bytes);
    if (error == 0) return {std::make_unique<RenewedLock>(path, bytes, times_.renewEvery), ""};
    if (error != EEXIST) return {nullptr, CannotMake(path, error)};

    const Seen seen = Look(path);
    if (!seen.there) continue;  // released meanwhile
    // Only a regular file is a lock: a FIFO, a device or a link there is left alone.
    if (!seen.regular) return {nullptr, "the lock file " + NotRegularFileText(path)};
    const std::optional<LockHolder> holder = ParseLockFile(seen.bytes);
    const bool stale = (holder && LeftOnThisComputer(*holder, self_)) || SinceChanged(seen.changed) > times_.staleAfter;
    // The one that makes the helper takes over, if the lock is still the one judged stale.
    if (stale && MakeExclusively(helper, bytes) == 0) {
      const Seen again = Look(path);
      if (again.there && again.regular && again.bytes == seen.bytes && again.changed == seen.changed) ::unlink(path.c_str());
      ::unlink(helper.c_str());
      continue;
    }
    // A helper left by a copy that ended in the midst of a takeover.
    if (stale) {
      const Seen left = Look(helper);
      if (left.there && SinceChanged(left.changed) > times_.staleAfter) ::unlink(helper.c_str());
    }
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      return {nullptr,
              "the files were still in use by " + HolderText(seen) + " after " +
                  std::to_string(static_cast<int>(timeoutSeconds + 0.5)) + " seconds",
              true};
    }
    std::this_thread::sleep_for(std::min<Clock::duration>(kPoll, deadline - now));
  }
}

}  // namespace pv
