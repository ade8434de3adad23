// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/microphone.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/desktop/sdl_library.h"

namespace pv {

namespace {

constexpr int kWantedRate = 44100;
constexpr int kBufferFrames = 1024;

}  // namespace

Microphone::Microphone(double longestSeconds) : longestSeconds_(longestSeconds) {}

Microphone::~Microphone() { Stop(); }

bool Microphone::Start(std::string& error) {
  if (device_) return true;
  sdl_ = Sdl();
  if (!sdl_) {
    error = "the sound library cannot be opened";
    return false;
  }
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Qt handles the signals
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = sdl_->GetError();
    return false;
  }
  sdlStarted_ = true;
  // The dummy driver (chosen when the computer has no sound device) hears only silence.
  if (const char* driver = sdl_->GetCurrentAudioDriver(); !driver || std::string(driver) == "dummy") {
    error = "the computer has no sound device";
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    sdlStarted_ = false;
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kWantedRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = kBufferFrames;
  wanted.callback = &Microphone::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // SDL converts whatever the microphone gives to one channel of floats; the rate is the
  // device's own, so that nothing is resampled twice.
  device_ = sdl_->OpenAudioDevice(nullptr, 1, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_ || obtained.freq <= 0) {
    error = *sdl_->GetError() ? sdl_->GetError() : "no microphone";
    if (device_) sdl_->CloseAudioDevice(device_);
    device_ = 0;
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    sdlStarted_ = false;
    return false;
  }
  rate_ = obtained.freq;
  {
    std::lock_guard lock(mutex_);
    heard_.clear();
    heard_.reserve(std::size_t(longestSeconds_ * rate_) + 1);
  }
  level_ = 0;
  sdl_->PauseAudioDevice(device_, 0);
  return true;
}

Sound Microphone::Stop() {
  Sound sound;
  if (device_) {
    sdl_->CloseAudioDevice(device_);  // the callback has stopped once this returns
    device_ = 0;
  }
  if (sdlStarted_) {
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    sdlStarted_ = false;
  }
  std::lock_guard lock(mutex_);
  sound.rate = rate_;
  sound.samples.swap(heard_);
  level_ = 0;
  return sound;
}

double Microphone::SecondsHeard() const {
  std::lock_guard lock(mutex_);
  return rate_ > 0 ? double(heard_.size()) / rate_ : 0.0;
}

bool Microphone::Full() const {
  std::lock_guard lock(mutex_);
  return rate_ > 0 && double(heard_.size()) >= longestSeconds_ * rate_;
}

void Microphone::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto& mic = *static_cast<Microphone*>(self);
  const auto* samples = reinterpret_cast<const float*>(stream);
  const std::size_t count = std::size_t(bytes) / sizeof(float);
  float peak = 0;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::fabs(samples[i]));
  mic.level_ = std::min(peak, 1.0f);
  std::lock_guard lock(mic.mutex_);
  const std::size_t room = std::size_t(mic.longestSeconds_ * mic.rate_) - std::min(mic.heard_.size(), std::size_t(mic.longestSeconds_ * mic.rate_));
  mic.heard_.insert(mic.heard_.end(), samples, samples + std::min(count, room));
}

}  // namespace pv
