// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/audio_device.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "formats/midi_check.h"
#include "platform/desktop/audio_music_thread.h"
#include "platform/desktop/audio_wav.h"
#include "platform/desktop/sdl_library.h"
#include "platform/desktop/standard_error_log.h"

namespace pv {

namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
// How long past its duration a synchronous sound may take before we stop waiting for it.
constexpr double kSyncGraceSeconds = 1.0;

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

}  // namespace

struct DesktopAudio::Voice {
  std::uint64_t id = 0;
  WavClip clip;
  std::size_t frame = 0;
  bool loop = false;
  bool finished = false;
  float gain = 1.0f;
};

// Keeps the audio callback out while the player state changes.
class DesktopAudio::DeviceLock {
 public:
  explicit DeviceLock(const DesktopAudio& audio) : sdl_(audio.sdl_), device_(audio.device_) {
    if (device_) sdl_->LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) sdl_->UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  const SdlCalls* sdl_;
  std::uint32_t device_;
};

DesktopAudio::DesktopAudio(SynthesiserFactory synthesiser) : synthesiser_(std::move(synthesiser)) {
  // Without an event loop (a test, a benchmark) the device stays open, as it always did.
  if (QCoreApplication::instance()) {
    silence_ = std::make_unique<QTimer>();
    silence_->setSingleShot(true);
    silence_->setInterval(std::chrono::milliseconds(kSilenceBeforeCloseMs));
    QObject::connect(silence_.get(), &QTimer::timeout, [this] { CloseWhenSilent(); });
  }
}

