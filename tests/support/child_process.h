// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a program as a child process and collects what it writes, for the tests that start
// the real program.

#include <string>
#include <vector>

namespace pv::test {

struct ProcessOutcome {
  bool started = false;
  bool exited = false;  // false when ended by a signal or stopped at the time limit
  bool timedOut = false;
  int status = -1;      // the exit status when it exited
  std::string output;   // standard output and standard error together
};

// Starts `program` with the arguments (without the program's name) and exactly the given
// environment ("NAME=value"), and waits for it; after `timeoutSeconds` it is killed.
ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment, double timeoutSeconds = 60);

}  // namespace pv::test
