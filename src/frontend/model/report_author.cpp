// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/report_author.h"

#include <algorithm>
#include <vector>

#include "base/text_lines.h"
#include "base/translation.h"
#include "students/students.h"

namespace pv {

namespace {

constexpr const char* kTeacherLabel = "Teacher: ";
constexpr const char* kSchoolLabel = "School: ";

std::string AuthorPath(const std::string& dataFolder) {
  return StudentFilePath(dataFolder, kReportAuthorName, ".txt").value_or(kReportAuthorName + std::string(".txt"));
}

}  // namespace

std::string AuthorText(const std::string& typed) {
  std::string text;
  for (const char c : typed) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) text += c;
  }
  const auto blank = [](char c) { return c == ' '; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  if (text.size() > kLongestAuthorText) {
    std::size_t cut = kLongestAuthorText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 character
    text.resize(cut);
  }
  return text;
}

// Two short lines; only the first 4 KB are looked at.
constexpr std::size_t kLargestAuthorFile = 64 * 1024;

ReportAuthor ReadReportAuthor(Files& files, const std::string& dataFolder) {
  ReportAuthor author;
  bool exists = false;
  std::string bytes;
  if (!files.Read(AuthorPath(dataFolder), kLargestAuthorFile, exists, bytes).Ok() || !exists) return author;
  for (const std::string& line : SplitLines(bytes.substr(0, 4096))) {
    for (auto [label, field] : {std::pair{kTeacherLabel, &author.teacher}, std::pair{kSchoolLabel, &author.school}}) {
      if (line.rfind(label, 0) == 0) *field = AuthorText(line.substr(std::string_view(label).size()));
    }
  }
  return author;
}

bool WriteReportAuthor(Files& files, const std::string& dataFolder, const ReportAuthor& author) {
  const std::string path = AuthorPath(dataFolder);
  const std::string working = WorkingCopyPath(path);
  const std::string bytes = JoinCrlfLines({kTeacherLabel + AuthorText(author.teacher), kSchoolLabel + AuthorText(author.school)});
  if (files.WriteDurably(working, bytes).Ok() && files.Replace(working, path).Ok()) return true;
  files.Remove(working);
  return false;
}

std::string AuthorLine(const ReportAuthor& author) {
  if (author.Empty()) return {};
  if (author.teacher.empty()) return author.school;
  return author.school.empty() ? Fill(Translate("ProgressReport", "Teacher: %1"), {author.teacher})
                               : Fill(Translate("ProgressReport", "Teacher: %1, %2"), {author.teacher, author.school});
}

}  // namespace pv
