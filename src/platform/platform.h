// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services of the outside world in one bundle of pointers, as the program is handed them,
// and the one view the core asks of the window that shows the activity window.

#include "platform/audio.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace pv {

inline constexpr const char* kProgramTitle = "Parvendal";

// What the core asks of the window that shows the activity window's model.
class ActivityView {
 public:
  virtual ~ActivityView() = default;
  // Inner size of the activity window in device-independent pixels.
  virtual int WindowWidth() = 0;
  virtual int WindowHeight() = 0;
  // A control's caption, place or visibility changed.
  virtual void ControlsChanged() = 0;
  // Give the keyboard focus to the stage, so no button has it.
  virtual void FocusStage() = 0;
};

struct Platform {
  Clock* clock = nullptr;
  EventPump* events = nullptr;
  Presenter* presenter = nullptr;
  Dialogs* dialogs = nullptr;
  Shell* shell = nullptr;
  Screen* screen = nullptr;
  Audio* audio = nullptr;
  PictureFiles* pictures = nullptr;
  Random* random = nullptr;
  ActivityView* view = nullptr;
  DelayWatcher* delays = nullptr;  // optional
  FileLocks* locks = nullptr;      // none: files are changed without a lock
  Log* log = &NoLog();
  Files* files = &NoFiles();
};

}  // namespace pv
