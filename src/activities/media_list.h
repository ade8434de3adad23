// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures, sounds and music an activity uses, listed beside its routine; the checks of
// the built media and the tests read these lists. The switch pictures, the scan pointer, the
// prompts, the rewards and the stop sound belong to the routines every activity shares.

#include <string>
#include <vector>

namespace pv {

// A picture by its name without ".jpg"; a series of frames NAME_1 .. NAME_n by NAME and n.
struct PictureName {
  std::string name;
  int frames = 0;
};

struct ActivityMedia {
  std::vector<PictureName> pictures = {};
  std::vector<std::string> sounds = {};  // WAV files
  std::string music = {};                // its MIDI piece; empty: none
};

}  // namespace pv
