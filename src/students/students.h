// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The students known to the program: the ".lgn" files of the data folder.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "state/logged_on_student.h"
#include "state/student_file_path.h"

namespace pv {

struct Context;

// A list box of names with at most one selected entry (-1 = none).
struct ListControl {
  std::vector<std::string> items;
  int selected = -1;

  const std::string* Selected() const;
  // Selects the entry equal to `text`; none when there is no such entry.
  void Select(const std::string& text);
};

// A "*.lgn" entry of the data folder that is not taken for a student: made outside the
// program, under a name that the program would not give a student, or not a regular file.
struct UnusableStudentFile {
  std::string path;
  std::string fault;    // what is wrong, without the file's name
  std::string message;  // the teacher's message, naming the file
};

struct StudentList {
  std::vector<std::string> names;  // alphabetical
  std::vector<UnusableStudentFile> unusable;
};

// The students, from the "*.lgn" files of the data folder: those that are regular files
// under a name that a new student could be given (StudentNameProblem, LongestStudentName).
StudentList ScanStudentFiles(const Context& cx);
std::vector<std::string> ListStudentNames(const Context& cx);

// The message for a name that may not become a student, or none when it may. The rules
// also keep every name a plain file name (no separators, dots or control characters).
std::optional<std::string> StudentNameProblem(const std::string& text);

// Where a new version of a student's file is written before it takes the file's place.
std::string WorkingCopyPath(const std::string& path);

// The longest name a new student may have: every file named after it, working copies
// included, must fit the limit of the data folder's file system on a file name.
std::size_t LongestStudentName(const Context& cx);

// False for a file that no student's name can give (see StudentFilePath).
bool StudentFileExists(const Context& cx, const std::string& name, const std::string& extension);
// True when something stands at the path, a link included: it is not followed.
bool SomethingStandsAt(const Context& cx, const std::optional<std::string>& path);

}  // namespace pv
