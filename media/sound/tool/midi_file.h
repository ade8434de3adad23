// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A summary of a Standard MIDI File: enough to check what a piece of music holds.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace pv::media {

struct MidiSummary {
  int format = 0;
  int tracks = 0;
  int notes = 0;             // note-on events with a velocity above 0
  int maxVelocity = 0;
  std::vector<int> volumes;  // every channel-volume (controller 7) value set
  double seconds = 0;        // time of the last event, with the tempo changes applied
  std::vector<std::size_t> velocityAt;  // where in the file each of those notes' velocity is
};

// Throws std::runtime_error with the file name and the reason for a file that is not a
// well-formed MIDI file.
MidiSummary ReadMidiSummary(const std::filesystem::path& path);
// The same for the bytes of a file; `name` names it in messages.
MidiSummary SummariseMidi(const std::vector<unsigned char>& data, const std::string& name);

// The bytes of a file; throws std::runtime_error when it cannot be read.
std::vector<unsigned char> ReadMidiBytes(const std::filesystem::path& path);

}  // namespace pv::media
