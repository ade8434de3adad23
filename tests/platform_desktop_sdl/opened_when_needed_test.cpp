// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <link.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/desktop/audio_device.h"
#include "platform/desktop/controller_input.h"
#include "platform/desktop/fluidsynth_library.h"
#include "platform/desktop/microphone.h"
#include "platform/desktop/sdl_library.h"
#include "platform/desktop/shared_library.h"
#include "support/temp_folder.h"
#include "test_sounds.h"

namespace pv {
namespace {

// Whether a library of this ABI name is loaded into the process.
bool Loaded(const std::string& soname) {
  struct Search {
    const std::string& soname;
    bool found = false;
  } search{soname};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& s = *static_cast<Search*>(data);
        if (info->dlpi_name && std::string(info->dlpi_name).find(s.soname) != std::string::npos) s.found = true;
        return 0;
      },
      &search);
  return search.found;
}

// Before main, when only what the program links is loaded.
const bool gSdlLoadedAtStart = Loaded(PV_SDL2_SONAME);
const bool gFluidSynthLoadedAtStart = Loaded(PV_FLUIDSYNTH_SONAME);

// First in this program, so that nothing has played yet (each test runs in a process of its
// own under CTest).
TEST(OpenedWhenNeeded, SdlOnlyWithTheFirstSoundAndFluidSynthNotForASound) {
  EXPECT_FALSE(gSdlLoadedAtStart) << "the program links SDL";
  EXPECT_FALSE(gFluidSynthLoadedAtStart) << "the program links FluidSynth";
  test::TempFolder folder;
  const std::string tone = (folder.path / "tone.wav").string();
  test::WriteToneWav(tone, 22050, 1, 16, 0.1);
  {
    // Made, as the program makes them before the main menu shows, but not used.
    DesktopAudio audio;
    ControllerInput controllers([](const SwitchInput&, bool) {});
    Microphone microphone(5);
    ASSERT_FALSE(Loaded(PV_SDL2_SONAME)) << "SDL was opened before a sound was played";
    audio.PlayWav(tone, false, true);
    EXPECT_TRUE(Loaded(PV_SDL2_SONAME));
    EXPECT_TRUE(audio.DeviceIsOpen());
  }
  EXPECT_FALSE(Loaded(PV_FLUIDSYNTH_SONAME)) << "a sound brought the music's library";
}

// A call missing from a table is found here and not as a crash at its first use.
TEST(OpenedWhenNeeded, EveryCallOfTheTablesIsInTheLibrariesTheProgramWasBuiltAgainst) {
  testing::internal::CaptureStderr();
  const SdlCalls* sdl = Sdl();
  const FluidSynthCalls* fluidSynth = FluidSynth();
  const std::string logged = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(sdl) << logged;
  ASSERT_TRUE(fluidSynth) << logged;
  EXPECT_EQ(logged, "");
#define PV_SDL_FOUND(name) EXPECT_NE(sdl->name, nullptr) << #name;
  PV_SDL_CALLS(PV_SDL_FOUND)
#undef PV_SDL_FOUND
#define PV_FLUIDSYNTH_FOUND(name) EXPECT_NE(fluidSynth->name, nullptr) << #name;
  PV_FLUIDSYNTH_CALLS(PV_FLUIDSYNTH_FOUND)
#undef PV_FLUIDSYNTH_FOUND
  // Once opened, the same table.
  EXPECT_EQ(Sdl(), sdl);
  EXPECT_EQ(FluidSynth(), fluidSynth);
}

TEST(OpenedWhenNeeded, ALibraryThatCannotBeOpenedOrLacksACallGivesNoneOfItsCallsAndSaysSoInOneLine) {
  const struct {
    const char* library;
    std::vector<const char*> calls;
    bool opens;
    std::vector<std::string> said, unsaid;
  } cases[] = {
      {"libparvendal-nowhere.so.7", {"SDL_GetError"}, false,
       {"parvendal: warning: libparvendal-nowhere.so.7 cannot be opened (", "; the test is off.\n"}, {}},
      // Every missing call named, and only those.
      {PV_INCOMPLETE_SDL, {"SDL_GetError", "SDL_PumpEvents", "SDL_InitSubSystem", "SDL_OpenAudioDevice"}, false,
       {" has no SDL_PumpEvents, SDL_OpenAudioDevice; the test is off.\n"}, {"SDL_GetError", "SDL_InitSubSystem"}},
      {PV_INCOMPLETE_SDL, {"SDL_GetError", "SDL_InitSubSystem"}, true, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library);
    testing::internal::CaptureStderr();
    const std::vector<void*> found = OpenLibraryCalls(c.library, c.calls, "the test is off");
    const std::string logged = testing::internal::GetCapturedStderr();
    if (!c.opens) {
      EXPECT_TRUE(found.empty());
      EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    } else {
      ASSERT_EQ(found.size(), c.calls.size());
      EXPECT_EQ(logged, "");
      // In the order asked for, each the call of that name.
      EXPECT_STREQ(reinterpret_cast<const char* (*)()>(found[0])(), "the stand-in for SDL");
      EXPECT_EQ(reinterpret_cast<int (*)(unsigned)>(found[1])(0), -1);
    }
    for (const std::string& said : c.said) EXPECT_NE(logged.find(said), std::string::npos) << logged;
    for (const std::string& unsaid : c.unsaid) EXPECT_EQ(logged.find(unsaid), std::string::npos) << logged;
  }
}

}  // namespace
}  // namespace pv
