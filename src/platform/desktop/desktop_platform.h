#pragma once
// The desktop services in one place. Construct it after the QApplication; it must
// outlive every Context it is installed into.

#include "platform/desktop/desktop_clock.h"
#include "platform/desktop/desktop_dialogs.h"
#include "platform/desktop/desktop_event_pump.h"
#include "platform/desktop/desktop_random.h"
#include "platform/desktop/desktop_screen.h"
#include "platform/desktop/desktop_shell.h"
#include "platform/desktop/stage_presenter.h"
#include "platform/pictures.h"
#include "platform/platform.h"

namespace pv {

class DesktopPlatform {
 public:
  DesktopPlatform() = default;
  DesktopPlatform(const DesktopPlatform&) = delete;
  DesktopPlatform& operator=(const DesktopPlatform&) = delete;

  // Fills every service except audio and the activity view (the window sets that itself).
  void Install(Platform& platform);

  StagePresenter& presenter() { return presenter_; }

 private:
  DesktopClock clock_;
  StagePresenter presenter_{clock_};
  DesktopEventPump events_{presenter_};
  DesktopDialogs dialogs_{presenter_};
  DesktopShell shell_;
  DesktopScreen screen_;
  DesktopRandom random_;
  JpegPictureFiles pictures_;
};

}  // namespace pv
