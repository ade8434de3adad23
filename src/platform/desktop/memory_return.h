// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory given back to the system. The C library keeps what the program frees for its next
// allocations; after a run of activities (the stage, pictures, sounds and music) that would be
// tens of megabytes held by a program that then waits at a menu.

namespace pv {

// From now on every large block (a picture, a stage, a sound) has pages of its own, returned
// when it is freed, instead of a place in the heap where a smaller block left behind could
// keep it from shrinking.
void ReturnLargeBlocksWhenFreed();

// Returns the free pages of every heap to the system.
void GiveBackFreedMemory();

}  // namespace pv
