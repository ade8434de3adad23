// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_platform.h"

namespace pv {

namespace {
// With a device plugged in, its buttons are looked at every millisecond (SDL tells nobody
// when one is pressed); without one, only a device being plugged in is looked for.
constexpr int kButtonPollMs = 1;
constexpr int kPlugPollMs = 50;
}  // namespace

DesktopPlatform::DesktopPlatform() {
  controllerPoll_.setInterval(kPlugPollMs);
  controllerPoll_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&controllerPoll_, &QTimer::timeout, [this] {
    controllers_.Poll();
    const int interval = controllers_.OpenDevices() > 0 ? kButtonPollMs : kPlugPollMs;
    if (controllerPoll_.interval() != interval) controllerPoll_.setInterval(interval);
  });
}

void DesktopPlatform::StartControllers() {
  if (controllers_.Started() || !controllers_.Start()) return;
  controllerPoll_.start();
}

void DesktopPlatform::Install(Platform& platform) {
  platform.clock = &clock_;
  platform.events = &events_;
  platform.presenter = &presenter_;
  platform.dialogs = &dialogs_;
  platform.shell = &shell_;
  platform.screen = &screen_;
  platform.pictures = &pictures_;
  platform.random = &random_;
  platform.locks = &locks_;
}

}  // namespace pv
