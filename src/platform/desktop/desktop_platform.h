// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop services in one place. Construct it after the QApplication; it must
// outlive every Context it is installed into.

#include "platform/desktop/controller_input.h"
#include "platform/desktop/controller_wake.h"
#include "platform/desktop/desktop_clock.h"
#include "platform/desktop/desktop_dialogs.h"
#include "platform/desktop/desktop_event_pump.h"
#include "platform/desktop/desktop_file_locks.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/desktop_random.h"
#include "platform/desktop/desktop_screen.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/qt_switch_input.h"
#include "platform/desktop/stage_presenter.h"
#include "platform/pictures.h"
#include "platform/platform.h"

namespace pv {

class DesktopPlatform {
 public:
  DesktopPlatform();
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // Fills every service except audio and the activity view (the window sets that itself).
  void Install(Platform& platform);

  StagePresenter& presenter() { return presenter_; }

  // Game controllers and joysticks start on first use (a run of activities, the options
  // window), not in front of the main menu; from then on they are looked at whenever window
  // events run and whenever a device has something to say (controller_wake.h).
  void StartControllers();

 private:
  DesktopClock clock_;
  StagePresenter presenter_{clock_};
  ControllerInput controllers_{PostToActiveWindow};
  ControllerWake controllerWake_{controllers_};
  DesktopEventPump events_{presenter_, controllerWake_};
  DesktopDialogs dialogs_{presenter_};
  DesktopShell shell_;
  DesktopScreen screen_;
  DesktopRandom random_;
  JpegPictureFiles pictures_;
  DesktopFileLocks locks_;
  DesktopFiles files_;
};

}  // namespace pv
