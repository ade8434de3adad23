// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player over any piece the MIDI check accepts: the synthesiser (without a soundfont, so
// that every input is quick) reads the piece and plays its first seconds. It must neither
// crash nor hang; libFuzzer's time-out catches a render that does not return.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "formats/midi_check.h"
#include "platform/desktop/audio_midi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kRate = 44100;
  constexpr int kBlock = 512;
  constexpr int kBlocks = 4 * kRate / kBlock;  // four seconds of music
  static pv::MidiMusic music(kRate, false);
  pv::MidiFacts facts;
  if (!pv::CheckMidi(data, size, facts).empty()) return 0;
  music.CloseAll();
  if (!music.Open("piece", std::vector<std::uint8_t>(data, data + facts.bytes), facts, "") ||
      !music.Play("piece")) {
    std::abort();  // a piece the check passed is one the player takes
  }
  std::array<float, 2 * kBlock> block{};
  for (int i = 0; i < kBlocks && !music.Done("piece"); ++i) music.Render(block.data(), kBlock);
  return 0;
}
