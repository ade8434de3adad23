#pragma once
// The texts of one statistics record: its date, its duration and its counts.

#include <cstdint>
#include <string>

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

}  // namespace pv
