// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiet_platform.h"

#include <QCoreApplication>

namespace pv::guide {

void ShotEventPump::DoEvents() {
  presenter_.Flush();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (afterEach) afterEach();
}

QuietPlatform::QuietPlatform() {
  dialogs.answerWhenNone = false;
  shell.succeed = false;
  audio.midiLength = 60000;
}

void QuietPlatform::Install(Platform& platform) {
  platform.clock = &clock;
  platform.events = &events;
  platform.presenter = &presenter;
  platform.dialogs = &dialogs;
  platform.shell = &shell;
  platform.screen = &screen;
  platform.audio = &audio;
  platform.pictures = &pictures;
  platform.random = &random;
  platform.files = &files;
}

}  // namespace pv::guide
