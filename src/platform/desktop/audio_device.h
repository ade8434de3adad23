#pragma once
// The desktop audio output: one SDL2 audio device, one WAV voice and the FluidSynth music
// mixed in its callback. Without a sound device it opens SDL's dummy driver and says once on
// standard error that sound is off; everything else behaves the same, synchronous sounds
// included (they take their real duration).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace pv {

class MidiMusic;

class DesktopAudio final : public Audio {
 public:
  // Opens the default output (or the dummy driver) and loads the General MIDI soundfont.
  DesktopAudio();
  ~DesktopAudio() override;
  DesktopAudio(const DesktopAudio&) = delete;
  DesktopAudio& operator=(const DesktopAudio&) = delete;

  void PlayWav(const std::string& path, bool loop, bool synchronous) override;
  bool OpenMidi(const std::string& path, const std::string& alias) override;
  bool PlayMidi(const std::string& alias) override;
  std::optional<long> MidiLength(const std::string& alias) override;
  std::optional<long> MidiPosition(const std::string& alias) override;
  void CloseAll() override;

  // False when no real sound device opened (the dummy driver, or no output at all).
  bool SoundIsOn() const { return soundOn_; }

  // Sees every buffer the device is given (interleaved stereo floats), on the audio thread.
  using RenderObserver = std::function<void(const float* samples, int frames)>;
  void SetRenderObserver(RenderObserver observer);

 private:
  struct Voice;
  class DeviceLock;

  void OpenDevice();
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  void Render(float* out, int frames);
  void MixVoice(float* out, int frames);
  void WaitForVoice(std::uint64_t id, double seconds) const;

  std::uint32_t device_ = 0;
  bool sdlAudioStarted_ = false;
  bool soundOn_ = false;
  int sampleRate_ = 44100;
  std::unique_ptr<MidiMusic> music_;
  std::unique_ptr<Voice> voice_;
  std::uint64_t lastVoiceId_ = 0;
  std::atomic<std::uint64_t> voicePassDone_{0};  // id of the voice that last played to its end
  RenderObserver observer_;
};

}  // namespace pv
