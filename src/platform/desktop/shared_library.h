// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A library of the desktop opened when it is first needed (base/opened_library.h), what is
// wrong with it told in the log.

#include <span>
#include <string>
#include <vector>

namespace pv {

// Opens the library and finds each of `calls` in it: their addresses, in order. Empty when
// the library cannot be opened or lacks one of them; one line in the log then says why and
// what is `off` without it ("music is off").
std::vector<void*> OpenLibraryCalls(const char* soname, std::span<const char* const> calls, const std::string& off);

}  // namespace pv
