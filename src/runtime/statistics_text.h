// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of one statistics record: its date, its duration and its counts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/local_time.h"

namespace pv {

// "m/d/yy hh:mm AM/PM": 3/7/07 02:15 PM.
std::string DateText(const LocalDateTime& t);

// Whole seconds as "H Hours, M Minutes, S Seconds " (with the trailing blank), each number
// with thousands separated. A negative time gives 0 in every part.
std::string DurationText(double elapsedSeconds);

// A number with its thousands separated by commas; 0 is "0".
std::string GroupedNumber(long long value);

// Plain digits; a count of 0 is an empty text.
std::string CountText(std::int16_t count);

// The way back, for reading a table: no value for a text that is not one of these. Each also
// takes what a spreadsheet that saved the table again may have made of it: blanks around
// it, no trailing blank, a four-digit year, a 24-hour time without AM/PM, seconds, other
// date and time separators of the regional settings ("." or "-"), a count of 0 written as 0.
std::optional<LocalDateTime> ParseDateText(std::string_view text);
std::optional<long long> ParseDurationText(std::string_view text);  // whole seconds
// The parts of a duration read back: minutes and seconds below 60, as written, and at most
// this many hours.
inline constexpr long long kLongestDurationHours = 1'000'000'000;
std::optional<int> ParseCountText(std::string_view text);

}  // namespace pv
