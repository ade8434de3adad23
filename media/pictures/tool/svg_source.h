// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns an SVG source into the SVG text of one picture: colour swaps, hidden parts, and the
// pose of one frame of a series.
//
// A series is one drawing whose moving parts carry frame attributes (ignored by SVG editors,
// so the file opens as frame 1):
//   pv:rotate="from to cx cy [t0 t1]"  turn the element about (cx, cy), in degrees
//   pv:move="x0 y0 x1 y1 [t0 t1]"       shift the element
// Frame k of N sits at t = (k - 1) / (N - 1); the optional t0 t1 confine the motion to part
// of the series (before t0 the element rests at "from", after t1 at "to"). A single picture
// shows the pose at its recipe's pose=t (default 0).

#include <string>

#include <QByteArray>

#include "picture_recipe.h"

namespace pv::pictures {

// frame: 1-based; ignored for single pictures. Throws std::runtime_error on bad input.
QByteArray PrepareSvg(const QByteArray& source, const Recipe& recipe, int frame);

}  // namespace pv::pictures
