// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// Reads a text from left to right; every step either takes what it names or takes nothing.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  void SkipBlanks() {
    while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
  }
  bool Blanks() {
    const std::size_t before = rest_.size();
    SkipBlanks();
    return rest_.size() < before;
  }
  // Digits, at least `least` and at most `most` of them.
  std::optional<long long> Number(std::size_t least, std::size_t most) {
    std::size_t n = 0;
    while (n < rest_.size() && n < most && rest_[n] >= '0' && rest_[n] <= '9') ++n;
    if (n < least || (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9')) return std::nullopt;
    long long value = 0;
    for (std::size_t i = 0; i < n; ++i) value = value * 10 + (rest_[i] - '0');
    rest_.remove_prefix(n);
    return value;
  }
  // A number as GroupedNumber writes it ("1,234"), or its plain digits.
  std::optional<long long> GroupedNumber() {
    std::size_t n = 0;
    while (n < rest_.size() && ((rest_[n] >= '0' && rest_[n] <= '9') || rest_[n] == ',')) ++n;
    const std::string_view run = rest_.substr(0, n);
    const std::size_t firstComma = run.find(',');
    if (firstComma != std::string_view::npos) {
      // One to three digits, then groups of a comma and three digits.
      if (firstComma == 0 || firstComma > 3 || (run.size() - firstComma) % 4 != 0) return std::nullopt;
      for (std::size_t i = firstComma; i < run.size(); i += 4) {
        if (run[i] != ',' || run.substr(i + 1, 3).find(',') != std::string_view::npos) return std::nullopt;
      }
    }
    long long value = 0;
    std::size_t digits = 0;
    for (const char c : run) {
      if (c == ',') continue;
      if (++digits > 15) return std::nullopt;
      value = value * 10 + (c - '0');
    }
    if (digits == 0) return std::nullopt;
    rest_.remove_prefix(n);
    return value;
  }
  bool Take(std::string_view word) {
    if (rest_.substr(0, word.size()) != word) return false;
    rest_.remove_prefix(word.size());
    return true;
  }
  // One of the characters, returned; 0 when the next character is none of them.
  char OneOf(std::string_view characters) {
    if (rest_.empty() || characters.find(rest_.front()) == std::string_view::npos) return 0;
    const char c = rest_.front();
    rest_.remove_prefix(1);
    return c;
  }
  bool TakeIgnoringCase(std::string_view word) {
    if (rest_.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if ((rest_[i] | 0x20) != (word[i] | 0x20)) return false;
    }
    rest_.remove_prefix(word.size());
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<DateFields> ReadDateFields(std::string_view text) {
  const std::string_view trimmed = Trimmed(text);
  Scanner s(trimmed);
  DateFields date;
  if (const auto fullYear = s.Number(4, 4)) {
    const char separator = s.OneOf("/.-");
    const auto month = separator ? s.Number(1, 2) : std::nullopt;
    const auto day = month && s.OneOf(std::string_view(&separator, 1)) ? s.Number(1, 2) : std::nullopt;
    if (!day || *fullYear < 1000 || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
    date = {static_cast<int>(*month), static_cast<int>(*day), static_cast<int>(*fullYear), true};
  } else {
    const auto first = s.Number(1, 2);
    const char separator = first ? s.OneOf("/.-") : 0;
    const auto second = separator ? s.Number(1, 2) : std::nullopt;
    auto year = second && s.OneOf(std::string_view(&separator, 1)) ? s.Number(2, 4) : std::nullopt;
    if (!year || (*year > 99 && *year < 1000)) return std::nullopt;
    // Two digits: 69 to 99 are 1969 to 1999, 00 to 68 are 2000 to 2068.
    if (*year < 100) *year += *year >= 69 ? 1900 : 2000;
    if (*first < 1 || *second < 1 || *first > 31 || *second > 31 || (*first > 12 && *second > 12)) return std::nullopt;
    date = {static_cast<int>(*first), static_cast<int>(*second), static_cast<int>(*year), false};
  }
  if (s.AtEnd()) return date;  // a date alone is midnight
  if (!s.Blanks() && !(date.yearFirst && s.Take("T"))) return std::nullopt;
  auto hour = s.Number(1, 2);
  const char timeSeparator = hour ? s.OneOf(":.") : 0;
  const auto minute = timeSeparator ? s.Number(2, 2) : std::nullopt;
  if (!minute) return std::nullopt;
  if (s.OneOf(std::string_view(&timeSeparator, 1)) && !s.Number(2, 2)) return std::nullopt;
  s.SkipBlanks();
  const bool am = s.TakeIgnoringCase("AM");
  const bool pm = !am && s.TakeIgnoringCase("PM");
  if (!s.AtEnd()) return std::nullopt;
  if (am || pm) {
    if (*hour < 1 || *hour > 12) return std::nullopt;
    *hour = *hour % 12 + (pm ? 12 : 0);
  }
  if (*hour > 23 || *minute > 59) return std::nullopt;
  date.hour = static_cast<int>(*hour);
  date.minute = static_cast<int>(*minute);
  date.programsOwn = !date.yearFirst && date.first <= 12 &&
                     DateText({date.year, date.first, date.second, date.hour, date.minute}) == trimmed;
  return date;
}

std::optional<long long> ParseDurationText(std::string_view text) {
  Scanner s(Trimmed(text));
  const auto hours = s.GroupedNumber();
  if (!hours || !s.Take(" Hours, ")) return std::nullopt;
  const auto minutes = s.GroupedNumber();
  if (!minutes || !s.Take(" Minutes, ")) return std::nullopt;
  const auto seconds = s.GroupedNumber();
  if (!seconds || !s.Take(" Seconds") || !s.AtEnd()) return std::nullopt;
  // Each part as the writer writes it, so that whatever is read is written again the same.
  if (*hours > kLongestDurationHours || *minutes > 59 || *seconds > 59) return std::nullopt;
  return *hours * 3600 + *minutes * 60 + *seconds;
}

std::optional<int> ParseCountText(std::string_view text) {
  Scanner s(Trimmed(text));
  if (s.AtEnd()) return 0;
  const auto count = s.Number(1, 9);
  if (!count || !s.AtEnd()) return std::nullopt;
  return static_cast<int>(*count);
}

}  // namespace pv
