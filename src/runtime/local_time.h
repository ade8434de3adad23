// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar date and time of the computer, for the date of a statistics record.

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

// Now, in the computer's time zone.
LocalDateTime SystemLocalDateTime();

}  // namespace pv