DesktopAudio::~DesktopAudio() {
  if (device_) sdl_->CloseAudioDevice(device_);  // the callback has stopped once this returns
  music_.reset();  // after the callback, which mixes its frames
  if (sdlAudioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

void DesktopAudio::OpenDeviceOnce() {
  if (deviceTried_) return;
  deviceTried_ = true;
  OpenDevice();
  music_ = std::make_unique<MusicThread>(sampleRate_, deviceChosen_, synthesiser_);
}

void DesktopAudio::NeedDevice() {
  OpenDeviceOnce();
  // Closed after a silence: opened again on the driver chosen the first time.
  if (!device_ && sdlAudioStarted_) device_ = OpenOnCurrentDriver();
  if (silence_) silence_->start();
}

// A device is opened paused and runs once what is to sound is in place, so that the callback
// fills its buffers from the sound's first frame. (SDL may still hand the device one buffer of
// silence while it is paused: at most one buffer's time before the sound.)
void DesktopAudio::Resume() {
  if (device_) sdl_->PauseAudioDevice(device_, 0);
}

bool DesktopAudio::SoundIsOn() {
  NeedDevice();
  return soundOn_;
}

bool DesktopAudio::DeviceIsOpen() const { return device_ != 0; }

void DesktopAudio::CloseWhenSilent() {
  if (!device_) return;
  bool sounding = false;
  {
    DeviceLock lock(*this);
    sounding = voice_ && !voice_->finished;
  }
  if (sounding || (music_ && music_->AnyOpen())) {
    if (silence_) silence_->start();
    return;
  }
  sdl_->CloseAudioDevice(device_);  // the callback has stopped once this returns
  device_ = 0;
  ForgetFinishedVoice();
}

std::uint32_t DesktopAudio::OpenOnCurrentDriver() {
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate_;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = &DesktopAudio::Callback;
  wanted.userdata = this;
  // SDL converts our format to whatever the hardware wants.
  SDL_AudioSpec obtained{};
  return sdl_->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
}

void DesktopAudio::OpenDevice() {
  // Without SDL there is no device at all, and the log has said so.
  sdl_ = Sdl();
  if (!sdl_) return;
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Qt handles the signals
  std::string reason;
  sdlAudioStarted_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (sdlAudioStarted_) device_ = OpenOnCurrentDriver();
  deviceChosen_ = device_ != 0;
  if (!device_) {
    reason = *sdl_->GetError() ? sdl_->GetError() : "no sound device";
    if (sdlAudioStarted_) sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    sdl_->SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    sdlAudioStarted_ = sdl_->InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (sdlAudioStarted_) device_ = OpenOnCurrentDriver();
    if (!device_) reason += "; no audio output at all";
  } else if (std::string(sdl_->GetCurrentAudioDriver()) == "dummy") {
    reason = "the dummy audio driver was chosen";
  }
  soundOn_ = reason.empty();
  if (!soundOn_) {
    DesktopLog().Write(LogLevel::Warning, "sound is off (" + reason + ").");
  }
}

void DesktopAudio::Callback(void* self, std::uint8_t* stream, int bytes) {
  const int frames = bytes / static_cast<int>(kChannels * sizeof(float));
  static_cast<DesktopAudio*>(self)->Render(reinterpret_cast<float*>(stream), frames);
}

void DesktopAudio::Render(float* out, int frames) {
  std::fill(out, out + kChannels * frames, 0.0f);
  music_->MixInto(out, frames);
  // Only the music is in the buffer yet: its loudness is applied here.
  if (const float gain = musicGain_.load(); gain != 1.0f) {
    for (float* s = out; s != out + kChannels * frames; ++s) *s *= gain;
  }
  MixVoice(out, frames);
  for (float* s = out; s != out + kChannels * frames; ++s) *s = std::clamp(*s, -1.0f, 1.0f);
  if (observer_) observer_(out, frames);
}

void DesktopAudio::MixVoice(float* out, int frames) {
  if (!voice_ || voice_->finished) return;
  Voice& v = *voice_;
  const std::size_t total = v.clip.Frames();
  for (int i = 0; i < frames; ++i) {
    if (v.frame >= total) {
      voicePassDone_.store(v.id);
      if (!v.loop || total == 0) {
        v.finished = true;
        return;
      }
      v.frame = 0;
    }
    const int channels = v.clip.channels;
    const float* in = &v.clip.samples[v.frame * static_cast<std::size_t>(channels)];
    for (int c = 0; c < kChannels; ++c) out[i * kChannels + c] += in[channels == 1 ? 0 : c] * v.gain;
    ++v.frame;
  }
}

void DesktopAudio::PlayWav(const std::string& path, bool loop, bool synchronous) {
  ForgetFinishedVoice();
  // Read before the device is opened again, so that little time passes between its opening
  // and its first buffer.
  std::optional<WavClip> clip;
  // Without SDL no sound can be read either: the sound is off, as the log has said.
  if (Sdl()) {
    std::string error;
    clip = LoadWavClip(path, sampleRate_, kChannels, error);
    if (!clip) DesktopLog().Write(LogLevel::Warning, "cannot play " + path + ": " + error);
  }
  NeedDevice();
  // A new sound replaces the one playing, even one that cannot be played.
  Start(std::move(clip), loop, synchronous);
}

bool DesktopAudio::PlayWavBytes(const std::string& bytes, const std::string& name, bool loop, bool synchronous) {
  if (!Sdl()) return false;  // the sound is off: the caller's sound is as silent
  ForgetFinishedVoice();
  std::string error;
  std::optional<WavClip> clip = DecodeWavClip(bytes.data(), bytes.size(), sampleRate_, kChannels, error);
  if (!clip) {
    DesktopLog().Write(LogLevel::Warning, "cannot play " + name + ": " + error);
    return false;
  }
  NeedDevice();
  Start(std::move(clip), loop, synchronous);
  return true;
}

void DesktopAudio::Start(std::optional<WavClip> clip, bool loop, bool synchronous) {
  auto next = clip ? std::make_unique<Voice>() : nullptr;
  const std::uint64_t id = ++lastVoiceId_;
  double seconds = 0;
  if (next) {
    next->id = id;
    next->loop = loop;
    next->gain = wavGain_;
    seconds = static_cast<double>(clip->Frames()) / sampleRate_;
    next->clip = std::move(*clip);
  }
  {
    DeviceLock lock(*this);
    std::swap(voice_, next);
  }
  next.reset();  // the old voice, freed outside the lock
  Resume();
  // Key presses made meanwhile wait in the window system's queue: no events are run here.
  if (synchronous && voice_) {
    WaitForVoice(id, seconds);
    ForgetFinishedVoice();  // played: its samples serve no more (the menu's gong holds a megabyte)
  }
}

void DesktopAudio::ForgetFinishedVoice() {
  std::unique_ptr<Voice> finished;  // freed outside the lock
  {
    DeviceLock lock(*this);
    if (voice_ && voice_->finished) std::swap(voice_, finished);
  }
}

void DesktopAudio::WaitForVoice(std::uint64_t id, double seconds) const {
  const auto start = SteadyClock::now();
  // Done when the device has played the whole sound and its duration has passed; the dummy
  // driver runs a little fast, a real one holds the last buffer a little longer.
  for (;;) {
    const double elapsed = SecondsSince(start);
    const bool played = !device_ || voicePassDone_.load() == id;
    if ((played && elapsed >= seconds) || elapsed >= seconds + kSyncGraceSeconds) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool DesktopAudio::OpenMidi(const std::string& path, const std::string& alias) {
  NeedDevice();
  std::vector<std::uint8_t> piece;
  MidiFacts facts;
  if (const std::string problem = ReadCheckedMidi(path, piece, facts); !problem.empty()) {
    DesktopLog().Write(LogLevel::Warning, "cannot play " + path + ": " + problem);
    return false;
  }
  music_->Open(alias, std::move(piece), facts, path);
  Resume();
  return true;
}

bool DesktopAudio::PlayMidi(const std::string& alias) { return music_ && music_->Play(alias); }

std::optional<long> DesktopAudio::MidiLength(const std::string& alias) {
  return music_ ? music_->Length(alias) : std::nullopt;
}

std::optional<long> DesktopAudio::MidiPosition(const std::string& alias) {
  return music_ ? music_->Position(alias) : std::nullopt;
}

void DesktopAudio::CloseAll() {
  if (music_) music_->CloseAll();
}

void DesktopAudio::PrepareMidi() {
  NeedDevice();
  music_->Prepare();
}

void DesktopAudio::Release() {
  if (music_) music_->Release();
  ForgetFinishedVoice();
}

void DesktopAudio::SetWavVolume(double gain) { wavGain_ = static_cast<float>(std::clamp(gain, 0.0, 1.0)); }

void DesktopAudio::SetMusicVolume(double gain) { musicGain_.store(static_cast<float>(std::clamp(gain, 0.0, 1.0))); }

std::vector<Audio::MusicHoldUp> DesktopAudio::TakeMusicHoldUps() {
  return music_ ? music_->TakeHoldUps() : std::vector<MusicHoldUp>{};
}

void DesktopAudio::SetRenderObserver(RenderObserver observer) {
  DeviceLock lock(*this);
  observer_ = std::move(observer);
}

}  // namespace pv
