// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's files are changed under the student's lock, so that two computers on one
// shared data folder never write over each other's records: the other one waits.

#include <optional>
#include <string>

#include "platform/file_locks.h"

namespace pv {

struct Context;

// How long a change waits for another copy of the program to finish with the student's files.
inline constexpr double kStudentLockSeconds = 5;

// The student's lock file: the name, then ".lock". No value for a name that names no file.
std::optional<std::string> StudentLockPath(const std::string& dataFolder, const std::string& name);

// Takes the student's lock (had at once when the platform has no lock service). Not had, with
// the reason, when the name names no file or the lock stayed taken for `waitSeconds`.
LockResult LockStudent(const Context& cx, const std::string& name, double waitSeconds = kStudentLockSeconds);

}  // namespace pv
