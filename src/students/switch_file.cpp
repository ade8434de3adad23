// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/switch_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>
#include <utility>

#include "base/file_operations.h"
#include "base/translation.h"
#include "state/context.h"
#include "students/ini_text.h"
#include "students/student_settings.h"
#include "students/students.h"

namespace pv {

namespace {

constexpr const char* kSection = "switches";
// A switch file is a few lines; anything larger is not one.
constexpr std::size_t kLargestFile = 64 * 1024;

struct Named {
  int code;
  const char* name;
};

// Keys other than letters and digits, by name: the punctuation too, so that no name holds a
// character that INI text gives a meaning.
constexpr std::array kKeyNames{
    Named{keys::kBackspace, "Backspace"}, Named{keys::kTab, "Tab"},
    Named{keys::kEnter, "Enter"},         Named{keys::kShift, "Shift"},
    Named{keys::kControl, "Control"},     Named{keys::kAlt, "Alt"},
    Named{keys::kEscape, "Escape"},       Named{keys::kSpace, "Space"},
    Named{keys::kLeft, "Left"},           Named{keys::kUp, "Up"},
    Named{keys::kRight, "Right"},         Named{keys::kDown, "Down"},
    Named{keys::kHome, "Home"},           Named{keys::kEnd, "End"},
    Named{keys::kPageUp, "PageUp"},       Named{keys::kPageDown, "PageDown"},
    Named{keys::kInsert, "Insert"},       Named{keys::kDelete, "Delete"},
    Named{keys::kCapsLock, "CapsLock"},   Named{keys::kNumLock, "NumLock"},
    Named{keys::kScrollLock, "ScrollLock"}, Named{keys::kPause, "Pause"},
    Named{keys::kPrint, "Print"},         Named{keys::kMenu, "Menu"},
    Named{keys::kMeta, "Meta"},           Named{'!', "Exclam"},
    Named{'"', "QuoteDbl"},               Named{'#', "NumberSign"},
    Named{'$', "Dollar"},                 Named{'%', "Percent"},
    Named{'&', "Ampersand"},              Named{'\'', "Apostrophe"},
    Named{'(', "ParenLeft"},              Named{')', "ParenRight"},
    Named{'*', "Asterisk"},               Named{'+', "Plus"},
    Named{',', "Comma"},                  Named{'-', "Minus"},
    Named{'.', "Period"},                 Named{'/', "Slash"},
    Named{':', "Colon"},                  Named{';', "Semicolon"},
    Named{'<', "Less"},                   Named{'=', "Equal"},
    Named{'>', "Greater"},                Named{'?', "Question"},
    Named{'@', "At"},                     Named{'[', "BracketLeft"},
    Named{'\\', "Backslash"},             Named{']', "BracketRight"},
    Named{'^', "Circumflex"},             Named{'_', "Underscore"},
    Named{'`', "Grave"},                  Named{'{', "BraceLeft"},
    Named{'|', "Bar"},                    Named{'}', "BraceRight"},
    Named{'~', "Tilde"},
};

constexpr std::array<const char*, kControllerButtonCount> kControllerNames{
    "a",          "b",          "x",          "y",          "back",       "guide",        "start",
    "leftstick",  "rightstick", "leftshoulder", "rightshoulder", "dpup",   "dpdown",       "dpleft",
    "dpright",    "misc1",      "paddle1",    "paddle2",    "paddle3",    "paddle4",      "touchpad",
};

constexpr std::array kMouseNames{Named{kMouseLeft, "left"}, Named{kMouseRight, "right"}, Named{kMouseMiddle, "middle"}};

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool IsLetterOrDigit(int code) { return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'); }

std::optional<int> NumberFrom(const std::string& text) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::optional<int> KeyCode(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "return") return keys::kEnter;
  for (const Named& n : kKeyNames) {
    if (Lower(n.name) == lower) return n.code;
  }
  if (lower.size() == 1) {
    const int c = lower[0] >= 'a' && lower[0] <= 'z' ? lower[0] - 'a' + 'A' : lower[0];
    if (IsLetterOrDigit(c)) return c;
  }
  if (lower.size() >= 2 && lower[0] == 'f') {
    const std::optional<int> n = NumberFrom(lower.substr(1));
    if (n && *n >= 1 && *n <= keys::kFunctionKeys) return keys::kF1 + *n - 1;
  }
  return std::nullopt;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string ListText(const std::vector<SwitchInput>& inputs) {
  std::string text;
  for (const SwitchInput& input : inputs) text += (text.empty() ? "" : ", ") + InputText(input);
  return text;
}

std::string Describe(const IniSetting& s, const std::string& detail) {
  return Fill(Translate("Students", "line %1 (%2) %3"), {std::to_string(s.line), s.key, detail});
}

std::string DefaultUsed(const std::string& value) { return Fill(Translate("Students", "the default, %1, is used"), {value}); }

bool Shares(const std::vector<SwitchInput>& a, const std::vector<SwitchInput>& b, SwitchInput& common) {
  for (const SwitchInput& input : a) {
    if (std::find(b.begin(), b.end(), input) != b.end()) {
      common = input;
      return true;
    }
  }
  return false;
}

// One of "step" and "select": every item an input, at least one.
void ReadInputs(const IniSetting& s, std::vector<SwitchInput>& inputs, const std::vector<SwitchInput>& fallback,
                std::vector<SettingsProblem>& problems) {
  std::vector<SwitchInput> read;
  for (const std::string& item : s.items) {
    const std::optional<SwitchInput> input = ParseInputText(item);
    if (!input) {
      problems.push_back({Describe(s, item.empty() ? Translate("Students", "has an empty item")
                                                   : Fill(Translate("Students", "holds \"%1\", which names no input"),
                                                          {QuotedBeginning(item)})),
                          DefaultUsed(ListText(fallback))});
      inputs = fallback;
      return;
    }
    if (std::find(read.begin(), read.end(), *input) == read.end()) read.push_back(*input);
  }
  if (read.empty()) {
    problems.push_back({Describe(s, Translate("Students", "is empty")), DefaultUsed(ListText(fallback))});
    inputs = fallback;
    return;
  }
  inputs = std::move(read);
}

void ReadTime(const IniSetting& s, int& ms, std::vector<SettingsProblem>& problems) {
  const std::string item = s.items.size() == 1 ? s.items[0] : "";
  const std::optional<int> value = NumberFrom(item);
  if (value && *value <= kMaxSwitchTimeMs) {
    ms = *value;
    return;
  }
  std::string fault;
  if (s.items.empty()) {
    fault = Translate("Students", "is empty");
  } else if (s.items.size() > 1 || !value) {
    std::string shown;
    for (const std::string& i : s.items) shown += (shown.empty() ? "" : ", ") + i;
    fault = Fill(Translate("Students", "holds \"%1\", which is not a number of milliseconds"), {QuotedBeginning(shown)});
  } else {
    fault = Fill(Translate("Students", "holds %1, outside %2 to %3"), {QuotedBeginning(item), "0", std::to_string(kMaxSwitchTimeMs)});
  }
  ms = 0;
  problems.push_back({Describe(s, fault), DefaultUsed("0 ms")});
}

bool IsSection(const std::string& section) { return section.empty() || Lower(section) == kSection; }

void Tell(Context& cx, const std::string& path, const std::string& text) { TellFaultOnce(cx, path, text, text); }

}  // namespace

std::optional<std::string> SwitchFilePath(const std::string& dataFolder, const std::string& name) {
  const std::string base = TrimSpaces(name);
  return StudentFilePath(dataFolder, base.empty() ? kTeacher : base, ".switches");
}

std::string InputText(const SwitchInput& input) {
  switch (input.kind) {
    case InputKind::Key: {
      for (const Named& n : kKeyNames) {
        if (n.code == input.code) return std::string("key ") + n.name;
      }
      if (IsLetterOrDigit(input.code)) return std::string("key ") + static_cast<char>(input.code);
      if (input.code >= keys::kF1 && input.code < keys::kF1 + keys::kFunctionKeys) {
        return "key F" + std::to_string(input.code - keys::kF1 + 1);
      }
      break;
    }
    case InputKind::MouseButton:
      for (const Named& n : kMouseNames) {
        if (n.code == input.code) return std::string("mouse ") + n.name;
      }
      break;
    case InputKind::ControllerButton:
      if (input.code >= 0 && input.code < kControllerButtonCount) return std::string("controller ") + kControllerNames[input.code];
      break;
    case InputKind::JoystickButton:
      if (input.code >= 0 && input.code < kJoystickButtonCount) return "joystick button " + std::to_string(input.code + 1);
      break;
  }
  return "unknown input";
}

std::optional<SwitchInput> ParseInputText(const std::string& text) {
  const std::vector<std::string> words = Words(text);
  if (words.size() < 2) return std::nullopt;
  const std::string kind = Lower(words[0]);
  if (kind == "key" && words.size() == 2) {
    if (const std::optional<int> code = KeyCode(words[1])) return SwitchInput{InputKind::Key, *code};
  }
  if (kind == "mouse" && words.size() == 2) {
    for (const Named& n : kMouseNames) {
      if (Lower(words[1]) == n.name) return SwitchInput{InputKind::MouseButton, n.code};
    }
  }
  if (kind == "controller" && words.size() == 2) {
    for (int i = 0; i < kControllerButtonCount; ++i) {
      if (Lower(words[1]) == kControllerNames[i]) return SwitchInput{InputKind::ControllerButton, i};
    }
  }
  if (kind == "joystick" && words.size() == 3 && Lower(words[1]) == "button") {
    const std::optional<int> n = NumberFrom(words[2]);
    if (n && *n >= 1 && *n <= kJoystickButtonCount) return SwitchInput{InputKind::JoystickButton, *n - 1};
  }
  return std::nullopt;
}

std::string FormatSwitchFile(const SwitchSettings& settings) {
  auto items = [](const std::vector<SwitchInput>& inputs) {
    std::vector<std::string> texts;
    for (const SwitchInput& input : inputs) texts.push_back(InputText(input));
    return texts;
  };
  return "; The switches of one student (see \"Setting up switches\" in the user guide).\n"
         "; step, select: the inputs that work the switch, separated by commas: key NAME,\n"
         ";   mouse left, mouse right, mouse middle, controller BUTTON, joystick button NUMBER.\n"
         "; acceptance_ms: a press counts once the switch has been down this long (0 to 2000).\n"
         "; release_ms: after a release, a new press this soon is ignored (0 to 2000).\n" +
         IniSectionLine(kSection) + IniSettingLine("step", items(settings.step)) +
         IniSettingLine("select", items(settings.select)) +
         IniSettingLine("acceptance_ms", {std::to_string(settings.acceptanceMs)}) +
         IniSettingLine("release_ms", {std::to_string(settings.releaseMs)});
}

ParsedSwitches ParseSwitchFile(const std::string& text) {
  const SwitchSettings defaults;
  ParsedSwitches parsed;
  SwitchSettings& v = parsed.values;
  const IniText ini = ParseIni(text);
  for (int line : ini.unreadableLines) {
    parsed.problems.push_back({Fill(Translate("Students", "line %1 is not a setting"), {std::to_string(line)}), Translate("Students", "it is left out")});
  }
  const IniSetting* lastInputs = nullptr;
  for (const IniSetting& s : ini.settings) {
    if (!IsSection(s.section)) continue;
    const std::string key = Lower(s.key);
    if (key == "step" || key == "select") {
      ReadInputs(s, key == "step" ? v.step : v.select, key == "step" ? defaults.step : defaults.select, parsed.problems);
      lastInputs = &s;
    } else if (key == "acceptance_ms") {
      ReadTime(s, v.acceptanceMs, parsed.problems);
    } else if (key == "release_ms") {
      ReadTime(s, v.releaseMs, parsed.problems);
    } else {
      parsed.problems.push_back(
          {Fill(Translate("Students", "line %1 (%2) is not a switch setting"), {std::to_string(s.line), QuotedBeginning(s.key)}),
           Translate("Students", "it is left out")});
    }
  }
  SwitchInput common;
  if (Shares(v.step, v.select, common)) {
    const std::string both = Fill(Translate("Students", "gives %1 to both switches"), {InputText(common)});
    parsed.problems.push_back({lastInputs ? Describe(*lastInputs, both) : both,
                               Fill(Translate("Students", "the defaults, %1 for Step and %2 for Select, are used"),
                                    {ListText(defaults.step), ListText(defaults.select)})});
    v.step = defaults.step;
    v.select = defaults.select;
  }
  return parsed;
}

void ReadSwitchSettings(Context& cx, const std::string& name) {
  cx.switches = SwitchSettings{};
  const std::optional<std::string> path = SwitchFilePath(cx.DataFolder, name);
  if (!path) return;
  bool exists = false;
  std::string bytes;
  const std::optional<std::string> problem = ReadSmallSettingsFile(*cx.platform.files, *path, kLargestFile, PV_TEXT("Students", "switch file"), exists, bytes);
  if (!problem && !exists) return;
  const SwitchSettings defaults;
  const std::string kept = Fill(Translate("Students",
                                          "The program goes on with the default switches (%1 for Step, %2 for Select, no "
                                          "acceptance or release time). %3"),
                                {ListText(defaults.step), ListText(defaults.select), Translate("Students", kRewrittenNote)});
  auto fault = [&](const std::string& what) {
    cx.settingsFile.faultyFiles.insert(*path);
    Tell(cx, *path, Fill(Translate("Students", "The switch file \"%1\" %2.\n\n%3"), {*path, what, kept}));
  };
  if (problem) return fault(*problem);
  ParsedSwitches parsed = ParseSwitchFile(bytes);
  cx.switches = parsed.values;
  if (parsed.problems.empty()) {
    ForgetFaults(cx, *path);
    return;
  }
  cx.settingsFile.faultyFiles.insert(*path);
  TellProblemsOnce(cx, *path, PV_TEXT("Students", "switch file"), parsed.problems);
}

bool WriteSwitchSettings(Context& cx, const std::string& name) {
  return WriteSettingsFile(cx, SwitchFilePath(cx.DataFolder, name), name, PV_TEXT("Students", "switches"), FormatSwitchFile(cx.switches));
}

bool SwitchFileExists(const Context& cx, const std::string& name) { return SomethingStandsAt(cx, SwitchFilePath(cx.DataFolder, name)); }

}  // namespace pv
