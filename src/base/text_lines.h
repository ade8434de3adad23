// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files as lines: reading accepts CR LF, LF or CR line ends; writing ends every line
// with CR LF.

#include <string>
#include <vector>

namespace pv {

// The lines of a file's contents, without their line ends. A last line without a line end
// still counts; an empty text has no lines.
std::vector<std::string> SplitLines(const std::string& text);

// Each line followed by CR LF.
std::string JoinCrlfLines(const std::vector<std::string>& lines);

}  // namespace pv
