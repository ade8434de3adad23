// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wrapping a text in double quotes, for the fields of the statistics table and for the paths
// sent to the music player. A text that already has its quotes is returned unchanged.

#include <string>

namespace pv {

// Puts a double quote in front unless the text starts with one, appends one unless the result
// ends with one, and makes a lone double quote (or an empty text) into two.
std::string outerQuote(const std::string& text);

}  // namespace pv
