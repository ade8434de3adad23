// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file reader over any bytes: every value it gives lies in its field's range, a
// file it finds clean is read back the same once written, and reading the file from the
// folder tells the teacher at most one message and keeps the values the text gives.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktop/desktop_files.h"
#include "state/context.h"
#include "students/student_settings.h"

namespace {

struct CountedDialogs : pv::Dialogs {
  int messages = 0;
  void ShowMessage(const std::string&, const std::string&) override { ++messages; }
  bool AskOkCancel(const std::string&, const std::string&) override { return false; }
};

bool InRange(const pv::StudentSettings& s) {
  auto within = [](long long v, long long low, long long high) { return v >= low && v <= high; };
  return s.AnimSpeed <= pv::kMaxAnimSpeed && within(s.NumIterations, 1, 9999) && within(s.MusicOn, 1, 2) &&
         within(s.LeftSwitchImage, 1, 9) && within(s.RightSwitchImage, 1, 9) && within(s.VisualPromptOn, 1, 2) &&
         within(s.VisualPromptInterval, 1, 25) && within(s.AudioPromptOn, 1, 2) && within(s.AudioPromptInterval, 1, 25);
}

// A folder of its own for the file, removed when the program ends.
struct Folder {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("pv-fuzz-settings-" + std::to_string(::getpid()));
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const pv::StudentSettings fallback = pv::FallbackSettings(pv::StudentSettings{});
  const pv::ParsedSettings parsed = pv::ParseStudentSettings(text, fallback);
  if (!InRange(parsed.values) || parsed.problems.size() > 9) std::abort();
  if (parsed.problems.empty()) {
    const pv::ParsedSettings again = pv::ParseStudentSettings(pv::FormatStudentSettings(parsed.values), fallback);
    if (!again.problems.empty() || !(again.values == parsed.values)) std::abort();
  }

  static Folder folder;
  std::ofstream(folder.path / "Ann.lgn", std::ios::binary | std::ios::trunc) << text;
  CountedDialogs dialogs;
  static pv::DesktopFiles files;
  pv::Context cx;
  cx.platform.dialogs = &dialogs;
  cx.platform.files = &files;
  cx.DataFolder = folder.path.string();
  pv::ReadStudentSettings(cx, "Ann");
  if (dialogs.messages != (parsed.problems.empty() ? 0 : 1)) std::abort();
  if (!(cx.settings == parsed.values)) std::abort();
  return 0;
}
