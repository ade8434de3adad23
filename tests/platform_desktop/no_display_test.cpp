// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Started without a usable display, the program says so in one line and exits with 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/child_process.h"

namespace {

TEST(NoDisplay, ProgramSaysSoInOneLineAndExitsWithOne) {
  struct Case {
    std::vector<std::string> environment;
    std::string line;
  };
  const Case cases[] = {
      {{}, "Parvendal needs a graphical display; none was found.\n"},
      {{"DISPLAY=", "WAYLAND_DISPLAY="}, "Parvendal needs a graphical display; none was found.\n"},
      // A display that is named but cannot be reached: Qt would end with a core dump.
      {{"DISPLAY=:9876", "XDG_RUNTIME_DIR=/nonexistent"},
       "Parvendal needs a graphical display; it could not be opened.\n"},
  };
  for (const Case& c : cases) {
    const pv::test::ProcessOutcome outcome = pv::test::RunProcess(PV_PROGRAM, {}, c.environment);
    EXPECT_TRUE(outcome.exited) << "ended by a signal";
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, c.line);
  }
}

}  // namespace
