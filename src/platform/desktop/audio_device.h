// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop audio output: one SDL2 audio device with one WAV voice and the music of the
// music thread mixed in its callback. Nothing starts before it is needed: the device opens at
// the first sound, the synthesiser and its soundfont at the first piece of music (or when
// PrepareMidi says one is coming). Without a sound device it opens SDL's dummy driver and says
// once in the log that sound is off; everything else behaves the same, synchronous
// sounds included (they take their real duration), and the music runs its course unheard,
// without a soundfont. A dummy driver that was asked for (SDL_AUDIODRIVER=dummy) counts as a
// device: its music is rendered.
//
// With nothing sounding for kSilenceBeforeCloseMs (no sound playing, no piece open) the device
// is closed, and SDL's audio thread, which would wake for every buffer of silence, ends with
// it; the next sound opens it again. That needs the program's event loop: without one (a
// test, a benchmark) the device stays open until CloseWhenSilent is called.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/desktop/audio_synthesiser.h"
#include "platform/desktop/audio_wav.h"

class QTimer;

namespace pv {

class MusicThread;
struct SdlCalls;

class DesktopAudio final : public Audio {
 public:
  // Without a factory the music's synthesiser is FluidSynth's.
  explicit DesktopAudio(SynthesiserFactory synthesiser = {});
  ~DesktopAudio() override;
  DesktopAudio(const DesktopAudio&) = delete;
  DesktopAudio& operator=(const DesktopAudio&) = delete;

  void PlayWav(const std::string& path, bool loop, bool synchronous) override;
  bool PlayWavBytes(const std::string& bytes, const std::string& name, bool loop, bool synchronous) override;
  bool OpenMidi(const std::string& path, const std::string& alias) override;
  bool PlayMidi(const std::string& alias) override;
  std::optional<long> MidiLength(const std::string& alias) override;
  std::optional<long> MidiPosition(const std::string& alias) override;
  void CloseAll() override;
  void PrepareMidi() override;
  void Release() override;
  void SetWavVolume(double gain) override;
  void SetMusicVolume(double gain) override;
  std::vector<MusicHoldUp> TakeMusicHoldUps() override;

  static constexpr int kSilenceBeforeCloseMs = 2000;

  // False when no real sound device opened (the dummy driver, or no output at all).
  bool SoundIsOn();

  // Closes the device unless something sounds (what the silence timer does).
  void CloseWhenSilent();
  bool DeviceIsOpen() const;

  // Sees every buffer the device is given (interleaved stereo floats), on the audio thread.
  using RenderObserver = std::function<void(const float* samples, int frames)>;
  void SetRenderObserver(RenderObserver observer);

 private:
  struct Voice;
  class DeviceLock;

  void OpenDevice();
  void OpenDeviceOnce();
  // Opens the device again if it was closed, and starts the wait for silence over.
  void NeedDevice();
  void Resume();
  std::uint32_t OpenOnCurrentDriver();
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  void Render(float* out, int frames);
  void MixVoice(float* out, int frames);
  void WaitForVoice(std::uint64_t id, double seconds) const;
  // Puts the clip in the place of the voice playing (none: silence).
  void Start(std::optional<WavClip> clip, bool loop, bool synchronous);
  // A sound that has played to its end is freed before the next one is read, not after.
  void ForgetFinishedVoice();

  bool deviceTried_ = false;
  const SdlCalls* sdl_ = nullptr;  // once the device was first tried, if SDL could be opened
  std::uint32_t device_ = 0;
  bool sdlAudioStarted_ = false;
  bool soundOn_ = false;
  bool deviceChosen_ = false;  // the first choice opened, a real device or a dummy asked for
  int sampleRate_ = 44100;
  SynthesiserFactory synthesiser_;
  std::unique_ptr<MusicThread> music_;
  std::unique_ptr<Voice> voice_;
  std::uint64_t lastVoiceId_ = 0;
  std::atomic<std::uint64_t> voicePassDone_{0};  // id of the voice that last played to its end
  RenderObserver observer_;
  std::unique_ptr<QTimer> silence_;
  float wavGain_ = 1.0f;                  // for the next WAV; each voice keeps its own
  std::atomic<float> musicGain_{1.0f};  // read by the audio thread
};

}  // namespace pv
