// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student the program works for: the nine settings as the program holds them, and
// which settings files were faulty when read. Their file and rules are in students/.

#include <cstdint>
#include <set>
#include <string>

namespace pv {

// The default student: logged on when no other one is, and never removed.
inline constexpr const char* kTeacher = "teacher";

struct StudentSettings {
  std::int32_t AnimSpeed = -1;
  std::int16_t NumIterations = 3;
  std::int16_t MusicOn = 1;
  std::int16_t LeftSwitchImage = 2;
  std::int16_t RightSwitchImage = 3;
  std::int16_t VisualPromptOn = 1;
  std::int16_t VisualPromptInterval = 5;
  std::int16_t AudioPromptOn = 1;
  std::int16_t AudioPromptInterval = 10;
  friend bool operator==(const StudentSettings&, const StudentSettings&) = default;
};

// Settings files that were missing or faulty when last read. Such a file is not rewritten
// behind the teacher's back (the first-run calibration leaves it alone); saving the
// student's options writes it afresh. Each fault is told to the teacher once.
struct SettingsFileState {
  std::set<std::string> faultyFiles;
  std::set<std::string> reportedFaults;  // file name + description, already shown
};

}  // namespace pv
