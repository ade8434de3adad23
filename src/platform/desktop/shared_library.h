// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A library the program opens itself when it is first needed, by its ABI name, instead of
// linking it: what it brings with it is then not loaded, relocated and initialised before
// the main menu shows.

#include <span>
#include <string>
#include <vector>

namespace pv {

// Opens the library and finds each of `calls` in it: their addresses, in order. Empty when
// the library cannot be opened or lacks one of them; one line in the log then says why and
// what is `off` without it ("music is off"). An opened library stays open for the program's
// life: a call into it may still be running on a thread that was given up.
std::vector<void*> OpenLibraryCalls(const char* soname, std::span<const char* const> calls, const std::string& off);

}  // namespace pv
