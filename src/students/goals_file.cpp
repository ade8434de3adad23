// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/goals_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "base/file_operations.h"
#include "base/translation.h"
#include "state/context.h"
#include "students/ini_text.h"
#include "students/students.h"

namespace pv {

namespace {

constexpr const char* kExtension = ".goals";
constexpr const char* kSectionPrefix = "goal ";
// A goals file is a few lines a goal; anything larger is not one.
constexpr std::uintmax_t kLargestFile = 256 * 1024;

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::optional<double> Decimal(const std::string& text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

std::optional<int> Whole(const std::string& text, int least, int most) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
  return value;
}

// "8", "4.5", "0.25": as few digits as the value needs, at most two after the point.
std::string DecimalText(double value) {
  const long long hundredths = std::llround(value * 100);
  std::string text = std::to_string(hundredths / 100);
  if (hundredths % 100 != 0) {
    text += '.' + std::to_string(hundredths % 100 / 10);
    if (hundredths % 10 != 0) text += std::to_string(hundredths % 10);
  }
  return text;
}

// A setting of ours is named as it stands; any other key only by its beginning.
std::string Where(const IniSetting& s, bool ours) {
  return Fill(Translate("Students", "line %1 (%2)"), {std::to_string(s.line), ours ? s.key : QuotedBeginning(s.key)});
}

}  // namespace

std::optional<std::string> GoalsFilePath(const std::string& dataFolder, const std::string& name) {
  return StudentFilePath(dataFolder, name, kExtension);
}

std::string FormatGoalsFile(const std::vector<Goal>& goals) {
  std::string text = "; The goals of a student: one section a goal, for a lesson or an activity.\n";
  int number = 0;
  for (const Goal& g : goals) {
    text += "\n" + IniSectionLine(kSectionPrefix + std::to_string(++number));
    if (g.lesson > 0) {
      text += IniSettingLine("lesson", {std::to_string(g.lesson)});
    } else {
      text += IniSettingLine("activity", {g.activity});
    }
    if (g.appropriatePerMinute) text += IniSettingLine("appropriate_per_minute", {DecimalText(*g.appropriatePerMinute)});
    if (g.inappropriatePercent) text += IniSettingLine("inappropriate_percent", {std::to_string(*g.inappropriatePercent)});
    if (g.unpromptedPercent) text += IniSettingLine("unprompted_percent", {std::to_string(*g.unpromptedPercent)});
    if (g.medianLatencySeconds) text += IniSettingLine("median_latency_seconds", {DecimalText(*g.medianLatencySeconds)});
    text += IniSettingLine("sessions_running", {std::to_string(g.sessionsRunning)});
  }
  return text;
}

ParsedGoals ParseGoalsFile(const std::string& text) {
  ParsedGoals parsed;
  const IniText ini = ParseIni(text);
  for (int line : ini.unreadableLines) {
    parsed.problems.push_back({Fill(Translate("Students", "line %1 is not a setting"), {std::to_string(line)}), Translate("Students", "it is left out")});
  }
  // The goals in the order of their sections' first lines.
  std::map<std::string, std::size_t> bySection;
  std::vector<std::pair<int, Goal>> goals;  // the first line of the section, the goal
  auto problem = [&](const IniSetting& s, const std::string& fault, bool ours = true) {
    parsed.problems.push_back({Where(s, ours) + " " + fault, Translate("Students", "it is left out")});
  };
  for (const IniSetting& s : ini.settings) {
    const std::string section = Lower(s.section);
    if (!section.starts_with(kSectionPrefix)) {
      problem(s, Translate("Students", "is not in a goal's section"), false);
      continue;
    }
    auto [at, added] = bySection.try_emplace(section, goals.size());
    if (added) goals.push_back({s.line, Goal{}});
    Goal& g = goals[at->second].second;
    const std::string key = Lower(s.key);
    const std::string item = s.items.size() == 1 ? s.items[0] : std::string();
    if (key == "lesson") {
      if (const auto lesson = Whole(item, 1, 7)) {
        g.lesson = *lesson;
        g.activity.clear();
      } else {
        problem(s, Translate("Students", "is not a lesson from 1 to 7"));
      }
    } else if (key == "activity") {
      // A title of ours has none of the characters an INI value would have to quote.
      const bool plain = std::none_of(item.begin(), item.end(), [](unsigned char c) {
        return c < 0x20 || c == 0x7f || c == ',' || c == ';' || c == '"' || c == '\\';
      });
      if (!item.empty() && plain && s.items.size() == 1) {
        g.activity = item;
        g.lesson = 0;
      } else {
        problem(s, Translate("Students", "names no activity"));
      }
    } else if (key == "appropriate_per_minute") {
      if (const auto v = Decimal(item); v && *v <= 1000) {
        g.appropriatePerMinute = *v;
      } else {
        problem(s, Translate("Students", "is not a number of presses a minute"));
      }
    } else if (key == "inappropriate_percent" || key == "unprompted_percent") {
      if (const auto v = Whole(item, 0, 100)) {
        (key == "inappropriate_percent" ? g.inappropriatePercent : g.unpromptedPercent) = *v;
      } else {
        problem(s, Translate("Students", "is not a percentage from 0 to 100"));
      }
    } else if (key == "median_latency_seconds") {
      if (const auto v = Decimal(item); v && *v <= 3600) {
        g.medianLatencySeconds = *v;
      } else {
        problem(s, Translate("Students", "is not a number of seconds"));
      }
    } else if (key == "sessions_running") {
      if (const auto v = Whole(item, 1, kMostSessionsRunning)) {
        g.sessionsRunning = *v;
      } else {
        problem(s, Fill(Translate("Students", "is not a number of sessions from 1 to %1"), {std::to_string(kMostSessionsRunning)}));
      }
    } else {
      problem(s, Translate("Students", "is not a goal's setting"), false);
    }
  }
  for (auto& [line, g] : goals) {
    if (g.lesson == 0 && g.activity.empty()) {
      parsed.problems.push_back(
          {Fill(Translate("Students", "the goal that begins on line %1 is for no lesson or activity"), {std::to_string(line)}),
           Translate("Students", "the goal is left out")});
    } else if (!g.HasMeasure()) {
      parsed.problems.push_back(
          {Fill(Translate("Students", "the goal that begins on line %1 sets nothing to reach"), {std::to_string(line)}),
           Translate("Students", "the goal is left out")});
    } else {
      parsed.goals.push_back(std::move(g));
    }
  }
  return parsed;
}

std::vector<Goal> ReadGoals(Context& cx, const std::string& name) {
  const std::optional<std::string> path = GoalsFilePath(cx.DataFolder, name);
  if (!path) return {};
  bool exists = false;
  std::string bytes;
  const std::optional<std::string> problem = ReadSmallSettingsFile(*cx.platform.files, *path, kLargestFile, PV_TEXT("Students", "goals file"), exists, bytes);
  if (!problem && !exists) return {};
  auto fault = [&](const std::string& what) {
    const std::string text = Fill(Translate("Students", "The goals file \"%1\" %2.\n\nThe progress window shows no goals. %3"),
                                  {*path, what, Translate("Students", kRewrittenNote)});
    TellFaultOnce(cx, *path, text, text);
    return std::vector<Goal>{};
  };
  if (problem) return fault(*problem);
  ParsedGoals parsed = ParseGoalsFile(bytes);
  if (parsed.problems.empty()) {
    ForgetFaults(cx, *path);
  } else {
    TellProblemsOnce(cx, *path, PV_TEXT("Students", "goals file"), parsed.problems);
  }
  return std::move(parsed.goals);
}

bool WriteGoals(Context& cx, const std::string& name, const std::vector<Goal>& goals) {
  return WriteSettingsFile(cx, GoalsFilePath(cx.DataFolder, name), name, PV_TEXT("Students", "goals"), FormatGoalsFile(goals));
}

bool GoalsFileExists(const Context& cx, const std::string& name) {
  const std::optional<std::string> path = GoalsFilePath(cx.DataFolder, name);
  return path && StandsThere(cx.platform.files->Kind(*path, Links::Followed));
}

}  // namespace pv
