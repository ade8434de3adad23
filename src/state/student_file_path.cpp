// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/student_file_path.h"

#include "base/path_names.h"

namespace pv {

std::optional<std::string> StudentFilePath(const std::string& dataFolder, const std::string& name,
                                           const std::string& extension) {
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return std::nullopt;
  }
  const std::string file = name + extension;
  if (dataFolder.empty()) return file;
  return JoinPath(dataFolder, file);
}

}  // namespace pv
