// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/instrument_notes.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace pv {

namespace {
constexpr int kDrumBank = 128;
}

std::string InstrumentNotesFile(const std::string& soundfont) {
  const std::size_t dot = soundfont.find_last_of('.');
  const std::size_t slash = soundfont.find_last_of('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? soundfont.substr(0, dot) : soundfont) + ".notes";
}

bool WriteInstrumentNotes(const std::string& path, const std::vector<MidiNote>& notes) {
  std::ostringstream text;
  for (const MidiNote& n : notes) {
    text << int{n.bank} << ' ' << int{n.program} << ' ' << int{n.key} << ' ' << int{n.velocity} << '\n';
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text.str();
  out.close();
  return static_cast<bool>(out);
}

std::vector<MidiNote> ReadInstrumentNotes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<MidiNote> notes;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    int bank = -1, program = -1, key = -1, velocity = -1;
    std::string rest;
    const bool read = static_cast<bool>(fields >> bank >> program >> key >> velocity) && !(fields >> rest);
    const auto midi = [](int v) { return v >= 0 && v < 128; };
    if (!read || (bank != 0 && bank != kDrumBank) || !midi(program) || !midi(key) || !midi(velocity)) return {};
    notes.push_back({static_cast<std::uint8_t>(bank), static_cast<std::uint8_t>(program), static_cast<std::uint8_t>(key),
                     static_cast<std::uint8_t>(velocity)});
  }
  if (in.bad()) return {};
  std::sort(notes.begin(), notes.end());
  return notes;
}

bool PlaysOnly(const MidiFacts& piece, const std::vector<MidiNote>& notes) {
  return piece.notesExact && std::all_of(piece.notes.begin(), piece.notes.end(), [&](const MidiNote& n) {
           return std::binary_search(notes.begin(), notes.end(), n);
         });
}

}  // namespace pv
