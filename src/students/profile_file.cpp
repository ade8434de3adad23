// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/profile_file.h"

#include <algorithm>
#include <charconv>

#include "base/translation.h"
#include "state/context.h"
#include "students/ini_text.h"
#include "students/student_settings.h"
#include "students/students.h"

namespace pv {

namespace {

constexpr const char* kSection = "profile";
// A profile is a few lines; anything larger is not one.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

constexpr const char* kAsDesigned = "as designed";
constexpr const char* kBlack = "black";
constexpr const char* kTwoSwitches = "two switches";
constexpr const char* kAutomatic = "automatic";

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The words of a value with single blanks between them, in lower case.
std::string Words(const std::string& text) {
  std::string words;
  bool blank = false;
  for (char c : Lower(text)) {
    if (c == ' ' || c == '\t') {
      blank = !words.empty();
      continue;
    }
    if (blank) words += ' ';
    blank = false;
    words += c;
  }
  return words;
}

std::optional<int> WholeNumber(const std::string& text) {
  if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "2", "2.5", "0.5": seconds with at most one decimal, in tenths.
std::optional<int> Tenths(const std::string& text) {
  const auto point = text.find('.');
  if (point == std::string::npos) {
    const std::optional<int> whole = WholeNumber(text);
    return whole ? std::optional<int>(*whole * 10) : std::nullopt;
  }
  const std::string before = text.substr(0, point), after = text.substr(point + 1);
  const std::optional<int> whole = before.empty() ? std::optional<int>(0) : WholeNumber(before);
  if (!whole || after.size() != 1 || after[0] < '0' || after[0] > '9') return std::nullopt;
  return *whole * 10 + (after[0] - '0');
}

// The value of a setting as one text: a list's commas put back.
std::string ValueOf(const IniSetting& s) {
  std::string value;
  for (const std::string& item : s.items) value += (value.empty() ? "" : ", ") + item;
  return value;
}

struct Reader {
  std::vector<SettingsProblem>& problems;

  void Fault(const IniSetting& s, const std::string& expected, const std::string& defaultText) {
    const std::string value = ValueOf(s);
    const std::string what = value.empty() ? Translate("Students", "is empty")
                                           : Fill(Translate("Students", "holds \"%1\", %2"), {QuotedBeginning(value), expected});
    problems.push_back({Fill(Translate("Students", "line %1 (%2) %3"), {std::to_string(s.line), s.key, what}),
                        Fill(Translate("Students", "the default, %1, is used"), {defaultText})});
  }

  void Number(const IniSetting& s, int& field, int low, int high, int fallback, bool percent) {
    std::string value = Words(ValueOf(s));
    if (percent && !value.empty() && value.back() == '%') value = Words(value.substr(0, value.size() - 1));
    const std::optional<int> n = WholeNumber(value);
    if (n && *n >= low && *n <= high) {
      field = *n;
      return;
    }
    field = fallback;
    const std::string unit = percent ? " %" : "";
    Fault(s,
          Fill(Translate("Students", "which is not a whole number from %1 to %2"),
               {std::to_string(low), std::to_string(high) + unit}),
          std::to_string(fallback) + unit);
  }

  template <typename Choice>
  void OneOf(const IniSetting& s, Choice& field, const char* first, const char* second, Choice firstValue,
             Choice secondValue) {
    const std::string value = Words(ValueOf(s));
    if (value == first || value == second) {
      field = value == first ? firstValue : secondValue;
      return;
    }
    field = firstValue;
    Fault(s, Fill(Translate("Students", "which is neither \"%1\" nor \"%2\""), {first, second}), std::string("\"") + first + "\"");
  }

  void Seconds(const IniSetting& s, int& tenths, int fallback) {
    const std::optional<int> t = Tenths(Words(ValueOf(s)));
    if (t && *t >= kMinScanTenths && *t <= kMaxScanTenths) {
      tenths = *t;
      return;
    }
    tenths = fallback;
    Fault(s,
          Fill(Translate("Students", "which is not a number of seconds from %1 to %2 in tenths"),
               {ScanSecondsText(kMinScanTenths), ScanSecondsText(kMaxScanTenths)}),
          Fill(Translate("Students", "%1 seconds"), {ScanSecondsText(fallback)}));
  }
};

void Tell(Context& cx, const std::string& path, const std::string& text) { TellFaultOnce(cx, path, text, text); }

}  // namespace

std::optional<std::string> ProfileFilePath(const std::string& dataFolder, const std::string& name) {
  const std::string base = TrimSpaces(name);
  return StudentFilePath(dataFolder, base.empty() ? kTeacher : base, ".profile");
}

std::string ScanSecondsText(int tenths) {
  return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
}

std::string FormatProfileFile(const PresentationProfile& p) {
  return "; The presentation of one student (see \"Students who see little, students with one switch\"\n"
         "; in the user guide).\n"
         "; RewardPace: each frame of an animation stays this many screen refreshes (1 to 10).\n"
         "; Stage: \"as designed\" or \"black\" (every coloured stage drawn black).\n"
         "; SpeechVolume, MusicVolume, EffectsVolume: percent of the usual loudness (0 to 100).\n"
         "; Scanning: \"two switches\" or \"automatic\" (Lessons 5 to 7: the pointer moves by itself\n"
         ";   every ScanSeconds, 0.5 to 10, and either switch selects).\n" +
         IniSectionLine(kSection) + IniSettingLine("RewardPace", {std::to_string(p.RewardPace)}) +
         IniSettingLine("Stage", {p.Stage == StageColours::Black ? kBlack : kAsDesigned}) +
         IniSettingLine("SpeechVolume", {std::to_string(p.SpeechVolume)}) +
         IniSettingLine("MusicVolume", {std::to_string(p.MusicVolume)}) +
         IniSettingLine("EffectsVolume", {std::to_string(p.EffectsVolume)}) +
         IniSettingLine("Scanning", {p.Scanning == ScanMode::Automatic ? kAutomatic : kTwoSwitches}) +
         IniSettingLine("ScanSeconds", {ScanSecondsText(p.ScanTenths)});
}

ParsedProfile ParseProfileFile(const std::string& text) {
  const PresentationProfile d;
  ParsedProfile parsed;
  PresentationProfile& v = parsed.values;
  Reader read{parsed.problems};
  const IniText ini = ParseIni(text);
  for (int line : ini.unreadableLines) {
    parsed.problems.push_back({Fill(Translate("Students", "line %1 is not a setting"), {std::to_string(line)}), Translate("Students", "it is left out")});
  }
  for (const IniSetting& s : ini.settings) {
    if (!s.section.empty() && Lower(s.section) != kSection) continue;
    const std::string key = Lower(s.key);
    if (key == "rewardpace") {
      read.Number(s, v.RewardPace, kMinRewardPace, kMaxRewardPace, d.RewardPace, false);
    } else if (key == "stage") {
      read.OneOf(s, v.Stage, kAsDesigned, kBlack, StageColours::AsDesigned, StageColours::Black);
    } else if (key == "speechvolume") {
      read.Number(s, v.SpeechVolume, 0, kMaxVolume, d.SpeechVolume, true);
    } else if (key == "musicvolume") {
      read.Number(s, v.MusicVolume, 0, kMaxVolume, d.MusicVolume, true);
    } else if (key == "effectsvolume") {
      read.Number(s, v.EffectsVolume, 0, kMaxVolume, d.EffectsVolume, true);
    } else if (key == "scanning") {
      read.OneOf(s, v.Scanning, kTwoSwitches, kAutomatic, ScanMode::TwoSwitches, ScanMode::Automatic);
    } else if (key == "scanseconds") {
      read.Seconds(s, v.ScanTenths, d.ScanTenths);
    } else {
      parsed.problems.push_back(
          {Fill(Translate("Students", "line %1 (%2) is not a profile setting"), {std::to_string(s.line), QuotedBeginning(s.key)}),
           Translate("Students", "it is left out")});
    }
  }
  return parsed;
}

void ReadProfile(Context& cx, const std::string& name) {
  cx.profile = PresentationProfile{};
  const std::optional<std::string> path = ProfileFilePath(cx.DataFolder, name);
  if (!path) return;
  bool exists = false;
  std::string bytes;
  const std::optional<std::string> problem = ReadSmallSettingsFile(*cx.platform.files, *path, kLargestFile, PV_TEXT("Students", "profile"), exists, bytes);
  if (!problem && !exists) return;
  if (problem) {
    cx.settingsFile.faultyFiles.insert(*path);
    Tell(cx, *path,
         Fill(Translate("Students", "The profile \"%1\" %2.\n\nThe program goes on with the lessons as designed. %3"),
              {*path, *problem, Translate("Students", kRewrittenNote)}));
    return;
  }
  ParsedProfile parsed = ParseProfileFile(bytes);
  cx.profile = parsed.values;
  if (parsed.problems.empty()) {
    ForgetFaults(cx, *path);
    return;
  }
  cx.settingsFile.faultyFiles.insert(*path);
  TellProblemsOnce(cx, *path, PV_TEXT("Students", "profile"), parsed.problems);
}

bool WriteProfile(Context& cx, const std::string& name) {
  return WriteSettingsFile(cx, ProfileFilePath(cx.DataFolder, name), name, PV_TEXT("Students", "profile"), FormatProfileFile(cx.profile));
}

bool ProfileFileExists(const Context& cx, const std::string& name) { return SomethingStandsAt(cx, ProfileFilePath(cx.DataFolder, name)); }

}  // namespace pv
