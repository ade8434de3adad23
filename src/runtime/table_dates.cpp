// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/table_dates.h"

#include <cstddef>

namespace pv {

namespace {

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// A date whose order matters and is not known from the date itself.
bool InDoubt(const DateFields& d) {
  return !d.yearFirst && !d.programsOwn && d.first != d.second && d.first <= 12 && d.second <= 12;
}

// How often a row stands above an older one's newer neighbour: 0 for a table newest first.
std::size_t OutOfOrder(const std::vector<DateFields>& newestFirst, DateOrder order) {
  std::size_t count = 0;
  std::optional<LocalDateTime> above;
  for (const DateFields& d : newestFirst) {
    const std::optional<LocalDateTime> date = DateIn(d, order);
    if (!date) continue;
    if (above && *date > *above) ++count;
    above = date;
  }
  return count;
}

}  // namespace

std::optional<LocalDateTime> DateIn(const DateFields& d, DateOrder order) {
  bool dayFirst = order == DateOrder::DayFirst;
  if (d.yearFirst || d.programsOwn || d.second > 12) dayFirst = false;
  if (!d.yearFirst && d.first > 12) dayFirst = true;
  const int month = dayFirst ? d.second : d.first;
  const int day = dayFirst ? d.first : d.second;
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(d.year, month)) return std::nullopt;
  return LocalDateTime{d.year, month, day, d.hour, d.minute};
}

DateOrderFinding DecideDateOrder(const std::vector<DateFields>& newestFirst) {
  bool dayFirst = false, monthFirst = false, doubt = false;
  for (const DateFields& d : newestFirst) {
    if (d.yearFirst || d.programsOwn) continue;
    dayFirst = dayFirst || d.first > 12;
    monthFirst = monthFirst || d.second > 12;
    doubt = doubt || InDoubt(d);
  }
  if (dayFirst && monthFirst) return {DateOrder::MonthFirst, false, true};
  if (dayFirst) return {DateOrder::DayFirst, false, false};
  if (monthFirst || !doubt) return {};
  const std::size_t asMonthFirst = OutOfOrder(newestFirst, DateOrder::MonthFirst);
  const std::size_t asDayFirst = OutOfOrder(newestFirst, DateOrder::DayFirst);
  if (asMonthFirst < asDayFirst) return {};
  if (asDayFirst < asMonthFirst) return {DateOrder::DayFirst, false, false};
  return {DateOrder::MonthFirst, true, false};
}

}  // namespace pv
