// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --help and --version answer without a display; anything else that is
// not a known option ends the program with one line and exit status 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace {

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  for (const char* option : {"--help", "-h"}) {
    SCOPED_TRACE(option);
    const pv::test::ProcessOutcome outcome = pv::test::RunProcess(PV_PROGRAM, {option}, {});
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output.rfind("Usage: parvendal [options]\n", 0), 0u) << outcome.output;
    // Where each setting comes from: the option, the environment, the computer's settings file.
    for (const char* listed : {"--help", "--version", "--data-folder <folder>", "PARVENDAL_DATA",
                               "/etc/parvendal/parvendal.conf", "[data]", "--language <code>"}) {
      EXPECT_NE(outcome.output.find(listed), std::string::npos) << listed;
    }
  }
  for (const char* option : {"--version", "-v"}) {
    SCOPED_TRACE(option);
    const pv::test::ProcessOutcome outcome = pv::test::RunProcess(PV_PROGRAM, {option}, {});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(std::regex_search(outcome.output, std::regex("^parvendal [0-9]+(\\.[0-9]+)+\n"))) << outcome.output;
    // The licences by their names, as a school's IT person would look for them.
    for (const char* named : {"Copyright", "GNU General Public License, version 3 or later",
                              "Creative Commons Attribution-ShareAlike 4.0"}) {
      EXPECT_NE(outcome.output.find(named), std::string::npos) << named << " in " << outcome.output;
    }
  }
}

TEST(CommandLine, AnythingElseIsOneLineAndExitStatusTwo) {
  const struct {
    std::vector<std::string> arguments;
    const char* named;  // what the line must name
  } cases[] = {
      {{"--bogus"}, "bogus"},
      {{"-x"}, "'x'"},
      {{"students"}, "students"},
      {{"--data-folder"}, "--data-folder"},
      {{"--data-folder="}, "--data-folder"},
      {{"--data-folder", "/tmp", "--bogus"}, "bogus"},
      {{"--language"}, "--language"},
      {{"--language="}, "--language"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const pv::test::ProcessOutcome outcome = pv::test::RunProcess(PV_PROGRAM, c.arguments, {});
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    EXPECT_EQ(outcome.output.rfind("parvendal: ", 0), 0u) << outcome.output;
    EXPECT_NE(outcome.output.find(c.named), std::string::npos) << outcome.output;
    EXPECT_NE(outcome.output.find("parvendal --help"), std::string::npos) << outcome.output;
  }
}

}  // namespace
