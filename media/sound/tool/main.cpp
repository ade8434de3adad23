// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pv_sound: builds the program's sound files.
//
//   pv_sound synth RECIPE OUT.wav       synthesise an effect from its recipe, levelled as
//                                       effects are
//   pv_sound level IN.wav OUT.wav       convert a rendered sound to the program's rate,
//                                       trimmed to start at once, levelled as effects are
//   pv_sound level-speech IN.wav OUT.wav
//                                       the same for a spoken sentence, which keeps a
//                                       breath of quiet before and after it, is made
//                                       clear for a noisy room and levelled as speech is
//   pv_sound level-music IN.mid OUT.mid
//                                       scale the piece's velocities so that the program
//                                       plays it at the music's loudness
//   pv_sound listen IN.wav OUT.wav [SNR_DB]
//                                       the sound as a speech recogniser hears it: 16 kHz,
//                                       with pink noise SNR_DB under the speech when given
//   pv_sound table MANIFEST DIR         print duration, peak, RMS and loudness of every
//                                       sound and piece of music of the manifest in DIR
//   pv_sound soundfont OUT.sf2 GM.sf2 PIECE.mid...
//                                       the General MIDI soundfont cut down to the
//                                       notes the pieces play, and OUT.notes listing them
#include <cstdio>
#include <exception>
#include <fstream>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "formats/instrument_notes.h"
#include "listening.h"
#include "formats/loudness.h"
#include "midi_file.h"
#include "music_level.h"
#include "soundfont_subset.h"
#include "speech_clarity.h"
#include "synth.h"
#include "wav_file.h"

namespace {

using namespace pv;
using namespace pv::media;

int Usage() {
  std::cerr << "usage: pv_sound synth RECIPE OUT.wav\n"
               "       pv_sound level IN.wav OUT.wav\n"
               "       pv_sound level-speech IN.wav OUT.wav\n"
               "       pv_sound level-music IN.mid OUT.mid\n"
               "       pv_sound listen IN.wav OUT.wav [SNR_DB]\n"
               "       pv_sound table MANIFEST DIR\n"
               "       pv_sound soundfont OUT.sf2 GM.sf2 PIECE.mid...\n";
  return 2;
}

void Synth(const std::string& recipePath, const std::string& outPath) {
  Recipe recipe = ReadRecipe(recipePath);
  WriteWav16(outPath, LevelEffect(Render(recipe, kProgramSampleRate), recipe.loop));
}

void LevelFile(const std::string& inPath, const std::string& outPath) {
  WriteWav16(outPath, LevelEffect(TrimSilence(Resample(ReadWav(inPath), kProgramSampleRate), kEffectMargins), false));
}

void LevelSpeech(const std::string& inPath, const std::string& outPath) {
  WriteWav16(outPath, LevelSpokenSentence(ClarifySpeech(Resample(ReadWav(inPath), kProgramSampleRate))));
}

void Listen(const std::string& inPath, const std::string& outPath, std::optional<double> snrDb) {
  WriteWav16(outPath, ForRecogniser(ReadWav(inPath), snrDb));
}

int Table(const std::string& manifestPath, const std::string& dir) {
  std::ifstream manifest(manifestPath);
  if (!manifest) {
    std::cerr << manifestPath << ": cannot open\n";
    return 1;
  }
  int failures = 0;
  std::printf("| File | Duration (s) | Peak (dBFS) | RMS (dBFS) | Loudness (dB) | Heard (LUFS) |\n");
  std::printf("|---|---:|---:|---:|---:|---:|\n");
  std::string line, midiRows;
  while (std::getline(manifest, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::string path = dir + "/" + line;
    try {
      if (line.ends_with(".wav")) {
        Sound s = ReadWav(path);
        Levels l = Measure(s);
        std::printf("| %s | %.2f | %.1f | %.1f | %.1f | %.1f |\n", line.c_str(), s.Seconds(), l.peakDb,
                    l.rmsDb, l.loudnessDb, l.heard);
      } else if (line.ends_with(".mid")) {
        MidiSummary m = ReadMidiSummary(path);
        char row[256];
        std::snprintf(row, sizeof row, "| %s | %.1f | %d | %d |\n", line.c_str(), m.seconds,
                      m.notes, m.maxVelocity);
        midiRows += row;
      }
    } catch (const std::exception& e) {
      std::printf("| %s | unreadable: %s | | | | |\n", line.c_str(), e.what());
      ++failures;
    }
  }
  std::printf("\n| Music | Length (s) | Notes | Highest velocity |\n|---|---:|---:|---:|\n%s",
              midiRows.c_str());
  return failures ? 1 : 0;
}

}  // namespace

int Soundfont(const std::string& outPath, const std::string& sourcePath, const std::vector<std::filesystem::path>& pieces) {
  const std::vector<pv::MidiNote> notes = NotesOfPieces(pieces);
  for (const PresetNumber& p : WriteSoundfontSubset(sourcePath, outPath, notes)) {
    std::cerr << sourcePath << " has no instrument " << p.program << " in bank " << p.bank << "\n";
  }
  const std::string list = pv::InstrumentNotesFile(outPath);
  if (!pv::WriteInstrumentNotes(list, notes)) {
    std::cerr << "pv_sound: " << list << ": cannot write\n";
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc >= 5 && std::string(argv[1]) == "soundfont") {
    try {
      return Soundfont(argv[2], argv[3], std::vector<std::filesystem::path>(argv + 4, argv + argc));
    } catch (const std::exception& e) {
      std::cerr << "pv_sound: " << e.what() << "\n";
      return 1;
    }
  }
  if (argc < 4 || argc > 5) return Usage();
  const std::string command = argv[1];
  if (argc == 5 && command != "listen") return Usage();
  try {
    if (command == "synth") Synth(argv[2], argv[3]);
    else if (command == "level") LevelFile(argv[2], argv[3]);
    else if (command == "level-speech") LevelSpeech(argv[2], argv[3]);
    else if (command == "level-music") LevelMusic(argv[2], argv[3]);
    else if (command == "listen") Listen(argv[2], argv[3], argc == 5 ? std::optional(std::stod(argv[4])) : std::nullopt);
    else if (command == "table") return Table(argv[2], argv[3]);
    else return Usage();
  } catch (const std::exception& e) {
    std::cerr << "pv_sound: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
