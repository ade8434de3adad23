// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets pending window events run; shows what is pending on the stage first, so the
// screen is current when key presses and clicks are handled. Controller buttons pressed
// since the last look are among the events.

#include <QTimer>

#include "platform/desktop/controller_wake.h"
#include "platform/services.h"

namespace pv {

class DesktopEventPump : public EventPump {
 public:
  DesktopEventPump(Presenter& presenter, ControllerWake& controllers);
  void DoEvents() override;
  bool WaitForEvents(double seconds) override;

 private:
  Presenter& presenter_;
  ControllerWake& controllers_;
  QTimer waitLimit_;  // ends a wait for events that none came to
};

}  // namespace pv
