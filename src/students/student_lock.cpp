// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/student_lock.h"

#include "state/context.h"
#include "students/students.h"

namespace pv {

std::optional<std::string> StudentLockPath(const std::string& dataFolder, const std::string& name) {
  return StudentFilePath(dataFolder, name, ".lock");
}

LockResult LockStudent(const Context& cx, const std::string& name, double waitSeconds) {
  const std::optional<std::string> path = StudentLockPath(cx.DataFolder, name);
  if (!path) return {nullptr, "the name cannot be used as a file name"};
  return cx.platform.locks->Take(*path, waitSeconds);
}

}  // namespace pv
