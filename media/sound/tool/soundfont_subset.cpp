// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundfont_subset.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "formats/midi_check.h"

namespace pv::media {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Record sizes of the preset, instrument and sample lists (SoundFont 2.04, section 7).
constexpr std::size_t kPresetHeader = 38, kBag = 4, kModulator = 10, kGenerator = 4, kInstrument = 22, kSample = 46;
constexpr std::uint16_t kGenKeyRange = 43, kGenVelocityRange = 44, kGenInstrument = 41, kGenSampleId = 53;
constexpr std::uint16_t kLinkedTypes = 2 | 4 | 8;  // right, left, linked: sampleLink names the partner
constexpr std::uint16_t kRomSample = 0x8000;
constexpr std::size_t kZeroPointsAfterSample = 46;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) { return U16(p) | static_cast<std::uint32_t>(U16(p + 2)) << 16; }
void Set16(std::uint8_t* p, std::size_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Set32(std::uint8_t* p, std::size_t v) {
  Set16(p, v & 0xFFFF);
  Set16(p + 2, v >> 16);
}

struct Chunk {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
};

// The sub-chunks of a RIFF list body, by name (for a LIST: by its list type).
std::map<std::string, Chunk> ChunksOf(const std::uint8_t* p, std::size_t size) {
  std::map<std::string, Chunk> chunks;
  std::size_t at = 0;
  while (size - at >= 8) {
    const std::string id(reinterpret_cast<const char*>(p + at), 4);
    const std::size_t length = U32(p + at + 4);
    if (length > size - at - 8) throw std::runtime_error("chunk " + id + " runs past its list");
    Chunk chunk{p + at + 8, length};
    if (id == "LIST") {
      if (length < 4) throw std::runtime_error("a list without a type");
      chunks[std::string(reinterpret_cast<const char*>(chunk.data), 4)] = Chunk{chunk.data + 4, length - 4};
    } else {
      chunks[id] = chunk;
    }
    at += 8 + length + (length & 1);
  }
  return chunks;
}

// A list of fixed-size records whose last one only closes the list.
struct Records {
  Records(const std::map<std::string, Chunk>& chunks, const char* id, std::size_t recordSize) : size(recordSize) {
    auto it = chunks.find(id);
    if (it == chunks.end() || it->second.size % recordSize != 0 || it->second.size < recordSize) {
      throw std::runtime_error(std::string("no well-formed ") + id + " list");
    }
    data = it->second.data;
    count = it->second.size / recordSize;
  }
  const std::uint8_t* At(std::size_t i) const {
    if (i >= count) throw std::runtime_error("an index past the end of a list");
    return data + i * size;
  }
  std::size_t Real() const { return count - 1; }  // without the closing record
  const std::uint8_t* data;
  std::size_t count;
  std::size_t size;
};

void Append(Bytes& to, const std::uint8_t* from, std::size_t n) { to.insert(to.end(), from, from + n); }

Bytes RiffChunk(const std::string& id, const Bytes& body) {
  Bytes out(id.begin(), id.end());
  out.resize(8);
  Set32(out.data() + 4, body.size());
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() & 1) out.push_back(0);
  return out;
}

Bytes RiffList(const std::string& type, const std::vector<Bytes>& chunks) {
  Bytes body(type.begin(), type.end());
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  return RiffChunk("LIST", body);
}

using Notes = std::vector<MidiNote>;

// A key or velocity range of a zone, both ends held.
struct Range {
  std::uint8_t low = 0, high = 127;
  bool Holds(std::uint8_t v) const { return low <= v && v <= high; }
};

// Zones of presets or of instruments, copied with the one generator that points down a level
// (instrument of a preset zone, sample of an instrument zone) renumbered.
class ZoneCopier {
 public:
  ZoneCopier(const Records& bags, const Records& modulators, const Records& generators, std::uint16_t pointer)
      : bags_(bags), modulators_(modulators), generators_(generators), pointer_(pointer) {}

