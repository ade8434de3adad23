// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "students/ini_text.h"

#include <sstream>

namespace pv {

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Splits a value into its items: commas outside quotes separate, a semicolon outside quotes
// ends the value, a backslash in quotes takes the next character as it is.
std::vector<std::string> Items(const std::string& value) {
  std::vector<std::string> items;
  std::string item;
  bool quoted = false;
  bool any = false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\' && i + 1 < value.size()) {
        item += value[++i];
      } else {
        item += c;
      }
      continue;
    }
    if (c == ';') break;
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      items.push_back(Trimmed(item));
      item.clear();
      any = true;
    } else {
      item += c;
    }
  }
  const std::string last = Trimmed(item);
  if (any || !last.empty()) items.push_back(last);
  return items;
}

}  // namespace

IniText ParseIni(const std::string& text) {
  IniText ini;
  std::istringstream lines(text);
  std::string line;
  std::string section;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string content = Trimmed(line);
    if (content.empty() || content[0] == ';' || content[0] == '#') continue;
    if (content[0] == '[') {
      const auto close = content.find(']');
      if (close == std::string::npos) {
        ini.unreadableLines.push_back(number);
      } else {
        section = Trimmed(content.substr(1, close - 1));
      }
      continue;
    }
    const auto equals = content.find('=');
    const std::string key = equals == std::string::npos ? "" : Trimmed(content.substr(0, equals));
    if (key.empty()) {
      ini.unreadableLines.push_back(number);
      continue;
    }
    ini.settings.push_back({number, section, key, Items(content.substr(equals + 1))});
  }
  return ini;
}

std::string IniSectionLine(const std::string& name) { return "[" + name + "]\n"; }

std::string IniSettingLine(const std::string& key, const std::vector<std::string>& items) {
  std::string line = key + " =";
  for (std::size_t i = 0; i < items.size(); ++i) line += (i == 0 ? " " : ", ") + items[i];
  return line + "\n";
}

}  // namespace pv
