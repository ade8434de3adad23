// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/audio_music_thread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/desktop/audio_midi.h"

namespace pv {

namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 256;
constexpr std::size_t kQueueFrames = 2048;  // about 46 ms ahead of the device at 44.1 kHz
// How long the music thread sleeps with a full queue when the callback does not wake it.
constexpr auto kRefillWait = std::chrono::milliseconds(5);

std::int64_t NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Rendered frames on their way from the music thread (the one writer) to the device's
// callback (the one reader), without a lock.
class FrameQueue {
 public:
  std::size_t Space() const { return kQueueFrames - (written_.load() - read_.load(std::memory_order_acquire)); }

  void Push(const float* in, std::size_t frames) {
    const std::size_t at = written_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < frames * kChannels; ++i) samples_[(at * kChannels + i) % samples_.size()] = in[i];
    written_.store(at + frames, std::memory_order_release);
  }

  // Adds up to `frames` queued frames to `out`; returns how many there were.
  std::size_t MixInto(float* out, std::size_t frames) {
    const std::size_t at = read_.load(std::memory_order_relaxed);
    const std::size_t n = std::min(frames, written_.load(std::memory_order_acquire) - at);
    for (std::size_t i = 0; i < n * kChannels; ++i) out[i] += samples_[(at * kChannels + i) % samples_.size()];
    read_.store(at + n, std::memory_order_release);
    return n;
  }

 private:
  std::vector<float> samples_ = std::vector<float>(kQueueFrames * kChannels);
  std::atomic<std::size_t> written_{0};  // frames ever written
  std::atomic<std::size_t> read_{0};     // frames ever read
};

struct Request {
  enum class Kind { Open, Play, CloseAll } kind;
  std::uint64_t id = 0;
  std::string alias;
  std::vector<std::uint8_t> piece;
  MidiFacts facts;
  std::string folder;
};

struct Progress {
  long tick = 0;
  bool done = false;
};

}  // namespace

struct MusicThread::Shared {
  Shared(int rate, bool soundfont) : sampleRate(rate), withSoundfont(soundfont) {}

  const int sampleRate;
  const bool withSoundfont;
  FrameQueue frames;
  std::atomic<std::int64_t> callStarted{0};  // when the synthesiser call under way began; 0 between calls
  std::atomic<bool> gaveUp{false};
  std::atomic<bool> finished{false};

  std::mutex mutex;  // never held during a synthesiser call
  std::condition_variable wake;
  std::deque<Request> requests;
  std::map<std::uint64_t, Progress> progress;  // of the open pieces, by id
  bool quit = false;

  // True once the synthesiser has been given up; gives it up when its call has taken too long.
  bool Stalled() {
    if (gaveUp.load()) return true;
    const std::int64_t started = callStarted.load();
    if (started == 0 || NowNanoseconds() - started < static_cast<std::int64_t>(kStallSeconds * 1e9)) return false;
    if (!gaveUp.exchange(true)) {
      std::fprintf(stderr, "Parvendal: the music synthesiser stopped responding; music is off.\n");
    }
    return true;
  }

  void Push(Request request) {
    {
      std::lock_guard lock(mutex);
      requests.push_back(std::move(request));
    }
    wake.notify_one();
  }
};

namespace {

using OpenPieces = std::map<std::string, std::uint64_t>;  // alias -> id

void Apply(MidiMusic& music, OpenPieces& open, const Request& r) {
  switch (r.kind) {
    case Request::Kind::Open:
      // A piece the synthesiser would not take stays listed and reads as ended.
      music.Open(r.alias, r.piece, r.facts, r.folder);
      open[r.alias] = r.id;
      break;
    case Request::Kind::Play:
      music.Play(r.alias);
      break;
    case Request::Kind::CloseAll:
      music.CloseAll();
      open.clear();
      break;
  }
}

}  // namespace

