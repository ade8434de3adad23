// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings of the computer, for every user of it, set by whoever looks after it (a
// school's IT): etc/parvendal/parvendal.conf under the installed program's prefix, that is
// /etc/parvendal/parvendal.conf for the prefix /usr. INI text, for example
//
//   [data]
//   folder = /mnt/school/parvendal
//   [windows]
//   language = de
//
// A missing file sets nothing. A file that cannot be read sets nothing either and is told
// once; a line that is not a known setting, or a value a setting refuses, is told once and
// that setting keeps its default, the others are used.

#include <string>

#include "platform/files.h"

namespace pv {

// What the file sets. A new setting is a field here and a row in kKeys (system_settings.cpp).
struct SystemSettings {
  std::string dataFolder;  // [data] folder: the data folder of every user; empty when not set
  std::string language;    // [windows] language: the windows' language code ("de"); empty when not set
};

struct SystemSettingsFile {
  std::string path;
  SystemSettings settings;
  std::string problem;  // one message for the teacher; empty when the file is clean or missing
};

// Where the program installed in <executableFolder>/.. finds the file.
std::string SystemSettingsPath(const std::string& executableFolder);

// The settings in `text`, read from `path`.
SystemSettingsFile ParseSystemSettings(const std::string& path, const std::string& text);

// Reads the file (a regular file of a few KB, a link never followed); an empty path reads none.
SystemSettingsFile ReadSystemSettings(Files& files, const std::string& path);

}  // namespace pv
