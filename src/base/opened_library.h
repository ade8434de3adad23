// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A library the program opens itself when it is first needed instead of linking it: what it
// brings with it is then not loaded, relocated and initialised before the main menu shows.

#include <span>
#include <string>
#include <vector>

namespace pv {

struct OpenedLibrary {
  bool opened = false;
  std::string whyNot;                // the system's words when it could not be opened
  std::vector<void*> calls;          // the calls asked for, in order; null where one is missing
  std::vector<std::string> missing;  // the names of those

  bool Complete() const { return opened && missing.empty(); }
  // "A, B": the missing calls, for a message.
  std::string MissingNames() const;
};

// Opens the library (a file name, looked for where the system looks, or a path) with every
// call bound at once, so that one that does not fit fails here and not halfway through its
// work, and finds each of `calls` in it. An opened library stays open for the program's life:
// a call into it may still be running on a thread that was given up.
OpenedLibrary OpenLibrary(const std::string& name, std::span<const char* const> calls);

}  // namespace pv
