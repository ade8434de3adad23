// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file that stores a student's nine settings (one "<name>.lgn" per student in
// the data folder): its name, its bytes, and reading and writing it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/logged_on_student.h"
#include "students/settings_files.h"

namespace pv {

struct Context;

constexpr std::int32_t kMaxAnimSpeed = 999999999;

// Nine short lines take a few dozen bytes; a larger file is no settings file.
inline constexpr std::size_t kLargestSettingsFile = 4 * 1024;

// Leading and trailing spaces removed (spaces only, as in the file name rule).
std::string TrimSpaces(const std::string& text);

// The settings file of a student: data folder, the trimmed name, ".lgn"; the empty name
// is "teacher". No value when the trimmed name cannot name a student's files
// (StudentFilePath).
std::optional<std::string> StudentSettingsPath(const std::string& dataFolder, const std::string& name);

// The file's bytes: nine lines, a sign place before each value, a blank after it, CRLF.
std::string FormatStudentSettings(const StudentSettings& settings);

struct ParsedSettings {
  StudentSettings values;
  std::vector<SettingsProblem> problems;  // empty when clean
};

// Reads the first nine lines (CRLF or LF). A missing or non-numeric field takes the value
// of `fallback` (its defaults; a speed of 0 or more in it is the speed in use, kept); a value
// outside its range is brought to the nearest allowed one.
ParsedSettings ParseStudentSettings(const std::string& text, const StudentSettings& fallback);

// Values used for fields that a faulty file does not give. The speed stays the one in use
// when it is calibrated, so a faulty file does not start a new calibration at every visit.
StudentSettings FallbackSettings(const StudentSettings& inUse);

// Loads the student's record into cx.settings, and the student's switches into cx.switches
// (students/switch_file.h). A missing or faulty file leaves the program going with defaults
// for the faulty fields and tells the teacher once, in one message.
void ReadStudentSettings(Context& cx, const std::string& name);

// Writes cx.settings as the student's record (through a working copy, so a failure never
// leaves a half-written file). False, after a message to the teacher, when it failed.
bool WriteStudentSettings(Context& cx, const std::string& name);

// The settings file at `path` could not be made and the teacher has been told why: reading it
// finds it missing without telling again, and, like a faulty file, it is written only when the
// student's options are saved.
void SettingsFileNotMade(Context& cx, const std::string& path);

// True when the student's file was missing or faulty at its last reading.
bool SettingsFileIsFaulty(const Context& cx, const std::string& name);

}  // namespace pv
