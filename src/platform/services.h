// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform layer: the few services the core needs from the outside world.
// The desktop build provides them with Qt, SDL2 and FluidSynth (platform/desktop);
// the tests provide fakes (tests/support).

#include <cstdint>
#include <string>

#include "formats/surface.h"
#include "platform/local_time.h"

namespace pv {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since midnight with fractions, as the activities record them.
  virtual double SecondsSinceMidnight() = 0;
  // The date and time of day in the computer's time zone, for the date of a record.
  virtual LocalDateTime LocalTime() = 0;
  // Seconds on a clock that never wraps or jumps; for waits and durations.
  virtual double MonotonicSeconds() = 0;
  // Gives the processor away for about this long (clock waits sleep in short slices).
  virtual void Sleep(double seconds) = 0;
};

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Lets pending window events run: key events and button clicks are delivered here.
  virtual void DoEvents() = 0;
  // Gives the processor away until a window event comes (and lets it run) or about this
  // long has passed, so that a wait for a press sees it at once. False when the pump cannot
  // wait for events: the caller sleeps on the clock instead.
  virtual bool WaitForEvents(double /*seconds*/) { return false; }
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // The rectangle of the stage changed; it must become visible at once.
  virtual void Present(const Rect& changed) = 0;
  // Everything presented so far must now be on the screen (called before any wait).
  virtual void Flush() = 0;
  // Seconds from one refresh of the display to the next: a picture replaced sooner may
  // never be seen.
  virtual double RefreshSeconds() = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
  // True for OK, false for Cancel.
  virtual bool AskOkCancel(const std::string& text, const std::string& title) = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a file with the desktop's associated program. False when it could not be started.
  virtual bool OpenFile(const std::string& path) = 0;
};

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Screen {
 public:
  virtual ~Screen() = default;
  // Size of the screen the program is on, in device-independent pixels.
  virtual ScreenSize Size() = 0;
};

// Told of every animation delay of the activities before it is made; the tests watch how
// each move is paced. The program has none.
class DelayWatcher {
 public:
  virtual ~DelayWatcher() = default;
  virtual void Delaying(double count) = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // A number in [0, 1), as the platform's pseudo-random source gives it.
  virtual double Next() = 0;
};

// What the core asks of the window that shows the activity window's model.
class ActivityView {
 public:
  virtual ~ActivityView() = default;
  // Inner size of the activity window in device-independent pixels.
  virtual int WindowWidth() = 0;
  virtual int WindowHeight() = 0;
  // A control's caption, place or visibility changed.
  virtual void ControlsChanged() = 0;
  // Give the keyboard focus to the stage, so no button has it.
  virtual void FocusStage() = 0;
};

}  // namespace pv
