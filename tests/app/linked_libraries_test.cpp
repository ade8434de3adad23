// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program starts with what its main menu needs: the libraries that only a recording from
// a file, the music or the progress window use are opened when first needed, not linked.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace {

using pv::test::ProcessOutcome;
using pv::test::RunProcess;

std::vector<std::string> Needed(const std::string& program) {
  const ProcessOutcome read = RunProcess("/usr/bin/readelf", {"--dynamic", program}, {"LC_ALL=C"});
  EXPECT_EQ(read.status, 0) << read.output;
  std::vector<std::string> needed;
  const std::regex entry(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
  for (std::sregex_iterator it(read.output.begin(), read.output.end(), entry), end; it != end; ++it) {
    needed.push_back((*it)[1].str());
  }
  return needed;
}

TEST(LinkedLibraries, NoneThatOnlyARecordingTheMusicOrTheProgressWindowNeeds) {
  const std::vector<std::string> needed = Needed(PV_PROGRAM);
  ASSERT_FALSE(needed.empty()) << "readelf found no libraries in " << PV_PROGRAM;
  for (const std::string& library : needed) {
    for (const char* lazy : {"libsndfile", "libfluidsynth", "libQt6Charts", "libQt6OpenGL"}) {
      EXPECT_NE(library.rfind(lazy, 0), 0u) << PV_PROGRAM << " is linked with " << library;
    }
  }
}

}  // namespace
