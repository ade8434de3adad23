// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student lists of the teacher's windows, read again from the data folder each time one
// shows: a student whose file was removed while the program ran (by another computer on a
// shared folder, or by hand) is not offered.

#include <string>
#include <vector>

namespace pv {

struct Context;

// The students, alphabetical; "teacher" is logged on when nobody is.
std::vector<std::string> ReadStudentList(Context& cx);

// False when the student's file has gone since the list was read.
bool StillAStudent(const Context& cx, const std::string& name);

}  // namespace pv
