// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "music_level.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/midi_check.h"
#include "formats/loudness.h"
#include "midi_file.h"
#include "platform/desktop/audio_midi.h"

namespace pv::media {

namespace {

// The rate of the program's audio device.
constexpr int kPlayerRate = 44100;
// Beyond the longest piece the music tests allow.
constexpr double kLongestSeconds = 600;

void WriteBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error(path.string() + ": cannot write");
}

std::vector<unsigned char> ScaledVelocities(std::vector<unsigned char> bytes, const std::vector<std::size_t>& at,
                                            double factor) {
  for (std::size_t i : at) bytes[i] = static_cast<unsigned char>(std::clamp<long>(std::lround(bytes[i] * factor), 1, 127));
  return bytes;
}

}  // namespace

PlayedMusic RenderAsPlayed(const std::filesystem::path& midi) {
  MidiMusic player(kPlayerRate, true);
  const std::string alias = "piece";
  const std::vector<unsigned char> bytes = ReadMidiBytes(midi);
  const std::vector<std::uint8_t> piece(bytes.begin(), bytes.end());
  MidiFacts facts;
  if (const std::string problem = CheckMidi(piece.data(), piece.size(), facts); !problem.empty())
    throw std::runtime_error(midi.string() + ": " + problem);
  if (!player.Open(alias, piece, facts, midi.parent_path().string()) || !player.Play(alias))
    throw std::runtime_error(midi.string() + ": the player cannot play it");
  PlayedMusic played;
  played.left.rate = played.right.rate = kPlayerRate;
  constexpr int kBlock = 512;
  std::array<float, 2 * kBlock> block{};
  const auto longest = static_cast<std::size_t>(kLongestSeconds * kPlayerRate);
  while (!player.Done(alias) && played.left.samples.size() < longest) {
    player.Render(block.data(), kBlock);
    for (int i = 0; i < kBlock; ++i) {
      played.left.samples.push_back(block[2 * i]);
      played.right.samples.push_back(block[2 * i + 1]);
    }
  }
  return played;
}

double HeardLoudnessDb(const PlayedMusic& played) {
  const double left = Measure(played.left).loudnessDb, right = Measure(played.right).loudnessDb;
  return 10 * std::log10((std::pow(10.0, left / 10) + std::pow(10.0, right / 10)) / 2);
}

double LevelMusic(const std::filesystem::path& in, const std::filesystem::path& out) {
  const std::vector<unsigned char> original = ReadMidiBytes(in);
  const MidiSummary summary = SummariseMidi(original, in.string());
  const double loudest = summary.maxVelocity > 0 ? 127.0 / summary.maxVelocity : 1.0;
  struct Try {
    double factor, loudness;
  };
  Try best{1.0, HeardLoudnessDb(RenderAsPlayed(in))};
  auto measure = [&](double factor) {
    WriteBytes(out, ScaledVelocities(original, summary.velocityAt, factor));
    const Try t{factor, HeardLoudnessDb(RenderAsPlayed(out))};
    if (std::fabs(t.loudness - kMusicLoudnessDb) < std::fabs(best.loudness - kMusicLoudnessDb)) best = t;
    return t;
  };
  auto closeEnough = [](const Try& t) { return std::fabs(t.loudness - kMusicLoudnessDb) <= 0.25; };
  // Louder with the velocity, but not smoothly: some instruments change their sample at a
  // velocity, so the factor is found by bracketing and halving rather than by a formula.
  Try low = best, high = best;
  while (!closeEnough(best) && low.loudness > kMusicLoudnessDb && low.factor > 0.1) low = measure(low.factor * 0.8);
  while (!closeEnough(best) && high.loudness < kMusicLoudnessDb && high.factor < loudest)
    high = measure(std::min(loudest, high.factor * 1.25));
  for (int step = 0; step < 8 && !closeEnough(best) && low.loudness < kMusicLoudnessDb &&
                     high.loudness > kMusicLoudnessDb;
       ++step) {
    const Try middle = measure(std::sqrt(low.factor * high.factor));
    (middle.loudness < kMusicLoudnessDb ? low : high) = middle;
  }
  WriteBytes(out, ScaledVelocities(original, summary.velocityAt, best.factor));
  return best.loudness;
}

}  // namespace pv::media
