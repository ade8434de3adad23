// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check boxes of the activity selection, as the run sees them.

#include <array>
#include <cstdint>

namespace pv {

struct SelectionModel {
  std::array<bool, 31> CheckSegment{};  // 1..21
  std::int16_t Lesson4Stage = 1;
};

}  // namespace pv
