// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Damage in a student's report or table: a record cut off part of the way (a copy that
// stopped, a disk fault), NUL bytes where text should be. Such lines are never mended or
// dropped by the program, only told, so that the teacher can look at them.

#include <cstddef>
#include <optional>
#include <string>

namespace pv {

// The first line of the report that is not what a record holds there, or the last line of a
// record that is cut off; counted from 1. None for a whole report.
std::optional<std::size_t> FirstDamagedReportLine(const std::string& bytes);

// The first line of the table with a NUL byte in it, or the first row that is not a record
// (cut off inside a quote, a wrong number of fields, a field that reads as nothing).
std::optional<std::size_t> FirstDamagedTableLine(const std::string& bytes);

// The fault under which damage of a file is told, once a session (TellFaultOnce).
inline constexpr const char* kDamagedFault = "damaged";

// "Line 12 of /data/Ann.csv is damaged and left as it is."
std::string DamagedLineText(const std::string& path, std::size_t line);

}  // namespace pv