// Requests in, rendered frames and progress out.
void MusicThread::Run(const std::shared_ptr<Shared>& s) {
  // Each synthesiser call is watched: one that does not return is seen by Stalled().
  const auto watched = [&s](auto&& call) {
    s->callStarted.store(NowNanoseconds());
    call();
    s->callStarted.store(0);
  };
  auto music = std::make_unique<MidiMusic>(s->sampleRate, s->withSoundfont);
  OpenPieces open;
  std::vector<float> block(kBlockFrames * kChannels);
  std::unique_lock lock(s->mutex);
  while (!s->quit) {
    std::deque<Request> requests;
    requests.swap(s->requests);
    lock.unlock();
    for (const Request& r : requests) {
      // Reading a soundfont from a slow disk is slow, not hung: it is not watched.
      if (r.kind == Request::Kind::Open) music->LoadInstruments(r.facts, r.folder);
      watched([&] { Apply(*music, open, r); });
    }
    while (!open.empty() && s->frames.Space() >= kBlockFrames) {
      watched([&] { music->Render(block.data(), kBlockFrames); });
      s->frames.Push(block.data(), kBlockFrames);
    }
    std::map<std::uint64_t, Progress> progress;
    for (const auto& [alias, id] : open) {
      const std::optional<long> tick = music->Tick(alias);
      progress[id] = {tick.value_or(0), !tick || music->Done(alias)};
    }
    lock.lock();
    s->progress = std::move(progress);
    if (s->requests.empty() && !s->quit) {
      if (open.empty()) {
        s->wake.wait(lock);
      } else {
        s->wake.wait_for(lock, kRefillWait);
      }
    }
  }
  lock.unlock();
  watched([&] { music.reset(); });
  s->finished.store(true);
}

MusicThread::MusicThread(int sampleRate, bool withSoundfont)
    : shared_(std::make_shared<Shared>(sampleRate, withSoundfont)) {}

MusicThread::~MusicThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->quit = true;
  }
  shared_->wake.notify_one();
  // A thread caught in the synthesiser is left to itself: it holds everything it uses.
  while (!shared_->finished.load() && !shared_->Stalled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (shared_->finished.load()) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void MusicThread::Prepare() {
  if (!thread_.joinable()) thread_ = std::thread(Run, shared_);
}

bool MusicThread::Open(const std::string& alias, std::vector<std::uint8_t> piece, const MidiFacts& facts,
                       const std::string& folder) {
  if (GaveUp()) return false;
  Prepare();
  const std::uint64_t id = ++lastId_;
  pieces_[alias] = Piece{id, facts.lengthTicks};
  shared_->Push(Request{Request::Kind::Open, id, alias, std::move(piece), facts, folder});
  return true;
}

bool MusicThread::Play(const std::string& alias) {
  auto it = pieces_.find(alias);
  if (it == pieces_.end() || GaveUp()) return false;
  shared_->Push(Request{Request::Kind::Play, it->second.id, alias, {}, {}, {}});
  return true;
}

std::optional<long> MusicThread::Length(const std::string& alias) const {
  auto it = pieces_.find(alias);
  if (it == pieces_.end()) return std::nullopt;
  return it->second.length;
}

std::optional<long> MusicThread::Position(const std::string& alias) {
  auto it = pieces_.find(alias);
  if (it == pieces_.end()) return std::nullopt;
  const Piece& piece = it->second;
  if (GaveUp()) return piece.length;
  std::lock_guard lock(shared_->mutex);
  auto p = shared_->progress.find(piece.id);
  if (p == shared_->progress.end()) return 0;  // not started yet
  // The tick count runs on past the end, and the player says "done" a little later.
  if (p->second.done) return piece.length;
  return std::clamp(p->second.tick, 0L, piece.length);
}

void MusicThread::CloseAll() {
  pieces_.clear();
  if (thread_.joinable()) shared_->Push(Request{Request::Kind::CloseAll, 0, {}, {}, {}, {}});
}

bool MusicThread::GaveUp() { return shared_->Stalled(); }

void MusicThread::MixInto(float* out, int frames) {
  if (shared_->Stalled()) return;
  if (shared_->frames.MixInto(out, static_cast<std::size_t>(frames)) > 0) shared_->wake.notify_one();
}

}  // namespace pv
