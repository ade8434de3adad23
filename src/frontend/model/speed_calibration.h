// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding an animation speed for this computer: the count for Delay at which 200 one-unit
// moves of a picture take at least 0.12 seconds; and the "Faster" / "Slower" step tables.

#include <cstdint>
#include <functional>
#include <string>

namespace pv {

struct Context;

// What the measuring loop works on: the text box that shows the count under test and the
// picture that moves.
struct MeasuringTarget {
  std::function<void(const std::string& count)> showCount;
  std::function<void()> placePicture;  // before each pass
  std::function<void()> movePicture;   // one unit to the right
  // Checked before each pass; a stop ends the loop with the count shown so far. May be empty.
  std::function<bool()> stopRequested;
};

constexpr double kMeasuredSteps = 200;
constexpr double kLongEnough = 0.12;  // seconds for the 200 steps

// Runs passes at the counts 0, 100, ... 2000, 3000, ... 100000, 110000, ... until one takes
// long enough; returns the count shown last.
double MeasureAnimationSpeed(Context& cx, const MeasuringTarget& target);

// The count as the text boxes show it: decimal, no sign, no separators.
std::string CountText(double count);

struct SpeedStep {
  long long value;
  bool atLimit;  // the step would have gone past 0 (Faster) or 999999999 (Slower)
};
SpeedStep FasterSpeed(long long value);
SpeedStep SlowerSpeed(long long value);

// The number in a speed text box: its leading digits, as a count (0 when there are none).
long long SpeedTextValue(const std::string& text);
// The count a speed box stands for: its number, at most the largest speed the record holds.
std::int32_t SpeedCount(const std::string& text);

}  // namespace pv
