// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program folder for the screenshots: the generated pictures of the real program folder,
// seen through links, an empty stand-in for every sound (nothing is played, but the program
// looks for the files), and sample students of its own, so that the real folder's settings
// and reports are never touched and the shots need no sound to be built first.

#include <filesystem>
#include <string>

#include "state/context.h"
#include "support/fakes.h"

namespace pv::guide {

// The student whose report, options and run the guide shows.
inline constexpr const char* kSampleStudent = "Sam";
// The student whose progress over some weeks the guide shows.
inline constexpr const char* kProgressStudent = "Maria";

// The data folder the student page names in the guide: where an installed program keeps a
// teacher's students, not the sample folder under the build the shots really use.
inline constexpr const char* kShownDataFolder = "/home/teacher/.local/share/parvendal";

// Empties `folder`, links every picture of `programFolder` into it, makes an empty file for
// every sound and piece of music `soundManifest` lists, and writes the teacher's and the
// sample students' settings (with a fixed speed, so no calibration runs). Throws
// std::runtime_error when the folder cannot be made.
void PrepareSampleFolder(const std::filesystem::path& programFolder, const std::filesystem::path& soundManifest,
                         const std::filesystem::path& folder);

// Adds a few activities to the sample student's report and table, and some weeks of them to
// the progress student's, through the statistics writer, oldest first; cx.DataFolder must be
// the sample folder and `clock` its clock, which dates the records. Leaves cx.run as it was.
void WriteSampleReport(Context& cx, test::FakeClock& clock);

}  // namespace pv::guide
