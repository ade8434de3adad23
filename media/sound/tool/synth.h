// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a recipe into a sound.
#pragma once

#include "sound_recipe.h"
#include "wav_file.h"

namespace pv::media {

// Renders at `rate`. A looping recipe yields exactly one cycle whose end runs on into its
// start: the part rendered past the cycle is blended into the beginning.
Sound Render(const Recipe& recipe, int rate);

}  // namespace pv::media
