#include "runtime/statistics_text.h"

#include <cmath>
#include <cstdio>

namespace pv {

std::string DateText(const LocalDateTime& t) {
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[40];
  std::snprintf(text, sizeof text, "%d/%d/%02d %02d:%02d %s", t.month, t.day, ((t.year % 100) + 100) % 100,
                hour12, t.minute, t.hour < 12 ? "AM" : "PM");
  return text;
}

std::string GroupedNumber(long long value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return negative ? "-" + digits : digits;
}

std::string DurationText(double elapsedSeconds) {
  const long long elapsed = elapsedSeconds > 0 ? static_cast<long long>(std::floor(elapsedSeconds)) : 0;
  const long long hours = elapsed / 3600;
  const long long minutes = (elapsed - hours * 3600) / 60;
  const long long seconds = elapsed - hours * 3600 - minutes * 60;
  return GroupedNumber(hours) + " Hours, " + GroupedNumber(minutes) + " Minutes, " + GroupedNumber(seconds) +
         " Seconds ";
}

std::string CountText(std::int16_t count) { return count == 0 ? std::string() : std::to_string(count); }

}  // namespace pv
