// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background music (one MIDI piece per activity, under the alias "MyMidi") and WAV effects
// (one voice: a new WAV replaces the one playing).

#include <string>

#include "state/context.h"

namespace pv {

// Lets a music player that starts slowly get ready while the first activity sets up.
void PrepareMusic(Context& cx);
void StartMusic(Context& cx);
void KeepMusicPlaying(Context& cx);
void CloseAllMci(Context& cx);
// loopMode "LOOP" (exactly) repeats the sound; anything else, by convention "DONT_LOOP", plays once.
void PlaySoundSync(Context& cx, const std::string& file, const std::string& loopMode);
void PlaySoundAsync(Context& cx, const std::string& file, const std::string& loopMode);
void StopSound(Context& cx);
// Wraps a path in double quotes so that spaces in it are kept.
std::string QuoteForMci(const std::string& text);

}  // namespace pv
