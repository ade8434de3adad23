// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/students.h"

#include <algorithm>

#include "base/path_names.h"
#include "base/translation.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "state/context.h"
#include "students/settings_files.h"

namespace pv {

const std::string* ListControl::Selected() const {
  if (selected < 0 || selected >= static_cast<int>(items.size())) return nullptr;
  return &items[selected];
}

void ListControl::Select(const std::string& text) {
  const auto it = std::find(items.begin(), items.end(), text);
  selected = it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

namespace {

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool AllowedInName(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '\'' || c == '_';
}

}  // namespace

StudentList ScanStudentFiles(const Context& cx) {
  StudentList list;
  const std::string folder = cx.DataFolder.empty() ? "." : cx.DataFolder;
  const std::size_t longest = LongestStudentName(cx);
  // A folder that cannot be read holds no students.
  std::vector<FolderEntry> entries;
  cx.platform.files->List(folder, entries);
  for (const FolderEntry& entry : entries) {
    const std::string& file = entry.name;
    if (file.size() <= 4 || file.compare(file.size() - 4, 4, ".lgn") != 0) continue;
    std::string name = file.substr(0, file.size() - 4);
    const std::string path = JoinPath(folder, file);
    if (entry.kind != FileKind::Regular) {
      list.unusable.push_back({path, "not a regular file", NotRegularFileText(path) + "."});
      continue;
    }
    std::optional<std::string> problem = StudentNameProblem(name);
    if (!problem && name.size() > longest) {
      problem = Fill(Translate("MainMenu", "A valid entry can be at most %1 characters long"), {std::to_string(longest)});
    }
    if (problem) {
      list.unusable.push_back({path, *problem,
                               Fill(Translate("Students",
                                              "\"%1\" cannot be used as a student's file: a student cannot be added under "
                                              "its name (%2). It is left as it is."),
                                    {QuotedBeginning(file), *problem})});
      continue;
    }
    list.names.push_back(std::move(name));
  }
  std::sort(list.names.begin(), list.names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
  return list;
}

std::vector<std::string> ListStudentNames(const Context& cx) { return ScanStudentFiles(cx).names; }

std::optional<std::string> StudentNameProblem(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return Translate("MainMenu", "An entry is required");
  if (text.front() == ' ') return Translate("MainMenu", "A valid entry cannot start with a space");
  if (text.back() == ' ') return Translate("MainMenu", "A valid entry cannot end with a space");
  for (unsigned char c : text) {
    if (!AllowedInName(c)) {
      return Translate("MainMenu", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores");
    }
  }
  return std::nullopt;
}

std::string WorkingCopyPath(const std::string& path) { return path + ".new"; }

std::size_t LongestStudentName(const Context& cx) {
  const std::size_t longestFile = cx.platform.files->LongestName(cx.DataFolder);
  // A student's files are its name and an extension (.lgn, .sta, .csv, .tmp, .tcv,
  // .switches, .presses.csv, and .lock with the lock's own helper); the longest of them is
  // the working copy of the switch file.
  const std::size_t longestEnding =
      std::max(WorkingCopyPath(".switches").size(), std::string(".lock").size() + std::string(kLockHelperEnding).size());
  return longestFile > longestEnding ? longestFile - longestEnding : 0;
}

bool StudentFileExists(const Context& cx, const std::string& name, const std::string& extension) {
  return SomethingStandsAt(cx, StudentFilePath(cx.DataFolder, name, extension));
}

bool SomethingStandsAt(const Context& cx, const std::optional<std::string>& path) {
  return path && StandsThere(cx.platform.files->Kind(*path, Links::NotFollowed));
}

}  // namespace pv
