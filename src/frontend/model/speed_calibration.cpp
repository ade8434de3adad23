// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/speed_calibration.h"

#include <algorithm>
#include <cmath>

#include "students/student_settings.h"
#include "state/context.h"
#include "timing_sound/killtime.h"

namespace pv {

namespace {

void LetEventsRun(Context& cx) {
  cx.platform.events->DoEvents();
}

}  // namespace

std::string CountText(double count) {
  return std::to_string(static_cast<long long>(std::llround(std::fabs(count))));
}

double MeasureAnimationSpeed(Context& cx, const MeasuringTarget& target) {
  double count = 0;
  std::int16_t increment = 100;
  while (!(target.stopRequested && target.stopRequested())) {
    target.showCount(CountText(count));
    target.placePicture();
    LetEventsRun(cx);
    // The monotonic clock: a pass across midnight is measured like any other.
    const double start = cx.platform.clock->MonotonicSeconds();
    for (int step = 0; step < kMeasuredSteps; ++step) {
      target.movePicture();
      Delay(count);
    }
    LetEventsRun(cx);
    const float elapsed = static_cast<float>(cx.platform.clock->MonotonicSeconds() - start);
    if (elapsed >= static_cast<float>(kLongEnough)) break;
    if (count >= 2000) increment = 1000;
    if (count >= 100000) increment = 10000;
    count += increment;
    target.showCount(CountText(count));
    LetEventsRun(cx);
  }
  return count;
}

SpeedStep FasterSpeed(long long value) {
  long long step = 1;
  for (long long bound = 10; bound <= 10000000000LL && value > bound; bound *= 10) step *= 10;
  if (value - step < 0) return {0, true};
  return {value - step, false};
}

SpeedStep SlowerSpeed(long long value) {
  long long step = 1;
  for (long long bound = 10; bound <= 10000000000LL && value >= bound; bound *= 10) step *= 10;
  if (value + step > kMaxAnimSpeed) return {kMaxAnimSpeed, true};
  return {value + step, false};
}

long long SpeedTextValue(const std::string& text) {
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    if (value > 100000000000LL) break;  // far beyond any count the record can hold
    value = value * 10 + (c - '0');
  }
  return value;
}

std::int32_t SpeedCount(const std::string& text) {
  return static_cast<std::int32_t>(std::min<long long>(SpeedTextValue(text), kMaxAnimSpeed));
}

}  // namespace pv
