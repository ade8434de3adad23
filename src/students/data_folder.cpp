// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/data_folder.h"

#include <unistd.h>

#include "base/path_names.h"
#include "base/translation.h"
#include "platform/files.h"
#include "state/context.h"
#include "students/student_lock.h"
#include "students/student_settings.h"
#include "students/students.h"

namespace pv {

namespace {

constexpr const char* kFolderName = "parvendal";

std::string DefaultDataFolder(const FolderFacts& facts) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base directory rules say.
  if (!facts.xdgDataHome.empty() && IsAbsolutePath(facts.xdgDataHome)) return JoinPath(facts.xdgDataHome, kFolderName);
  if (facts.home.empty()) return {};
  return JoinPath(JoinPath(JoinPath(facts.home, ".local"), "share"), kFolderName);
}

void Tell(Context& cx, const std::string& text) {
  cx.platform.dialogs->ShowMessage(text, kProgramTitle);
}

// `origin`: who named the folder, when it was not the default.
std::string CannotBeUsed(const std::string& folder, const std::string& problem, const std::string& origin = "") {
  if (origin.empty()) return Fill(Translate("DataFolder", "The data folder \"%1\" cannot be used: %2"), {folder, problem});
  return Fill(Translate("DataFolder", "The data folder \"%1\" (%2) cannot be used: %3"), {folder, origin, problem});
}


std::string CannotMake(const std::string& path, const std::string& why) {
  return Fill(Translate("DataFolder", "The settings file \"%1\" cannot be made: %2."), {path, why});
}

// While another computer holds the default student's lock, the teacher chooses: wait for it
// once more, or go on without the settings file.
bool WaitAgain(Context& cx, const std::string& target, const LockResult& lock) {
  if (!lock.inUse || !cx.platform.dialogs) return false;
  return cx.platform.dialogs->AskOkCancel(
      Fill(Translate("DataFolder",
                     "Another computer is using the files of the student \"%1\" in the data folder \"%2\": %3.\n\n"
                     "Click OK to wait for it once more, or Cancel to go on without saving: the program then starts with "
                     "the delivered settings, and the settings file \"%4\" is made when the teacher's options are saved."),
           {kTeacher, cx.DataFolder, lock.error, target}),
      kProgramTitle);
}

// The default student's settings as delivered, for a data folder that has none yet. When they
// cannot be put there, the teacher is told why (or chose to go on without them) once, and the
// program goes on with the delivered settings in memory only.
void CopyDefaultStudent(Context& cx) {
  if (cx.MediaFolder == cx.DataFolder) return;
  const std::optional<std::string> target = StudentSettingsPath(cx.DataFolder, kTeacher);
  // Anything at the name, a link included, whatever it points to: in a data folder that others
  // can write to, what stands there is left to the reader, which tells what is wrong with it.
  if (!target || SomethingStandsAt(cx, *target)) return;
  // Another computer starting on the same new shared folder may have put it there meanwhile.
  LockResult lock = LockStudent(cx, kTeacher);
  while (!lock.Had() && WaitAgain(cx, *target, lock)) lock = LockStudent(cx, kTeacher);
  if (!lock.Had()) {
    if (!lock.inUse) Tell(cx, CannotMake(*target, lock.error));
    SettingsFileNotMade(cx, *target);
    return;
  }
  if (SomethingStandsAt(cx, *target)) return;
  Files& files = *cx.platform.files;
  bool exists = false;
  std::string bytes;
  if (!files.Read(JoinPath(cx.MediaFolder, std::string(kTeacher) + ".lgn"), kLargestSettingsFile, exists, bytes).Ok() ||
      !exists) {
    return;  // the settings reader tells the teacher about the missing file
  }
  const std::string working = WorkingCopyPath(*target);
  FileStatus copied = files.WriteDurably(working, bytes);
  if (copied.Ok()) copied = files.Replace(working, *target);
  if (!copied.Ok()) {
    files.Remove(working);
    Tell(cx, CannotMake(*target, copied.error));
    SettingsFileNotMade(cx, *target);
  }
}

}  // namespace

