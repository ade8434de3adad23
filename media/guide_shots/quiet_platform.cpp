// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiet_platform.h"

#include <QCoreApplication>
#include <cstdio>

namespace pv::guide {

void SilentAudio::PlayWav(const std::string& path, bool, bool) { lastWav_ = path; }

void ShotEventPump::DoEvents() {
  presenter_.Flush();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (afterEach) afterEach();
}

void ReportingDialogs::ShowMessage(const std::string& text, const std::string& title) {
  ++count_;
  std::fprintf(stderr, "guide_shots: unexpected message \"%s\": %s\n", title.c_str(), text.c_str());
}

bool ReportingDialogs::AskOkCancel(const std::string& text, const std::string& title) {
  ShowMessage(text, title);
  return false;
}

double RepeatableRandom::Next() {
  state_ = state_ * 1103515245u + 12345u;
  return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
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
}

}  // namespace pv::guide
