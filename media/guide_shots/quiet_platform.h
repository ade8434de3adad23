// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services the screenshots run on: the real windows and the real pictures, but a clock
// that moves only as the program reads and sleeps (so waits and prompts come at once and
// every run is the same), no sound, no message boxes and a fixed 1024 x 768 screen. The
// quiet services are the tests' fakes.

#include <functional>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/stage_presenter.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "state/context.h"
#include "support/fakes.h"

namespace pv::guide {

// Lets the windows' events run, then gives the shot a look.
class ShotEventPump : public EventPump {
 public:
  explicit ShotEventPump(Presenter& presenter) : presenter_(presenter) {}
  void DoEvents() override;
  std::function<void()> afterEach;

 private:
  Presenter& presenter_;
};

struct QuietPlatform {
  QuietPlatform();

  // Starts at 10:30 in the morning; each reading moves it on by a millisecond and a sleep by
  // its length.
  test::FakeClock clock{10.5 * 3600, 0.001};
  StagePresenter presenter{clock};
  ShotEventPump events{presenter};
  // No message should come up while the shots are taken (guide_shots fails when one did); a
  // question is answered "Cancel" so nothing is ever removed.
  test::FakeDialogs dialogs;
  test::FakeShell shell;
  test::FakeScreen screen;
  // Nothing is heard; the last WAV is kept, so a shot can wait for a prompt.
  test::FakeAudio audio;
  JpegPictureFiles pictures;
  DesktopFiles files;
  // The same numbers at every build, so the pictures come out the same.
  test::FakeRandom random;

  void Install(Platform& platform);
};

}  // namespace pv::guide
