// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The switch file of a student, "<name>.switches" beside the settings file: which inputs
// work the Step and the Select switch, and the acceptance and release times. An INI text
// that QSettings reads too:
//
//   [switches]
//   step = key Space, mouse left
//   select = key Enter
//   acceptance_ms = 0
//   release_ms = 0
//
// An input is "key NAME" (key 1, key F7, key Left, key Space), "mouse left", "mouse right",
// "mouse middle", "controller BUTTON" (a, b, x, y, start, leftshoulder, dpup, ...) or
// "joystick button NUMBER" (from 1). A student without the file has the defaults of
// SwitchSettings, the behaviour of a program without switch files.

#include <optional>
#include <string>
#include <vector>

#include "state/switch_settings.h"
#include "students/settings_files.h"

namespace pv {

struct Context;

// The file for a student: trimmed name (empty = "teacher") and ".switches"; no value when the
// name cannot name a student's files.
std::optional<std::string> SwitchFilePath(const std::string& dataFolder, const std::string& name);

// An input as the file writes it ("key F7", "mouse left", "joystick button 3"), and back.
// Reading ignores case and the number of blanks between words.
std::string InputText(const SwitchInput& input);
std::optional<SwitchInput> ParseInputText(const std::string& text);

std::string FormatSwitchFile(const SwitchSettings& settings);

struct ParsedSwitches {
  SwitchSettings values;
  std::vector<SettingsProblem> problems;  // empty when clean
};

// A setting that is missing takes its default quietly; a faulty one takes its default and is
// one problem. When both switches would have an input in common, both take their defaults.
ParsedSwitches ParseSwitchFile(const std::string& text);

// Loads the student's switches into cx.switches: the defaults when there is no file; the
// defaults for the faulty settings of a faulty one, told to the teacher once in one message.
// The file is never rewritten here.
void ReadSwitchSettings(Context& cx, const std::string& name);

// Writes cx.switches as the student's switch file, through a working copy. False, after a
// message to the teacher, when it failed.
bool WriteSwitchSettings(Context& cx, const std::string& name);

bool SwitchFileExists(const Context& cx, const std::string& name);

}  // namespace pv
