// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The animation delay (a counted busy loop, calibrated per machine) and clock waits.
// Neither lets window events run.

#include "state/context.h"

namespace pv {

namespace killtime_detail {

// Keeps the counter a live value the compiler must compute pass by pass, without
// touching memory, so the loop can be neither removed nor folded into a formula.
inline void KeepCounting(double& counter) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  asm volatile("" : "+x"(counter));
#elif defined(__GNUC__) && defined(__aarch64__)
  asm volatile("" : "+w"(counter));
#else
  volatile double sink = counter;
  counter = sink;
#endif
}

}  // namespace killtime_detail

// The delay loop, with a hook run on every pass; `Delay` instantiates it with an empty hook,
// tests with a counter.
template <typename OnPass>
void DelayPasses(double count, OnPass&& onPass) {
  double counter = 0.0;
  do {
    counter = counter + 1.0;
    onPass();
    killtime_detail::KeepCounting(counter);
  } while (counter <= count);
}

// floor(count) + 1 passes of a floating-point add and compare.
void Delay(double count);
// Returns once more than `seconds` have passed on the clock (the monotonic one, so a wait
// across midnight ends on time). Sleeps in short slices instead of spinning.
void WaitSeconds(Context& cx, double seconds);

}  // namespace pv
