// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/settings_files.h"

#include "platform/files.h"
#include "state/context.h"
#include "students/student_lock.h"
#include "students/student_settings.h"
#include "students/students.h"

namespace pv {

const char* const kRewrittenNote = "The file is written afresh when this student's options are saved.";

void TellFaultOnce(Context& cx, const std::string& path, const std::string& fault, const std::string& text) {
  if (!cx.settingsFile.reportedFaults.insert(path + "\n" + fault).second) return;
  if (cx.platform.dialogs) cx.platform.dialogs->ShowMessage(text, kProgramTitle);
}

void ForgetFaults(Context& cx, const std::string& path) {
  cx.settingsFile.faultyFiles.erase(path);
  auto& reported = cx.settingsFile.reportedFaults;
  for (auto it = reported.begin(); it != reported.end();) {
    it = it->rfind(path + "\n", 0) == 0 ? reported.erase(it) : std::next(it);
  }
}

void TellProblemsOnce(Context& cx, const std::string& path, const std::string& what,
                      const std::vector<SettingsProblem>& problems) {
  std::string message = "The " + what + " \"" + path + "\" has faults:\n";
  std::string faults;
  for (const SettingsProblem& problem : problems) {
    message += "\n- " + problem.fault + ": " + problem.used;
    faults += problem.fault + "\n";
  }
  TellFaultOnce(cx, path, faults, message + "\n\n" + kRewrittenNote);
}

std::string QuotedBeginning(const std::string& item) {
  constexpr std::size_t kShown = 20;
  std::string shown = item.size() <= kShown ? item : item.substr(0, kShown) + "...";
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return shown;
}

std::optional<std::string> ReadSmallSettingsFile(Files& files, const std::string& path, std::size_t largest,
                                                 const std::string& what, bool& exists, std::string& bytes) {
  const FileStatus read = files.Read(path, largest, exists, bytes);
  if (read.Ok()) return std::nullopt;
  switch (read.fault) {
    case FileFault::NotRegularFile: return "is not a regular file and is left alone";
    case FileFault::TooLarge: return "is larger than " + SizeText(largest) + ", the most a " + what + " may be, and is not read";
    case FileFault::Failed: break;
  }
  return "cannot be read (" + read.error + ")";
}

bool WriteSettingsFile(Context& cx, const std::optional<std::string>& path, const std::string& name,
                       const std::string& what, const std::string& bytes) {
  auto fail = [&](const std::string& where, const std::string& reason = "") {
    if (cx.platform.dialogs) {
      cx.platform.dialogs->ShowMessage("The " + what + " of \"" + TrimSpaces(name) + "\" could not be saved to \"" +
                                           where + "\"" + (reason.empty() ? "" : " (" + reason + ")") + ".",
                                       kProgramTitle);
    }
    return false;
  };
  if (!path) return fail(name);
  // Under the student's lock: another computer on a shared folder may be saving them too.
  const std::string student = TrimSpaces(name).empty() ? std::string(kTeacher) : TrimSpaces(name);
  const LockResult lock = LockStudent(cx, student);
  if (!lock.Had()) return fail(*path, lock.error);
  Files& files = *cx.platform.files;
  const std::string working = WorkingCopyPath(*path);
  FileStatus status = files.WriteDurably(working, bytes);
  if (status.Ok()) status = files.Replace(working, *path);
  if (!status.Ok()) {
    files.Remove(working);
    return fail(*path, status.error);
  }
  ForgetFaults(cx, *path);
  return true;
}

}  // namespace pv
