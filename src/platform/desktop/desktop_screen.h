// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Size of the screen the program is on, in device-independent pixels.

#include "platform/services.h"

namespace pv {

class DesktopScreen : public Screen {
 public:
  ScreenSize Size() override;
};

}  // namespace pv
