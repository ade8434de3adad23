// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who holds a lock: what a lock file says about the copy of the program that made it. Lines
// of text: the process, the program, the host name, the machine id, this boot's id and a
// random token of the program's run (the first five as Qt's lock files have them, so that
// older copies of the program on a shared folder read them as before).
//
// Computers made from one disk image often share their host name and machine id; the boot id
// is made anew by the kernel at every start, so only a lock with all three of this computer's,
// made by a process that is gone, was surely left by this computer.

#include <optional>
#include <string>

namespace pv {

struct LockHolder {
  long long pid = 0;
  std::string program;
  std::string host;
  std::string machineId;
  std::string bootId;
  std::string token;  // empty in a lock of an older copy of the program
};

std::string FormatLockFile(const LockHolder& holder);
// None when the bytes do not name a holder (a lock being written, or not a lock at all).
std::optional<LockHolder> ParseLockFile(const std::string& bytes);

// This run of the program on this computer, with a new random token.
LockHolder ThisProgramRun();

bool ProcessIsRunning(long long pid);

// True when `holder` ran on the computer of `self`, in its present boot, and its process is
// gone: its lock may be taken over at once.
bool LeftOnThisComputer(const LockHolder& holder, const LockHolder& self, bool (*isRunning)(long long) = ProcessIsRunning);

}  // namespace pv
