// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_file_locks.h"

#include <QLockFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <thread>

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

}  // namespace

LockResult DesktopFileLocks::Take(const std::string& path, double timeoutSeconds) {
  auto lock = std::make_unique<QLockFile>(QString::fromStdString(path));
  lock->setStaleLockTime(kStaleAfter);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, timeoutSeconds)));
  for (;;) {
    if (lock->tryLock(0ms)) return {std::make_unique<QtHeldLock>(std::move(lock)), ""};
    switch (lock->error()) {
      case QLockFile::LockFailedError: break;
      case QLockFile::PermissionError: return {nullptr, "the lock file " + path + " cannot be made: permission denied"};
      default: return {nullptr, "the lock file " + path + " cannot be made"};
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