FolderChoice ChooseFolders(Files& files, const FolderFacts& facts) {
  FolderChoice choice;
  const struct {
    const std::string& folder;
    DataFolderOrigin origin;
  } choosers[] = {
      {facts.optionDataFolder, DataFolderOrigin::Option},
      {facts.environmentDataFolder, DataFolderOrigin::Environment},
      {facts.system.settings.dataFolder, DataFolderOrigin::SystemSettings},
  };
  for (const auto& c : choosers) {
    if (c.folder.empty()) continue;
    // A folder named relative to where the program was started from.
    choice.chosenData = AbsolutePath(c.folder);
    choice.chosenBy = c.origin;
    break;
  }
  choice.systemSettingsPath = facts.system.path;
  choice.systemSettingsProblem = facts.system.problem;
  const std::string& beside = facts.executableFolder;
  if (files.Kind(JoinPath(beside, std::string(kTeacher) + ".lgn"), Links::Followed) == FileKind::Regular &&
      !DataFolderProblem(files, beside)) {
    choice.media = choice.defaultData = beside;
    return choice;
  }
  choice.media = NormalPath(JoinPath(JoinPath(FolderOf(beside), "share"), kFolderName));
  choice.defaultData = DefaultDataFolder(facts);
  choice.defaultIsMade = true;
  return choice;
}

std::optional<std::string> DataFolderProblem(Files& files, const std::string& folder) {
  const FileKind kind = files.Kind(folder, Links::Followed);
  if (!StandsThere(kind)) return Translate("DataFolder", "it does not exist.");
  if (kind != FileKind::Folder) return Translate("DataFolder", "it is not a folder.");
  // Permissions alone do not tell (a network share, a read-only disk): a file is made.
  const std::string probe = JoinPath(folder, ".parvendal-write-test-" + std::to_string(getpid()));
  const FileStatus written = files.WriteDurably(probe, "");
  files.Remove(probe);
  if (!written.Ok()) return Fill(Translate("DataFolder", "no file can be written in it (%1)."), {written.error});
  return std::nullopt;
}

std::string DataFolderOriginText(DataFolderOrigin origin, const std::string& systemSettingsPath) {
  switch (origin) {
    case DataFolderOrigin::Option: return Translate("DataFolder", "named by the option --data-folder");
    case DataFolderOrigin::Environment: return Translate("DataFolder", "named by the environment variable PARVENDAL_DATA");
    case DataFolderOrigin::SystemSettings: return Fill(Translate("DataFolder", "named in %1"), {systemSettingsPath});
    case DataFolderOrigin::Default: break;
  }
  return Translate("DataFolder", "the default data folder");
}

bool UseFolders(Context& cx, const FolderChoice& choice) {
  if (!choice.systemSettingsProblem.empty()) Tell(cx, choice.systemSettingsProblem);
  cx.MediaFolder = choice.media;
  const bool chosen = !choice.chosenData.empty() && choice.chosenData != choice.defaultData;
  cx.DataFolder = chosen ? choice.chosenData : choice.defaultData;
  cx.DataFolderOrigin = DataFolderOriginText(chosen ? choice.chosenBy : DataFolderOrigin::Default, choice.systemSettingsPath);
  std::optional<std::string> problem;
  if (chosen) {
    problem = DataFolderProblem(*cx.platform.files, choice.chosenData);
    if (!problem) {
      CopyDefaultStudent(cx);
      return true;
    }
    const std::string cannot = CannotBeUsed(choice.chosenData, *problem, cx.DataFolderOrigin);
    if (choice.defaultData.empty()) {
      Tell(cx, cannot + Translate("DataFolder", "\n\nThe program ends."));
      return false;
    }
    const std::string offer =
        cannot + Fill(Translate("DataFolder", "\n\nClick OK to use the default data folder \"%1\" instead, or Cancel to end "
                                              "the program."),
                      {choice.defaultData});
    if (!cx.platform.dialogs->AskOkCancel(offer, kProgramTitle)) return false;
    cx.DataFolder = choice.defaultData;
    cx.DataFolderOrigin = DataFolderOriginText(DataFolderOrigin::Default, choice.systemSettingsPath);
  }
  if (cx.DataFolder.empty()) {
    Tell(cx, Translate("DataFolder", "There is no default data folder: neither XDG_DATA_HOME nor HOME is set.\n\nThe program ends."));
    return false;
  }
  if (choice.defaultIsMade) {
    // A folder that could not be made is told as one that cannot be used, below.
    cx.platform.files->MakeFolders(cx.DataFolder);
  }
  problem = DataFolderProblem(*cx.platform.files, cx.DataFolder);
  if (problem) {
    Tell(cx, CannotBeUsed(cx.DataFolder, *problem) + Translate("DataFolder", "\n\nThe program ends."));
    return false;
  }
  CopyDefaultStudent(cx);
  return true;
}

}  // namespace pv
