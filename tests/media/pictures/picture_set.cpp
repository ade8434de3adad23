// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_set.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>

namespace pv::test {

namespace {

std::string EnvOr(const char* name, const char* built_in) {
  const char* value = std::getenv(name);
  return value && *value ? value : built_in;
}

constexpr const char* kSharedSwitchMask = "aobj_switch_mask.jpg";

}  // namespace

std::vector<ManifestEntry> ReadPictureManifest() {
  const std::string path = EnvOr("PARVENDAL_SOURCE_DIR", PV_SOURCE_DIR) + "/media/pictures/manifest.txt";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> files;
  std::set<std::string> listed;
  bool front_end = false;
  std::set<std::string> front_end_files;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (line[0] == '#') {
      front_end = line.find("Front end") != std::string::npos;
      continue;
    }
    files.push_back(line);
    listed.insert(line);
    if (front_end) front_end_files.insert(line);
  }
  std::vector<ManifestEntry> entries;
  for (const auto& file : files) {
    if (file.ends_with("_mask.jpg")) continue;
    ManifestEntry entry{file, ""};
    if (!front_end_files.contains(file)) {
      const std::string own = file.substr(0, file.size() - 4) + "_mask.jpg";
      entry.mask = listed.contains(own) ? own : kSharedSwitchMask;
    }
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace pv::test
