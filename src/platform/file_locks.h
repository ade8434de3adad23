// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A lock that copies of the program take before they change the same files, whether they run
// on one computer or on several that share a folder: a lock file beside those files. A lock
// left by a copy that ended without releasing it (a crash, a power cut) is taken over: at once
// when that copy surely ran on this computer since it last started, otherwise once the lock has
// not been renewed for a stale time far longer than any write takes (its holder renews it
// while it holds it).

#include <memory>
#include <string>

namespace pv {

// Held until destroyed.
class HeldLock {
 public:
  virtual ~HeldLock() = default;
};

struct LockResult {
  std::unique_ptr<HeldLock> held;  // null when no lock service is in use
  std::string error;               // why the lock was not had; empty when it was
  bool inUse = false;              // not had because another copy of the program holds it
  bool Had() const { return error.empty(); }
};

class FileLocks {
 public:
  virtual ~FileLocks() = default;
  // Waits at most `timeoutSeconds` for the lock file `path`. While it takes over a stale lock
  // it may make one more file beside it: `path` followed by kLockHelperEnding.
  virtual LockResult Take(const std::string& path, double timeoutSeconds) = 0;
};

inline constexpr const char* kLockHelperEnding = ".rmlock";

}  // namespace pv
