// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/student_lists.h"

#include "state/context.h"
#include "students/students.h"

namespace pv {

std::vector<std::string> ReadStudentList(Context& cx) {
  if (cx.CurrentStudent.empty()) cx.CurrentStudent = kTeacher;
  return ListStudentNames(cx);
}

bool StillAStudent(const Context& cx, const std::string& name) { return StudentFileExists(cx, name, ".lgn"); }

}  // namespace pv
