// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripts of presses and random values that make an activity play a known way.

#include <initializer_list>
#include <vector>

#include "support/activity_runner.h"

namespace pv::test {

inline std::vector<Act> Repeat(std::initializer_list<Act> acts, int times) {
  std::vector<Act> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), acts);
  return all;
}

inline std::vector<Act> Then(std::vector<Act> a, const std::vector<Act>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Random values that make the real item of Lesson 6 stand one place to the right of the
// pointer every time: the first at place 2, then 3, 1, 2, ... (`places` places in all).
inline std::vector<double> PlacesOneStepAhead(int places) {
  std::vector<double> values{0.0};  // Int(2 x 0 + 2) = 2
  int at = 2;
  for (int i = 1; i < places; ++i) {
    at = at % 3 + 1;
    values.push_back(at == 1 ? 0.0 : at == 2 ? 0.5 : 0.9);  // Int(3 x r + 1)
  }
  return values;
}

// Values for a shuffle of seven items (each one picks the partner of a swap).
inline std::vector<double> Shuffle(double value) { return std::vector<double>(7, value); }

inline std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace pv::test
