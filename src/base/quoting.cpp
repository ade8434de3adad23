// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/quoting.h"

namespace pv {

std::string outerQuote(const std::string& text) {
  std::string quoted = text;
  if (quoted.empty() || quoted.front() != '"') quoted.insert(quoted.begin(), '"');
  if (quoted.back() != '"') quoted.push_back('"');
  if (quoted.size() == 1) quoted.push_back('"');
  return quoted;
}

}  // namespace pv
