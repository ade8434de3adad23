// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services the screenshots run on: the real windows and the real pictures, but a clock
// that moves only as the program reads and sleeps (so waits and prompts come at once and
// every run is the same), no sound, no message boxes and a fixed 1024 x 768 screen.

#include <functional>
#include <string>

#include "platform/audio.h"
#include "platform/desktop/stage_presenter.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "state/context.h"

namespace pv::guide {

// Starts at 10:30 in the morning; each reading moves it on by a millisecond and a sleep by
// its length.
class SteppingClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return kStart + MonotonicSeconds(); }
  double MonotonicSeconds() override { return now_ += 0.001; }
  void Sleep(double seconds) override { now_ += seconds; }

 private:
  static constexpr double kStart = 10.5 * 3600;
  double now_ = 0;
};

// Nothing is heard; the name of the last WAV is kept, so a shot can wait for a prompt.
class SilentAudio : public Audio {
 public:
  void PlayWav(const std::string& path, bool loop, bool synchronous) override;
  bool OpenMidi(const std::string&, const std::string&) override { return true; }
  bool PlayMidi(const std::string&) override { return true; }
  std::optional<long> MidiLength(const std::string&) override { return 60000; }
  std::optional<long> MidiPosition(const std::string&) override { return 0; }
  void CloseAll() override {}

  const std::string& LastWav() const { return lastWav_; }

 private:
  std::string lastWav_;
};

// Lets the windows' events run, then gives the shot a look.
class ShotEventPump : public EventPump {
 public:
  explicit ShotEventPump(Presenter& presenter) : presenter_(presenter) {}
  void DoEvents() override;
  std::function<void()> afterEach;

 private:
  Presenter& presenter_;
};

// No message should come up while the shots are taken: each one is reported, and a question
// is answered "Cancel" so nothing is ever removed.
class ReportingDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskOkCancel(const std::string& text, const std::string& title) override;
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

class NoShell : public Shell {
 public:
  bool OpenFile(const std::string&) override { return false; }
};

class FixedScreen : public Screen {
 public:
  ScreenSize Size() override { return {1024, 768}; }
};

// The same numbers at every build, so the pictures come out the same.
class RepeatableRandom : public Random {
 public:
  double Next() override;

 private:
  unsigned state_ = 12345;
};

struct QuietPlatform {
  SteppingClock clock;
  StagePresenter presenter{clock};
  ShotEventPump events{presenter};
  ReportingDialogs dialogs;
  NoShell shell;
  FixedScreen screen;
  SilentAudio audio;
  JpegPictureFiles pictures;
  RepeatableRandom random;

  void Install(Platform& platform);
};

}  // namespace pv::guide
