// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/built_pictures.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "platform/pictures.h"

namespace pv::test {

std::string ProgramDir() {
  const char* value = std::getenv("PARVENDAL_PROGRAM_DIR");
  return value && *value ? value : PV_BUILT_PROGRAM_DIR;
}

const Surface& LoadedPicture(const std::string& file) {
  static std::map<std::string, Surface> cache;
  auto it = cache.find(file);
  if (it == cache.end()) {
    JpegPictureFiles files;
    PictureLoad load = files.Load(ProgramDir() + "/" + file);
    if (!load.Ok()) throw std::runtime_error(load.error + " (the pictures are rendered by the build)");
    it = cache.emplace(file, std::move(load.surface)).first;
  }
  return it->second;
}

Size PictureSize(const std::string& name) {
  const Surface& s = LoadedPicture(name + ".jpg");
  return {s.Width(), s.Height()};
}

}  // namespace pv::test
