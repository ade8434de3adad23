// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front end's own pictures (banner, menu buttons), rendered at build time from their
// drawings for screens of pixel density 1 and 2 (NAME.ppm, NAME@2x.ppm in the program
// folder), so that they stay sharp at a display scale of 2 and nothing is drawn at start.
// Without them, the picture NAME.jpg is shown as it is.

#include <QIcon>
#include <QPixmap>
#include <string>

namespace pv {

struct Context;

// An icon with both renderings; Qt shows the one that suits the screen. Null when neither
// they nor the picture load.
QIcon ProgramDrawingIcon(Context& cx, const std::string& name);

// The picture at its own size, in pixels of density `dpr`. Null when nothing loads.
QPixmap ProgramDrawingPixmap(Context& cx, const std::string& name, qreal dpr);

}  // namespace pv
