// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FluidSynth, opened when music first starts instead of linked into the program: it brings
// some forty libraries of its own (sound servers, codecs, glib), which would otherwise be
// loaded, relocated and initialised before the main menu shows.

#include <fluidsynth.h>

namespace pv {

// The FluidSynth calls the program makes.
#define PV_FLUIDSYNTH_CALLS(X) \
  X(fluid_set_log_function)    \
  X(new_fluid_settings)        \
  X(delete_fluid_settings)     \
  X(fluid_settings_setnum)     \
  X(fluid_settings_setint)     \
  X(new_fluid_synth)           \
  X(delete_fluid_synth)        \
  X(fluid_synth_sfload)        \
  X(fluid_synth_cc)            \
  X(fluid_synth_bank_select)   \
  X(fluid_synth_program_change) \
  X(fluid_synth_unset_program) \
  X(fluid_synth_all_sounds_off) \
  X(fluid_synth_write_float)   \
  X(new_fluid_player)          \
  X(delete_fluid_player)       \
  X(fluid_player_add_mem)      \
  X(fluid_player_play)         \
  X(fluid_player_stop)         \
  X(fluid_player_get_current_tick) \
  X(fluid_player_get_status)

struct FluidSynthCalls {
#define PV_FLUIDSYNTH_MEMBER(name) decltype(&::name) name = nullptr;
  PV_FLUIDSYNTH_CALLS(PV_FLUIDSYNTH_MEMBER)
#undef PV_FLUIDSYNTH_MEMBER
};

// The library's calls, opened on the first request; nullptr when the library or one of its
// calls cannot be found (said once in the log: music is then off).
const FluidSynthCalls* FluidSynth();

}  // namespace pv
