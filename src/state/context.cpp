// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/context.h"

#include "base/path_names.h"

namespace pv {

Context::Context() { platform.view = &noWindow; }

std::string Context::InMediaFolder(const std::string& name) const {
  if (MediaFolder.empty()) return name;
  return JoinPath(MediaFolder, name);
}

}  // namespace pv
