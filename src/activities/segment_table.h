// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 21 segments in the order the driver runs them.

#include <array>

#include "activities/media_list.h"
#include "runtime/segment.h"

namespace pv {

constexpr int kSegmentCount = 21;

const std::array<Segment, kSegmentCount>& SegmentTable();
// The pictures, sounds and music of segment `number`'s activity (1 .. kSegmentCount).
const ActivityMedia& SegmentMedia(int number);

}  // namespace pv
