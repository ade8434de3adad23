// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A harness with the pictures and sounds of the Lesson 5, 6 and 7 activities, and helpers
// to look at what a run did.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "../common/activity_checks.h"
#include "../common/activity_media.h"
#include "../common/activity_scripts.h"
#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

// One activity on a 1024 x 768 stage, with its media, a student who is recorded, and the
// number of repetitions.
struct ActivityCase {
  explicit ActivityCase(int iterations, std::vector<double> randomValues = {}) {
    ProvideLesson5To7Media(h);
    h.cx.run.RunIterations = static_cast<std::int16_t>(iterations);
    h.random.values.assign(randomValues.begin(), randomValues.end());
  }
  Harness h;
  ActivityRunner run{h};
};

// The prompt the switch wait was saying when the runner made turn `t`: "space bar" (Step
// only), "enter key" (Select only), "any key" (both) or "" (none).
inline std::string PromptAt(const Harness& h, const Turn& t) {
  for (std::size_t i = t.audio; i-- > 0;) {
    const std::string& line = h.audio.log[i];
    if (line.rfind("wav ", 0) != 0) continue;
    if (line.find("aobj_switch_space_bar.wav") != std::string::npos) return "space bar";
    if (line.find("aobj_switch_enter_key.wav") != std::string::npos) return "enter key";
    if (line.find("aobj_switch_any_key.wav") != std::string::npos) return "any key";
    return "";
  }
  return "";
}

inline bool Contains(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace pv::test
