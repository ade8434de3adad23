// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_event_pump.h"

#include <QCoreApplication>

#include <cmath>

namespace pv {

DesktopEventPump::DesktopEventPump(Presenter& presenter, ControllerWake& controllers)
    : presenter_(presenter), controllers_(controllers) {
  waitLimit_.setSingleShot(true);
  waitLimit_.setTimerType(Qt::PreciseTimer);
}

bool DesktopEventPump::WaitForEvents(double seconds) {
  waitLimit_.start(std::max(1, static_cast<int>(std::lround(seconds * 1000))));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  waitLimit_.stop();
  return true;
}

void DesktopEventPump::DoEvents() {
  presenter_.Flush();
  controllers_.Look();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace pv
