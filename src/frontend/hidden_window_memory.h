// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hidden window gives back its picture. Qt keeps each top-level window's backing store
// (as large as the window, shared with the X server) while the window is hidden, so the
// main menu and the segment list would hold theirs through a whole run of activities. Shown
// again, the window is painted whole before it appears, as it is at every showing anyway.

class QWidget;

namespace pv {

// From now on, whenever `window` (a top-level window) is hidden, its backing store is freed.
void ReleaseBackingStoreWhenHidden(QWidget* window);

}  // namespace pv
