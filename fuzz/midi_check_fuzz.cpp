// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The MIDI check over any bytes: it accepts a piece or says why not, and a piece it accepts
// is bounded the way the player relies on and reads the same once cut to its last track.

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "formats/midi_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pv::MidiFacts facts;
  if (!pv::CheckMidi(data, size, facts).empty()) {
    if (facts.lengthTicks != 0 || facts.bytes != 0) std::abort();
    return 0;
  }
  if (facts.lengthTicks <= 0 || facts.lengthTicks > INT_MAX || !(facts.seconds > 0) ||
      facts.seconds > pv::kMaxMidiSeconds || facts.events > pv::kMaxMidiEvents || facts.bytes > size) {
    std::abort();
  }
  pv::MidiFacts again;
  if (!pv::CheckMidi(data, facts.bytes, again).empty() || again.lengthTicks != facts.lengthTicks ||
      again.bytes != facts.bytes || again.events != facts.events) {
    std::abort();
  }
  return 0;
}
