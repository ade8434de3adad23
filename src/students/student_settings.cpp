// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/student_settings.h"


#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "base/file_operations.h"
#include "base/translation.h"
#include "state/context.h"
#include "students/profile_file.h"
#include "students/settings_files.h"
#include "students/students.h"
#include "students/switch_file.h"

namespace pv {

namespace {

constexpr int kFieldCount = 9;

struct FieldRule {
  const char* what;
  long long low;
  long long high;
};

// In file order. The speed's lower bound is the 32-bit floor: any negative speed is valid
// and means "not yet calibrated".
constexpr std::array<FieldRule, kFieldCount> kFields{{
    {PV_TEXT("Students", "animation speed"), INT32_MIN, kMaxAnimSpeed},
    {PV_TEXT("Students", "repetitions per activity"), 1, 9999},
    {PV_TEXT("Students", "background music"), 1, 2},
    {PV_TEXT("Students", "left switch picture"), 1, 9},
    {PV_TEXT("Students", "right switch picture"), 1, 9},
    {PV_TEXT("Students", "switch image prompting"), 1, 2},
    {PV_TEXT("Students", "switch image prompt interval"), 1, 25},
    {PV_TEXT("Students", "audio prompt"), 1, 2},
    {PV_TEXT("Students", "audio prompt interval"), 1, 25},
}};

std::array<long long, kFieldCount> ToArray(const StudentSettings& s) {
  return {s.AnimSpeed,     s.NumIterations,        s.MusicOn,       s.LeftSwitchImage,    s.RightSwitchImage,
          s.VisualPromptOn, s.VisualPromptInterval, s.AudioPromptOn, s.AudioPromptInterval};
}

StudentSettings FromArray(const std::array<long long, kFieldCount>& v) {
  StudentSettings s;
  s.AnimSpeed = static_cast<std::int32_t>(v[0]);
  s.NumIterations = static_cast<std::int16_t>(v[1]);
  s.MusicOn = static_cast<std::int16_t>(v[2]);
  s.LeftSwitchImage = static_cast<std::int16_t>(v[3]);
  s.RightSwitchImage = static_cast<std::int16_t>(v[4]);
  s.VisualPromptOn = static_cast<std::int16_t>(v[5]);
  s.VisualPromptInterval = static_cast<std::int16_t>(v[6]);
  s.AudioPromptOn = static_cast<std::int16_t>(v[7]);
  s.AudioPromptInterval = static_cast<std::int16_t>(v[8]);
  return s;
}

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// A whole number with an optional sign. Values beyond long long are saturated, so that
// they are clamped like any other value out of range.
std::optional<long long> ParseWholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (start == text.size()) return std::nullopt;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  long long value = 0;
  const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
  const auto result = std::from_chars(begin, text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return text[0] == '-' ? INT64_MIN : INT64_MAX;
  return value;
}

std::string Describe(int field, const std::string& detail) {
  return Fill(Translate("Students", "line %1 (%2) %3"), {std::to_string(field + 1), Translate("Students", kFields[field].what), detail});
}

std::string ValueText(int field, long long value) {
  if (field == 0 && value < 0) return Fill(Translate("Students", "%1 (speed not yet measured)"), {std::to_string(value)});
  return std::to_string(value);
}

// What takes the place of a line that gives no usable value.
std::string DefaultUsed(int field, long long value) {
  if (field == 0 && value >= 0) return Fill(Translate("Students", "the speed in use, %1, is kept"), {std::to_string(value)});
  return Fill(Translate("Students", "the default, %1, is used"), {ValueText(field, value)});
}

// What takes the place of a value out of its range.
std::string NearestUsed(int field, long long value) {
  if (field == 0 && value < 0) return Fill(Translate("Students", "%1 is used"), {ValueText(field, value)});
  return Fill(Translate("Students", "the nearest allowed value, %1, is used"), {std::to_string(value)});
}

void ShowOnce(Context& cx, const std::string& path, const std::string& text) { TellFaultOnce(cx, path, text, text); }

constexpr const char* kMissing = PV_TEXT("Students", "is missing or cannot be read");

}  // namespace

std::string TrimSpaces(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::string> StudentSettingsPath(const std::string& dataFolder, const std::string& name) {
  const std::string base = TrimSpaces(name);
  return StudentFilePath(dataFolder, base.empty() ? kTeacher : base, ".lgn");
}

std::string FormatStudentSettings(const StudentSettings& settings) {
  std::string text;
  for (long long value : ToArray(settings)) {
    if (value >= 0) text += ' ';
    text += std::to_string(value);
    text += " \r\n";
  }
  return text;
}

ParsedSettings ParseStudentSettings(const std::string& text, const StudentSettings& fallback) {
  std::array<long long, kFieldCount> values = ToArray(fallback);
  const std::array<long long, kFieldCount> defaults = values;
  ParsedSettings parsed;
  std::istringstream lines(text);
  for (int field = 0; field < kFieldCount; ++field) {
    std::string line;
    if (!std::getline(lines, line)) {
      parsed.problems.push_back({Describe(field, Translate("Students", "is missing")), DefaultUsed(field, defaults[field])});
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string item = TrimBlanks(line);
    const std::optional<long long> number = ParseWholeNumber(item);
    if (!number) {
      const std::string fault = item.empty() ? Translate("Students", "is empty")
                                             : Fill(Translate("Students", "holds \"%1\", which is not a whole number"),
                                                    {QuotedBeginning(item)});
      parsed.problems.push_back({Describe(field, fault), DefaultUsed(field, defaults[field])});
      values[field] = defaults[field];
      continue;
    }
    const FieldRule& rule = kFields[field];
    long long value = *number;
    if (value < rule.low || value > rule.high) {
      // A speed below the 32-bit range is still "not yet calibrated".
      value = (field == 0 && value < 0) ? -1 : std::clamp(value, rule.low, rule.high);
      const long long shownLow = field == 0 ? 0 : rule.low;
      parsed.problems.push_back({Describe(field, Fill(Translate("Students", "holds %1, outside %2 to %3"),
                                                      {QuotedBeginning(item), std::to_string(shownLow), std::to_string(rule.high)})),
                                 NearestUsed(field, value)});
    }
    values[field] = value;
  }
  parsed.values = FromArray(values);
  return parsed;
}

StudentSettings FallbackSettings(const StudentSettings& inUse) {
  StudentSettings fallback;
  if (inUse.AnimSpeed >= 0) fallback.AnimSpeed = inUse.AnimSpeed;
  return fallback;
}

namespace {

void ReadSettingsFile(Context& cx, const std::string& name) {
  const std::optional<std::string> path = StudentSettingsPath(cx.DataFolder, name);
  const StudentSettings fallback = FallbackSettings(cx.settings);
  if (!path) {
    cx.settings = fallback;
    ShowOnce(cx, name, Fill(Translate("Students", "\"%1\" cannot be the name of a settings file. Default settings are used."), {name}));
    return;
  }
  bool exists = false;
  std::string text;
  const std::optional<std::string> problem = ReadSmallSettingsFile(*cx.platform.files, *path, kLargestSettingsFile, PV_TEXT("Students", "settings file"), exists, text);
  if (problem || !exists) {
    cx.settings = fallback;
    cx.settingsFile.faultyFiles.insert(*path);
    const std::string fault = problem.value_or(kMissing);
    TellFaultOnce(cx, *path, fault,
                  Fill(Translate("Students", "The settings file \"%1\" %2.\n\nThe program goes on with default values. %3"),
                       {*path, problem.value_or(Translate("Students", kMissing)), Translate("Students", kRewrittenNote)}));
    return;
  }
  ParsedSettings parsed = ParseStudentSettings(text, fallback);
  cx.settings = parsed.values;
  if (parsed.problems.empty()) {
    ForgetFaults(cx, *path);
    return;
  }
  cx.settingsFile.faultyFiles.insert(*path);
  TellProblemsOnce(cx, *path, PV_TEXT("Students", "settings file"), parsed.problems);
}

}  // namespace

void ReadStudentSettings(Context& cx, const std::string& name) {
  ReadSettingsFile(cx, name);
  ReadSwitchSettings(cx, name);
  ReadProfile(cx, name);
}

bool WriteStudentSettings(Context& cx, const std::string& name) {
  return WriteSettingsFile(cx, StudentSettingsPath(cx.DataFolder, name), name, PV_TEXT("Students", "settings"),
                           FormatStudentSettings(cx.settings));
}

void SettingsFileNotMade(Context& cx, const std::string& path) {
  cx.settingsFile.faultyFiles.insert(path);
  cx.settingsFile.reportedFaults.insert(path + "\n" + kMissing);
}

bool SettingsFileIsFaulty(const Context& cx, const std::string& name) {
  const std::optional<std::string> path = StudentSettingsPath(cx.DataFolder, name);
  return !path || cx.settingsFile.faultyFiles.contains(*path);
}

}  // namespace pv
