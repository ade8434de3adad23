// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens files with the desktop's associated program (never through a shell).

#include "platform/services.h"

namespace pv {

class DesktopShell : public Shell {
 public:
  bool OpenFile(const std::string& path) override;
};

}  // namespace pv
