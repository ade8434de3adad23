// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's microphone, through SDL2's audio capture: what it hears, one channel, from
// Start to Stop, at most a given length, and how loud it is just now for a level meter.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "formats/mono_sound.h"

namespace pv {

struct SdlCalls;

class Microphone {
 public:
  explicit Microphone(double longestSeconds);
  ~Microphone();
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  // Opens the default capture device and starts hearing. False, with the reason, when no
  // microphone can be opened.
  bool Start(std::string& error);
  // Stops hearing and closes the device: what was heard since Start.
  Sound Stop();
  bool Hearing() const { return device_ != 0; }

  // The loudest sample of the last few hundredths of a second, 0 to 1.
  float Level() const { return level_.load(); }
  double SecondsHeard() const;
  // The longest recording has been heard: what comes after is dropped.
  bool Full() const;

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  double longestSeconds_;
  const SdlCalls* sdl_ = nullptr;
  std::uint32_t device_ = 0;
  bool sdlStarted_ = false;
  int rate_ = 0;
  mutable std::mutex mutex_;
  std::vector<float> heard_;
  std::atomic<float> level_{0.0f};
};

}  // namespace pv
