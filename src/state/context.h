// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything an activity works with: the platform services and the program-wide state.
// One Context lives for the whole program; routines receive it by reference.

#include <string>

#include "platform/platform.h"
#include "state/activity_window.h"
#include "state/engine_state.h"
#include "state/logged_on_student.h"
#include "state/presentation_profile.h"
#include "state/run_state.h"
#include "state/selection_model.h"
#include "state/switch_settings.h"

namespace pv {

// Stands for the window while none shows the activity window: the window is as large as the
// stage, and nothing else is asked of it.
class StageSizedView final : public ActivityView {
 public:
  explicit StageSizedView(const Surface& stage) : stage_(stage) {}
  int WindowWidth() override { return stage_.Width(); }
  int WindowHeight() override { return stage_.Height(); }
  void ControlsChanged() override {}
  void FocusStage() override {}

 private:
  const Surface& stage_;
};

struct Context {
  Context();
  // The platform's view may be this context's own stand-in, which a copy would share.
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  Platform platform;
  // The pictures, sounds, music and guide, read only; also the working folder, so that a
  // media file's bare name finds it.
  std::string MediaFolder;
  // The students' files: settings, reports, tables. Often the media folder itself.
  std::string DataFolder;
  // How the data folder was chosen, as the student page tells it; empty when not told.
  std::string DataFolderOrigin;
  std::string CurrentStudent = kTeacher;
  StudentSettings settings;
  SwitchSettings switches;
  PresentationProfile profile;
  SettingsFileState settingsFile;  // which settings files were faulty when read
  RunState run;
  SelectionModel selection;
  ActivityWindow win;
  SpriteEngine sprites;
  // The view while no window shows the activity window (a window puts it back when it goes).
  StageSizedView noWindow{win.PBACK};

  // Program folder joined with a file name.
  std::string InMediaFolder(const std::string& name) const;
};

}  // namespace pv
