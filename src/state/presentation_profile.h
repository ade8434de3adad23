// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logged-on student's presentation: how long each frame of a frame series stays, the
// colour of the stage, the loudness of speech, music and effects, and whether the pointer of
// the scanning games moves by itself. Without a profile file of its own a student has the
// defaults, the lessons as they are designed. Its file and rules are in students/.

namespace pv {

enum class StageColours { AsDesigned, Black };
enum class ScanMode { TwoSwitches, Automatic };

inline constexpr int kMinRewardPace = 1;
inline constexpr int kMaxRewardPace = 10;
inline constexpr int kMaxVolume = 100;  // percent; the level the sounds were made at
inline constexpr int kMinScanTenths = 5;
inline constexpr int kMaxScanTenths = 100;

struct PresentationProfile {
  int RewardPace = 1;  // display refreshes that each frame of a frame series stays on screen
  StageColours Stage = StageColours::AsDesigned;
  int SpeechVolume = kMaxVolume;
  int MusicVolume = kMaxVolume;
  int EffectsVolume = kMaxVolume;
  ScanMode Scanning = ScanMode::TwoSwitches;
  int ScanTenths = 20;  // the automatic scan's interval, in tenths of a second

  double ScanSeconds() const { return ScanTenths / 10.0; }
  friend bool operator==(const PresentationProfile&, const PresentationProfile&) = default;
};

}  // namespace pv
