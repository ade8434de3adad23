// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lock files with QLockFile: the holder's process, computer and program are written into
// the lock, so a lock of a program that is gone from this computer is taken over at once,
// and one from another computer once it is older than the stale time.

#include "platform/file_locks.h"

namespace pv {

class DesktopFileLocks : public FileLocks {
 public:
  LockResult Take(const std::string& path, double timeoutSeconds) override;
};

}  // namespace pv
