// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lock files made with O_EXCL, which holds on the local disk and on network shares alike. The
// lock names its holder (lock_holder.h). A lock left on this very computer (same host name,
// machine id and boot id, its process gone) is taken over at once; any other lock once it
// has not been renewed for the stale time: the holder renews it while it holds it. A takeover
// is done under a helper lock beside the lock, and only of the very lock judged stale.
//
// The stale time is counted by the lock file's time of change against this computer's clock,
// so the computers on one share must keep time (as NTP does).

#include <chrono>

#include "platform/desktop/lock_holder.h"
#include "platform/file_locks.h"

namespace pv {

struct LockTimes {
  // A write of a student's files takes well under a second, even on a slow network share.
  std::chrono::milliseconds staleAfter{20000};
  std::chrono::milliseconds renewEvery{5000};
};

class DesktopFileLocks : public FileLocks {
 public:
  explicit DesktopFileLocks(LockHolder self = ThisProgramRun(), LockTimes times = {});
  LockResult Take(const std::string& path, double timeoutSeconds) override;

 private:
  LockHolder self_;
  LockTimes times_;
};

}  // namespace pv
