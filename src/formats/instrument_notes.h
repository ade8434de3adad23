// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The notes an instruments file was cut for. A soundfont cut down to the zones some notes fall
// in plays exactly those notes (key and velocity on each instrument) as the whole one does, and
// maybe nothing else; the list beside it, a note a line ("bank program key velocity"), tells
// a player which pieces it can play.

#include <string>
#include <vector>

#include "formats/midi_check.h"

namespace pv {

// The list that goes with the soundfont `soundfont`: the same name ending in ".notes".
std::string InstrumentNotesFile(const std::string& soundfont);

// Writes the list whole; false when it cannot be written.
bool WriteInstrumentNotes(const std::string& path, const std::vector<MidiNote>& notes);

// The notes listed, sorted; none when the file is missing or holds anything but such a list.
std::vector<MidiNote> ReadInstrumentNotes(const std::string& path);

// True when each note the piece plays is surely one of `notes` (sorted).
bool PlaysOnly(const MidiFacts& piece, const std::vector<MidiNote>& notes);

}  // namespace pv