  // The zones [first, last) of one header, each with the notes of `notes` that fall in its key
  // and velocity ranges (all of them for the global zone: it names nothing below).
  std::vector<std::pair<std::size_t, Notes>> Zones(std::size_t first, std::size_t last, const Notes& notes) const {
    if (first > last || last > bags_.Real()) throw std::runtime_error("zones out of order");
    std::vector<std::pair<std::size_t, Notes>> zones;
    for (std::size_t z = first; z < last; ++z) {
      const auto [g0, g1] = Generators(z);
      Range keys, velocities;
      bool global = true;
      for (std::size_t g = g0; g < g1; ++g) {
        const std::uint16_t op = U16(generators_.At(g));
        const Range range{generators_.At(g)[2], generators_.At(g)[3]};
        if (op == kGenKeyRange) keys = range;
        if (op == kGenVelocityRange) velocities = range;
        if (op == pointer_) global = false;
      }
      Notes in;
      for (const MidiNote& n : notes) {
        if (global || (keys.Holds(n.key) && velocities.Holds(n.velocity))) in.push_back(n);
      }
      // Only the first zone can be global; a later one without a pointer is passed over, as players do.
      if (!in.empty() && (!global || z == first)) zones.emplace_back(z, std::move(in));
    }
    return zones;
  }

  // Copies the zones `zones` of one header; `renumber` gives the new index of what the
  // pointing generator names. Returns the new index of the first zone.
  template <typename Renumber>
  std::size_t Copy(const std::vector<std::pair<std::size_t, Notes>>& zones, Renumber renumber) {
    const std::size_t start = bag.size() / kBag;
    for (const auto& [z, notes] : zones) {
      const auto [g0, g1] = Generators(z);
      const std::size_t m0 = U16(bags_.At(z) + 2), m1 = U16(bags_.At(z + 1) + 2);
      if (m0 > m1 || m1 > modulators_.Real()) throw std::runtime_error("a zone's modulators out of order");
      Bytes zone(kBag);
      Set16(zone.data(), generator.size() / kGenerator);
      Set16(zone.data() + 2, modulator.size() / kModulator);
      bag.insert(bag.end(), zone.begin(), zone.end());
      Append(modulator, modulators_.At(m0), (m1 - m0) * kModulator);
      for (std::size_t g = g0; g < g1; ++g) {
        const std::size_t at = generator.size();
        Append(generator, generators_.At(g), kGenerator);
        if (U16(generators_.At(g)) == pointer_) {
          Set16(generator.data() + at + 2, renumber(U16(generators_.At(g) + 2), notes));
        }
      }
    }
    return start;
  }

  // The closing records of the three lists.
  void Close() {
    Bytes zone(kBag);
    Set16(zone.data(), generator.size() / kGenerator);
    Set16(zone.data() + 2, modulator.size() / kModulator);
    bag.insert(bag.end(), zone.begin(), zone.end());
    modulator.resize(modulator.size() + kModulator, 0);
    generator.resize(generator.size() + kGenerator, 0);
  }

  Bytes bag, modulator, generator;

 private:
  std::pair<std::size_t, std::size_t> Generators(std::size_t z) const {
    const std::size_t g0 = U16(bags_.At(z)), g1 = U16(bags_.At(z + 1));
    if (g0 > g1 || g1 > generators_.Real()) throw std::runtime_error("a zone's generators out of order");
    return {g0, g1};
  }

  const Records& bags_;
  const Records& modulators_;
  const Records& generators_;
  std::uint16_t pointer_;
};

// Source indices in the order they are first named, and their new numbers.
class Renumbering {
 public:
  std::size_t Of(std::size_t source) {
    auto [it, added] = numbers_.emplace(source, order.size());
    if (added) order.push_back(source);
    return it->second;
  }
  std::vector<std::size_t> order;

 private:
  std::map<std::size_t, std::size_t> numbers_;
};

}  // namespace

