// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 21 segments in the order the driver runs them.

#include <array>

#include "runtime/segment.h"

namespace pv {

constexpr int kSegmentCount = 21;

const std::array<Segment, kSegmentCount>& SegmentTable();

}  // namespace pv
