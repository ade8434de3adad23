// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/settings_files.h"

#include "base/translation.h"
#include "platform/files.h"
#include "state/context.h"
#include "students/student_lock.h"
#include "students/student_settings.h"
#include "students/students.h"

namespace pv {

const char* const kRewrittenNote = PV_TEXT("Students", "The file is written afresh when this student's options are saved.");

void TellFaultOnce(Context& cx, const std::string& path, const std::string& fault, const std::string& text) {
  if (!cx.settingsFile.reportedFaults.insert(path + "\n" + fault).second) return;
  cx.platform.dialogs->ShowMessage(text, kProgramTitle);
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
  std::string message = Fill(Translate("Students", "The %1 \"%2\" has faults:\n"), {Translate("Students", what.c_str()), path});
  std::string faults;
  for (const SettingsProblem& problem : problems) {
    message += Fill(Translate("Students", "\n- %1: %2"), {problem.fault, problem.used});
    faults += problem.fault + "\n";
  }
  TellFaultOnce(cx, path, faults, message + "\n\n" + Translate("Students", kRewrittenNote));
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
    case FileFault::NotRegularFile: return Translate("Students", "is not a regular file and is left alone");
    case FileFault::TooLarge:
      return Fill(Translate("Students", "is larger than %1, the most a %2 may be, and is not read"),
                  {SizeText(largest), Translate("Students", what.c_str())});
    case FileFault::Failed: break;
  }
  return Fill(Translate("Students", "cannot be read (%1)"), {read.error});
}

bool WriteSettingsFile(Context& cx, const std::optional<std::string>& path, const std::string& name,
                       const std::string& what, const std::string& bytes) {
  auto fail = [&](const std::string& where, const std::string& reason = "") {
    const std::string student = TrimSpaces(name), shown = Translate("Students", what.c_str());
    cx.platform.dialogs->ShowMessage(
        reason.empty() ? Fill(Translate("Students", "The %1 of \"%2\" could not be saved to \"%3\"."), {shown, student, where})
                       : Fill(Translate("Students", "The %1 of \"%2\" could not be saved to \"%3\" (%4)."),
                              {shown, student, where, reason}),
        kProgramTitle);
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
