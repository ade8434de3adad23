// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coloured stages of the lessons (the halves of Lesson 2, the playing fields of Lesson 3)
// and the student's choice of a plain black stage instead. With a black stage every stage
// colour is drawn black, and a picture painted on one of them (a picture drawn without its
// mask on a coloured half) has that ground turned black when it is loaded; the pictures
// themselves, their outlines and the middle line stay as they are.

#include "formats/surface.h"
#include "state/context.h"

namespace pv {

// True for a colour within a little JPEG noise of one of the lessons' stage colours.
bool IsStageColour(Pixel colour);

// The colour to fill a stage with: `designed`, or black when the student's stage is black.
Pixel StageColour(const Context& cx, Pixel designed);

// When the student's stage is black: every pixel of the picture near a stage colour becomes
// black. Otherwise nothing changes.
void BlackenStageGround(const Context& cx, Surface& picture);

}  // namespace pv
