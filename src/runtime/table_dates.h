// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of a table's dates come day first. The program writes month first ("3/7/07 02:15 PM");
// a spreadsheet that saved the table again writes what its regional settings say
// ("08/03/26 12:00 AM" in Britain, "2026/03/08" year first). A date like 08/03/26 could be
// either, so the order is decided for the whole table from its own rows.

#include <optional>
#include <vector>

#include "platform/local_time.h"
#include "runtime/statistics_text.h"

namespace pv {

enum class DateOrder { MonthFirst, DayFirst };

struct DateOrderFinding {
  DateOrder order = DateOrder::MonthFirst;  // for the dates that could be either
  bool undecided = false;  // the table does not tell; they are read month first
  bool mixed = false;      // some dates are day first beyond doubt, others month first
};

// The dates in the table's order, newest first. Rows the program wrote are month first; of
// the others, a first number above 12 proves day first and a second above 12 month first;
// failing proof, the order under which the table stays newest first; failing that, month
// first, undecided.
DateOrderFinding DecideDateOrder(const std::vector<DateFields>& newestFirst);

// The date under the table's order; a date that proves its own order keeps it. None for a
// day its month does not have.
std::optional<LocalDateTime> DateIn(const DateFields& date, DateOrder order);

}  // namespace pv
