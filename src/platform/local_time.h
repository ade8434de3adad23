// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar date and time of day to the minute, as a statistics record is dated.

#include <compare>

namespace pv {

struct LocalDateTime {
  int year = 2000;  // e.g. 2007
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;     // 0..23
  int minute = 0;   // 0..59

  // Earlier is less.
  friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace pv
