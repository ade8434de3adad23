// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/memory_return.h"
#include "platform/desktop/standard_error_log.h"

namespace pv {

DesktopPlatform::DesktopPlatform() { ReturnLargeBlocksWhenFreed(); }

void DesktopPlatform::StartControllers() {
  if (controllers_.Started() || !controllers_.Start()) return;
  controllerWake_.Start();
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
  platform.files = &files_;
  platform.log = &DesktopLog();
}

}  // namespace pv
