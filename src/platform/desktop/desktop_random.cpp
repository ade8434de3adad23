// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/desktop_random.h"

#include <chrono>

namespace pv {

DesktopRandom::DesktopRandom()
    : engine_(static_cast<std::uint64_t>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

double DesktopRandom::Next() {
  // generate_canonical may round up to 1.0 in rare cases; keep the half-open range.
  const double v = std::generate_canonical<double, 53>(engine_);
  return v < 1.0 ? v : 0.0;
}

}  // namespace pv
