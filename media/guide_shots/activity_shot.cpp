// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An activity as the student sees it: the run started as "Start Activities" starts it, on the
// real activity window, photographed at the first wait for a switch, when the switch picture
// flashes and the spoken prompt is said; then "Activities" ends the run.

#include <QCoreApplication>
#include <filesystem>
#include <stdexcept>

#include "frontend/main_form.h"
#include "runtime/driver.h"
#include "shots.h"

namespace pv::guide {

namespace {

// The spoken prompts of a wait are the only sounds named aobj_switch_*.wav.
bool IsPrompt(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return name.rfind("aobj_switch_", 0) == 0 && name.ends_with(".wav");
}

constexpr int kGuideWidth = 800;

}  // namespace

void ShootActivity(const Session& s) {
  bool ended = false;
  QImage picture;
  const double giveUpAt = s.platform.clock.MonotonicSeconds() + kGiveUpSeconds;
  MainForm activities(s.cx, s.platform.presenter, [&] { ended = true; });
  // Called from inside the activity, so nothing is thrown here: the run is ended instead,
  // with the picture or without it.
  s.platform.events.afterEach = [&] {
    if (s.cx.run.QuitRequested == 1) return;
    if (IsPrompt(s.platform.audio.lastWav)) {
      picture = activities.grab().toImage();
    } else if (s.platform.clock.MonotonicSeconds() < giveUpAt) {
      return;
    }
    CmdQuit_Click(s.cx);
  };
  // The size of the smallest screen the program runs on.
  activities.resize(1024, 768);
  activities.show();
  while (!ended) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
  s.platform.events.afterEach = nullptr;
  if (picture.isNull()) throw std::runtime_error("the activity did not wait for a switch with its prompt");
  s.Save(picture, "guide_activity.png", kGuideWidth);
}

}  // namespace pv::guide
