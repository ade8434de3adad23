// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who made a progress report: the teacher's name and the school, typed once in the progress
// window and kept in the data folder (report_author.txt, two lines "Teacher: ..." and
// "School: ..."), for every printed report after.

#include <string>

#include "platform/files.h"

namespace pv {

struct ReportAuthor {
  std::string teacher, school;
  bool Empty() const { return teacher.empty() && school.empty(); }
  friend bool operator==(const ReportAuthor&, const ReportAuthor&) = default;
};

// Named like a student's file of a student no one is: no student's file ends in ".txt".
inline constexpr const char* kReportAuthorName = "report_author";
inline constexpr std::size_t kLongestAuthorText = 100;

// A text as kept: blanks at the ends and control characters gone, at most the longest length.
std::string AuthorText(const std::string& typed);

// Nothing when the file is missing or cannot be read.
ReportAuthor ReadReportAuthor(Files& files, const std::string& dataFolder);
// Writes the file beside itself first, then in its place; false when it could not be saved.
bool WriteReportAuthor(Files& files, const std::string& dataFolder, const ReportAuthor& author);

// "Teacher: Mrs Ames, Hill School", or an empty text.
std::string AuthorLine(const ReportAuthor& author);

}  // namespace pv
