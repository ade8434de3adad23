// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small reader and writer of the INI text that Qt's QSettings reads and writes, for the
// students' files beside the settings file: "[section]" lines, "key = value" lines (the
// blanks around key and value are not part of them), whole-line comments that begin with
// ";" or "#", and a ";" after a value that begins a comment. A value with commas outside
// double quotes is a list; a double-quoted item may hold commas and semicolons. Lines may end
// in CRLF or LF. The writer writes "key = value" lines with LF line ends, plain keys and
// items only (no quotes), which QSettings reads as it reads its own.

#include <string>
#include <vector>

namespace pv {

struct IniSetting {
  int line = 0;  // from 1
  std::string section;  // empty before the first section line
  std::string key;
  std::vector<std::string> items;  // the value, or the items of a list; none when empty
};

struct IniText {
  std::vector<IniSetting> settings;
  std::vector<int> unreadableLines;  // lines that are neither blank, comment, section nor setting
};

IniText ParseIni(const std::string& text);

// "[name]\n".
std::string IniSectionLine(const std::string& name);
// "key = item, item\n". Keys and items must be plain: no commas, semicolons, quotes,
// backslashes or line ends.
std::string IniSettingLine(const std::string& key, const std::vector<std::string>& items);

}  // namespace pv
