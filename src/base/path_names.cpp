// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/path_names.h"

#include <filesystem>

namespace pv {

using Path = std::filesystem::path;

std::string JoinPath(const std::string& folder, const std::string& name) { return (Path(folder) / name).string(); }

std::string FileNameOf(const std::string& path) { return Path(path).filename().string(); }

std::string FolderOf(const std::string& path) { return Path(path).parent_path().string(); }

bool IsAbsolutePath(const std::string& path) { return Path(path).is_absolute(); }

std::string AbsolutePath(const std::string& path) {
  std::error_code failed;
  const Path absolute = std::filesystem::absolute(path, failed);
  return failed ? path : absolute.lexically_normal().string();
}

std::string NormalPath(const std::string& path) { return Path(path).lexically_normal().string(); }

}  // namespace pv
