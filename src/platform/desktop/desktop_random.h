// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pseudo-random numbers in [0, 1), seeded from the clock when the program starts.

#include <random>

#include "platform/services.h"

namespace pv {

class DesktopRandom : public Random {
 public:
  DesktopRandom();
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace pv
