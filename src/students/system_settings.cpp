// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/system_settings.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "base/path_names.h"
#include "base/translation.h"
#include "students/ini_text.h"
#include "students/settings_files.h"

namespace pv {

namespace {

// A few commented lines; anything larger is not this file.
constexpr std::size_t kLargestFile = 64 * 1024;
constexpr const char* kWhat = PV_TEXT("Students", "settings file of this computer");

// Takes a setting's value into the settings; the fault, as "which is not ...", when the value
// is refused and the setting keeps its default.
using Take = std::optional<std::string> (*)(const IniSetting&, SystemSettings&);

std::optional<std::string> TakeDataFolder(const IniSetting& s, SystemSettings& settings) {
  if (s.items.empty()) return std::nullopt;  // "folder =": none named
  if (s.items.size() > 1) {
    return Translate("SystemSettings", "which is a list (a folder whose name holds a comma is written in double quotes)");
  }
  const std::string& folder = s.items.front();
  // Every user starts the program from a folder of their own: a relative name means nothing.
  if (!IsAbsolutePath(folder)) return Translate("SystemSettings", "which is not a folder's full name (one that begins with \"/\")");
  settings.dataFolder = NormalPath(folder);
  return std::nullopt;
}

// A language code as the desktop's locales write them: "de", "de_AT", "pt-BR".
std::optional<std::string> TakeLanguage(const IniSetting& s, SystemSettings& settings) {
  if (s.items.empty()) return std::nullopt;  // "language =": none named
  const std::string& code = s.items.front();
  const auto letters = [](const std::string& part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
  };
  const std::size_t cut = code.find_first_of("_-");
  const std::string language = code.substr(0, cut);
  const bool plain = s.items.size() == 1 && language.size() >= 2 && language.size() <= 3 && letters(language) &&
                     (cut == std::string::npos || letters(code.substr(cut + 1)));
  if (!plain) return Translate("SystemSettings", "which is not a language code such as de or en");
  settings.language = code;
  return std::nullopt;
}

struct Key {
  const char* section;
  const char* key;
  Take take;
  const char* keptDefault;  // what holds instead of a refused value
};

// Every setting of the file. Sections and keys are matched without regard to case.
const Key kKeys[] = {
    {"data", "folder", TakeDataFolder, PV_TEXT("SystemSettings", "no data folder is named in this file")},
    {"windows", "language", TakeLanguage, PV_TEXT("SystemSettings", "the windows follow the desktop's language")},
};

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

const Key* KeyOf(const IniSetting& s) {
  for (const Key& k : kKeys) {
    if (Lower(s.section) == k.section && Lower(s.key) == k.key) return &k;
  }
  return nullptr;
}

std::string ValueOf(const IniSetting& s) {
  std::string value;
  for (const std::string& item : s.items) value += (value.empty() ? "" : ", ") + item;
  return value;
}

std::string Named(const IniSetting& s) {
  return Fill(Translate("Students", "line %1 (%2)"),
              {std::to_string(s.line), (s.section.empty() ? "" : "[" + QuotedBeginning(s.section) + "] ") + QuotedBeginning(s.key)});
}

std::string Message(const std::string& path, const std::string& body) {
  return Fill(Translate("SystemSettings", "The settings file of this computer \"%1\" %2\n\nAsk whoever looks after this computer to mend it."),
              {path, body});
}

}  // namespace

std::string SystemSettingsPath(const std::string& executableFolder) {
  std::string folder = NormalPath(executableFolder);
  if (FileNameOf(folder).empty()) folder = FolderOf(folder);  // "/usr/bin/"
  const std::string prefix = FolderOf(folder);
  // The file system's rules: the settings of what is installed in /usr are in /etc.
  const std::string etc = prefix == "/usr" ? std::string("/etc") : JoinPath(prefix, "etc");
  return JoinPath(JoinPath(etc, "parvendal"), "parvendal.conf");
}

SystemSettingsFile ParseSystemSettings(const std::string& path, const std::string& text) {
  SystemSettingsFile file;
  file.path = path;
  std::vector<SettingsProblem> problems;
  const IniText ini = ParseIni(text);
  for (int line : ini.unreadableLines) {
    problems.push_back({Fill(Translate("Students", "line %1 is not a setting"), {std::to_string(line)}),
                        Translate("Students", "it is left out")});
  }
  std::set<const Key*> given;
  for (const IniSetting& s : ini.settings) {
    const Key* key = KeyOf(s);
    if (!key) {
      problems.push_back({Fill(Translate("SystemSettings", "%1 is not a setting of this file"), {Named(s)}),
                          Translate("Students", "it is left out")});
      continue;
    }
    if (!given.insert(key).second) {
      problems.push_back({Fill(Translate("SystemSettings", "%1 is given a second time"), {Named(s)}),
                          Translate("Students", "it is left out")});
      continue;
    }
    if (const std::optional<std::string> fault = key->take(s, file.settings)) {
      problems.push_back({Fill(Translate("SystemSettings", "%1 holds \"%2\", %3"), {Named(s), QuotedBeginning(ValueOf(s)), *fault}),
                          Translate("SystemSettings", key->keptDefault)});
    }
  }
  if (!problems.empty()) {
    std::string faults = Translate("SystemSettings", "has faults:\n");
    for (const SettingsProblem& p : problems) faults += Fill(Translate("Students", "\n- %1: %2"), {p.fault, p.used});
    file.problem = Message(path, faults);
  }
  return file;
}

SystemSettingsFile ReadSystemSettings(Files& files, const std::string& path) {
  if (path.empty()) return {};
  bool exists = false;
  std::string bytes;
  if (const std::optional<std::string> problem = ReadSmallSettingsFile(files, path, kLargestFile, kWhat, exists, bytes)) {
    SystemSettingsFile file;
    file.path = path;
    file.problem = Message(path, *problem + Translate("SystemSettings", ".\n\nThe program goes on as if it were not there."));
    return file;
  }
  if (!exists) return {path, {}, {}};
  return ParseSystemSettings(path, bytes);
}

}  // namespace pv
