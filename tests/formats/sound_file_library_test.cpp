// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/sound_file_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formats/mono_wav.h"
#include "formats/sound_decoding.h"

namespace pv {
namespace {

// A tenth of a second of a 440 Hz tone at 22050 frames a second.
Sound Tone() {
  Sound tone;
  tone.rate = 22050;
  for (int i = 0; i < 2205; ++i) tone.samples.push_back(0.5f * float(std::sin(2 * M_PI * 440 * i / 22050.0)));
  return tone;
}

// The program is not linked with libsndfile: it opens the one it was built against when a
// file is first read, once.
TEST(SoundFileLibrary, TheProgramsOwnIsOpenedOnceAndReadsAFileFromMemory) {
  const SoundFileLibrary& library = SoundFiles();
  ASSERT_TRUE(library.calls) << library.problem;
  EXPECT_EQ(&SoundFiles(), &library);
  const Sound tone = Tone();
  const DecodedSound decoded = DecodeSound(MonoWav16(tone), 60);
  ASSERT_TRUE(decoded.sound) << decoded.error;
  EXPECT_FALSE(decoded.noLibrary);
  EXPECT_EQ(decoded.sound->rate, 22050);
  ASSERT_EQ(decoded.sound->samples.size(), tone.samples.size());
  for (std::size_t i = 0; i < tone.samples.size(); i += 100) {
    EXPECT_NEAR(decoded.sound->samples[i], tone.samples[i], 1.0 / 32768) << i;
  }
}

// A library that is missing, or that is not libsndfile, reads nothing and says which library
// and what of it is missing.
TEST(SoundFileLibrary, WithoutItNothingIsReadAndTheReasonNamesTheLibrary) {
  const struct {
    const char* name;
    const char* problem;  // how the reason begins
  } cases[] = {
      {"libparvendal-absent.so.1", "libparvendal-absent.so.1 cannot be opened: "},
      {"libc.so.6", "libc.so.6 has no sf_open_virtual, sf_close, sf_strerror, sf_error, sf_readf_float"},
  };
  for (const auto& c : cases) {
    const SoundFileLibrary library = OpenSoundFileLibrary(c.name);
    EXPECT_FALSE(library.calls) << c.name;
    EXPECT_EQ(library.problem.rfind(c.problem, 0), 0u) << library.problem;
    const DecodedSound decoded = DecodeSound(library, MonoWav16(Tone()), 60);
    EXPECT_FALSE(decoded.sound) << c.name;
    EXPECT_TRUE(decoded.noLibrary) << c.name;
    EXPECT_FALSE(decoded.tooLong) << c.name;
    EXPECT_EQ(decoded.error, library.problem);
  }
}

}  // namespace
}  // namespace pv
