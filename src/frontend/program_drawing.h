// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front end's own pictures (banner, menu buttons) drawn from their SVG drawings in the
// program folder (NAME.svg) at the pixel density of the screen they are shown on, so that
// they stay sharp at a display scale of 2. Without a usable drawing, the picture NAME.jpg
// is shown as it is.

#include <QIcon>
#include <QPixmap>
#include <string>

namespace pv {

struct Context;

// An icon that draws itself at every size and density it is asked for. Null when neither
// the drawing nor the picture loads.
QIcon ProgramDrawingIcon(Context& cx, const std::string& name);

// The drawing at its own size, in pixels of density `dpr`. Null when neither loads.
QPixmap ProgramDrawingPixmap(Context& cx, const std::string& name, qreal dpr);

}  // namespace pv
