// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A harness with the pictures and sounds of the Lesson 3 and 4 activities, and a runner.

#include <initializer_list>
#include <string>

#include "../common/activity_checks.h"
#include "../common/activity_media.h"
#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

// One activity on a 1024 x 768 stage, with its media, a student who is recorded, and the
// number of repetitions and the Lesson 4 stage given.
struct ActivityCase {
  ActivityCase(int iterations, int stage = 1, std::initializer_list<double> randomValues = {}) {
    ProvideLesson3And4Media(h);
    h.cx.run.RunIterations = static_cast<std::int16_t>(iterations);
    h.cx.selection.Lesson4Stage = static_cast<std::int16_t>(stage);
    h.random.values.assign(randomValues.begin(), randomValues.end());
  }
  Harness h;
  ActivityRunner run{h};
};

}  // namespace pv::test
