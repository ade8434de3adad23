// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/media_folder.h"

#include "base/translation.h"

namespace pv {

std::string MediaFolderNotEnteredText(const std::string& folder, const std::string& reason) {
  return Fill(Translate("MainMenu", "The program folder \"%1\" could not be opened (%2). Pictures and sounds may be missing."),
              {folder, reason});
}

void EnterMediaFolder(Context& cx) {
  if (cx.MediaFolder.empty()) return;
  const FileStatus entered = cx.platform.files->EnterFolder(cx.MediaFolder);
  if (entered.Ok()) return;
  const std::string reason = entered.reason.empty() ? entered.error : entered.reason;
  // Once a session for each folder and reason, like the faults of the students' files.
  if (!cx.settingsFile.reportedFaults.insert(cx.MediaFolder + "\n" + reason).second) return;
  cx.platform.log->Write(LogLevel::Error, "the program folder \"" + cx.MediaFolder +
                                              "\" could not be made the working folder (" + reason + ").");
  cx.platform.dialogs->ShowMessage(MediaFolderNotEnteredText(cx.MediaFolder, reason), kProgramTitle);
}

}  // namespace pv
