// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The presentation profile of a student, "<name>.profile" beside the settings file. An INI
// text that QSettings reads too:
//
//   [profile]
//   RewardPace = 1
//   Stage = as designed
//   SpeechVolume = 100
//   MusicVolume = 100
//   EffectsVolume = 100
//   Scanning = two switches
//   ScanSeconds = 2
//
// RewardPace 1 to 10; Stage "as designed" or "black"; the volumes 0 to 100 (percent, a "%"
// may follow); Scanning "two switches" or "automatic"; ScanSeconds 0.5 to 10 in tenths. A
// student without the file has the defaults of PresentationProfile, the lessons as designed.

#include <optional>
#include <string>
#include <vector>

#include "state/presentation_profile.h"
#include "students/settings_files.h"

namespace pv {

struct Context;

// The file for a student: trimmed name (empty = "teacher") and ".profile"; no value when the
// name cannot name a student's files.
std::optional<std::string> ProfileFilePath(const std::string& dataFolder, const std::string& name);

std::string FormatProfileFile(const PresentationProfile& profile);

struct ParsedProfile {
  PresentationProfile values;
  std::vector<SettingsProblem> problems;  // empty when clean
};

// A setting that is missing takes its default quietly; a faulty one takes its default and is
// one problem.
ParsedProfile ParseProfileFile(const std::string& text);

// Loads the student's profile into cx.profile: the defaults when there is no file; the
// defaults for the faulty settings of a faulty one, told to the teacher once in one message.
// The file is never rewritten here.
void ReadProfile(Context& cx, const std::string& name);

// Writes cx.profile as the student's profile file, through a working copy. False, after a
// message to the teacher, when it failed.
bool WriteProfile(Context& cx, const std::string& name);

bool ProfileFileExists(const Context& cx, const std::string& name);

// "2", "0.5", "10": tenths of a second as the file and the options page write them.
std::string ScanSecondsText(int tenths);

}  // namespace pv