std::vector<PresetNumber> WriteSoundfontSubset(const std::filesystem::path& source, const std::filesystem::path& out,
                                               const std::vector<MidiNote>& notes) {
  std::ifstream in(source, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string what = source.string() + ": ";
  if (file.size() < 12 || !std::equal(file.begin(), file.begin() + 4, "RIFF") ||
      !std::equal(file.begin() + 8, file.begin() + 12, "sfbk")) {
    throw std::runtime_error(what + "not a SoundFont 2 file");
  }
  Bytes riff;
  std::vector<PresetNumber> missing;
  for (const MidiNote& n : notes) {
    const PresetNumber preset{n.bank, n.program};
    if (std::find(missing.begin(), missing.end(), preset) == missing.end()) missing.push_back(preset);
  }
  try {
    const std::size_t riffSize = std::min<std::size_t>(U32(file.data() + 4), file.size() - 8);
    if (riffSize < 4) throw std::runtime_error("an empty file");
    const auto top = ChunksOf(file.data() + 12, riffSize - 4);
    if (!top.count("INFO") || !top.count("sdta") || !top.count("pdta")) throw std::runtime_error("a list is missing");
    const auto sampleData = ChunksOf(top.at("sdta").data, top.at("sdta").size);
    if (!sampleData.count("smpl")) throw std::runtime_error("no samples");
    const Chunk smpl = sampleData.at("smpl");
    const auto pdta = ChunksOf(top.at("pdta").data, top.at("pdta").size);
    const Records presets(pdta, "phdr", kPresetHeader), pbag(pdta, "pbag", kBag), pmod(pdta, "pmod", kModulator),
        pgen(pdta, "pgen", kGenerator), instruments(pdta, "inst", kInstrument), ibag(pdta, "ibag", kBag),
        imod(pdta, "imod", kModulator), igen(pdta, "igen", kGenerator), samples(pdta, "shdr", kSample);

    Renumbering instrumentNumbers, sampleNumbers;
    std::map<std::size_t, Notes> instrumentNotes;  // the notes that reach an instrument, by its source index
    ZoneCopier presetZones(pbag, pmod, pgen, kGenInstrument);
    Bytes phdr;
    for (std::size_t p = 0; p < presets.Real(); ++p) {
      const std::uint8_t* header = presets.At(p);
      const PresetNumber number{U16(header + 22), U16(header + 20)};
      auto wanted = std::find(missing.begin(), missing.end(), number);
      if (wanted == missing.end()) continue;
      missing.erase(wanted);
      Notes played;
      for (const MidiNote& n : notes) {
        if (PresetNumber{n.bank, n.program} == number) played.push_back(n);
      }
      const std::size_t at = phdr.size();
      Append(phdr, header, kPresetHeader);
      const std::size_t zone = presetZones.Copy(presetZones.Zones(U16(header + 24), U16(presets.At(p + 1) + 24), played),
                                                [&](std::size_t i, const Notes& reaching) {
                                                  Notes& to = instrumentNotes[i];
                                                  to.insert(to.end(), reaching.begin(), reaching.end());
                                                  return instrumentNumbers.Of(i);
                                                });
      Set16(phdr.data() + at + 24, zone);
    }
    Append(phdr, presets.At(presets.Real()), kPresetHeader);
    Set16(phdr.data() + phdr.size() - kPresetHeader + 24, presetZones.bag.size() / kBag);
    presetZones.Close();

    ZoneCopier instrumentZones(ibag, imod, igen, kGenSampleId);
    Bytes inst;
    for (std::size_t i : instrumentNumbers.order) {
      if (i >= instruments.Real()) throw std::runtime_error("a zone names an instrument that is not there");
      const std::size_t at = inst.size();
      Append(inst, instruments.At(i), kInstrument);
      const auto zones = instrumentZones.Zones(U16(instruments.At(i) + 20), U16(instruments.At(i + 1) + 20), instrumentNotes[i]);
      const std::size_t zone = instrumentZones.Copy(zones, [&](std::size_t s, const Notes&) { return sampleNumbers.Of(s); });
      Set16(inst.data() + at + 20, zone);
    }
    Append(inst, instruments.At(instruments.Real()), kInstrument);
    Set16(inst.data() + inst.size() - kInstrument + 20, instrumentZones.bag.size() / kBag);
    instrumentZones.Close();

    // A stereo sample brings its other side.
    for (std::size_t n = 0; n < sampleNumbers.order.size(); ++n) {
      const std::uint8_t* header = samples.At(sampleNumbers.order[n]);
      if (U16(header + 44) & kLinkedTypes) sampleNumbers.Of(U16(header + 42));
    }
    Bytes shdr, points;
    const std::size_t sourcePoints = smpl.size / 2;
    for (std::size_t s : sampleNumbers.order) {
      if (s >= samples.Real()) throw std::runtime_error("a zone names a sample that is not there");
      const std::uint8_t* header = samples.At(s);
      const std::uint16_t type = U16(header + 44);
      const std::size_t start = U32(header + 20), end = U32(header + 24);
      if (type & kRomSample) throw std::runtime_error("a sample in ROM");
      if (start > end || end > sourcePoints) throw std::runtime_error("a sample outside the sample data");
      const std::size_t at = shdr.size(), moved = points.size() / 2;
      Append(shdr, header, kSample);
      Set32(shdr.data() + at + 20, moved);
      Set32(shdr.data() + at + 24, moved + end - start);
      Set32(shdr.data() + at + 28, moved + U32(header + 28) - start);
      Set32(shdr.data() + at + 32, moved + U32(header + 32) - start);
      if (type & kLinkedTypes) Set16(shdr.data() + at + 42, sampleNumbers.Of(U16(header + 42)));
      Append(points, smpl.data + 2 * start, 2 * (end - start));
      points.resize(points.size() + 2 * kZeroPointsAfterSample, 0);
    }
    Append(shdr, samples.At(samples.Real()), kSample);

    Bytes infoList = {'I', 'N', 'F', 'O'};
    Append(infoList, top.at("INFO").data, top.at("INFO").size);
    const Bytes lists[] = {
        RiffChunk("LIST", infoList),
        RiffList("sdta", {RiffChunk("smpl", points)}),
        RiffList("pdta", {RiffChunk("phdr", phdr), RiffChunk("pbag", presetZones.bag), RiffChunk("pmod", presetZones.modulator),
                          RiffChunk("pgen", presetZones.generator), RiffChunk("inst", inst), RiffChunk("ibag", instrumentZones.bag),
                          RiffChunk("imod", instrumentZones.modulator), RiffChunk("igen", instrumentZones.generator),
                          RiffChunk("shdr", shdr)}),
    };
    Bytes body = {'s', 'f', 'b', 'k'};
    for (const Bytes& list : lists) body.insert(body.end(), list.begin(), list.end());
    riff = RiffChunk("RIFF", body);
  } catch (const std::exception& e) {
    throw std::runtime_error(what + e.what());
  }
  std::ofstream written(out, std::ios::binary | std::ios::trunc);
  written.write(reinterpret_cast<const char*>(riff.data()), static_cast<std::streamsize>(riff.size()));
  if (!written) throw std::runtime_error(out.string() + ": cannot write");
  return missing;
}

std::vector<MidiNote> NotesOfPieces(const std::vector<std::filesystem::path>& pieces) {
  std::vector<MidiNote> notes;
  for (const std::filesystem::path& piece : pieces) {
    std::vector<std::uint8_t> bytes;
    MidiFacts facts;
    if (const std::string problem = ReadCheckedMidi(piece.string(), bytes, facts); !problem.empty()) {
      throw std::runtime_error(piece.string() + ": " + problem);
    }
    if (!facts.notesExact) {
      throw std::runtime_error(piece.string() + ": selects a bank, or changes a channel's program from another track");
    }
    notes.insert(notes.end(), facts.notes.begin(), facts.notes.end());
  }
  std::sort(notes.begin(), notes.end());
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  return notes;
}

}  // namespace pv::media
