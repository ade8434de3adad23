// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's table as the writer writes it, of any length, for the benchmarks of the
// progress window: ten activities played in turn, two a day (more in a table of more than
// 10,000, so that its years stay those a two-digit year tells), newest first.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/text_lines.h"
#include "runtime/statistics_records.h"
#include "runtime/statistics_text.h"

namespace pv::bench {

inline std::string TableOf(int records) {
  static const char* const kTitles[] = {
      "Lesson 3: Soccer", "Lesson 3: Bowling", "Lesson 4: Pinball - Stage 1", "Lesson 4: Pinball - Stage 2",
      "Lesson 5: Arcade", "Lesson 5: Making a Face", "Lesson 6: Setting the Table", "Level 6: Pizza",
      "Lesson 7: Ring Toss", "Lesson 7: Basketball"};
  std::vector<std::string> lines = TableHeading("Ann");
  const int aDay = std::max(2, records / 5000);
  for (int i = records - 1; i >= 0; --i) {
    const int day = i / aDay;
    const LocalDateTime date{2000 + day / 336, 1 + day / 28 % 12, 1 + day % 28, 9 + 5 * (i % 2), i % 60};
    lines.push_back(TableRow({DateText(date), kTitles[i % 10], DurationText(60.0 + i % 900),
                              CountText(static_cast<std::int16_t>(5 + i % 40)),
                              CountText(static_cast<std::int16_t>(i % 30)), CountText(static_cast<std::int16_t>(i % 7)),
                              CountText(0)}));
  }
  return JoinCrlfLines(lines);
}

}  // namespace pv::bench
