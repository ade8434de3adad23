// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/audio_music_thread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <utility>

#include "platform/desktop/audio_midi.h"
#include "platform/desktop/standard_error_log.h"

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

constexpr auto kStallNanoseconds = static_cast<std::int64_t>(MusicThread::kStallSeconds * 1e9);

}  // namespace

// One thread with its synthesiser; a held-up one is let go of and a new one made.
struct MusicThread::Worker {
  Worker(int rate, bool soundfont) : sampleRate(rate), withSoundfont(soundfont) {}

  const int sampleRate;
  const bool withSoundfont;
  FrameQueue frames;
  std::atomic<std::int64_t> callStarted{0};  // when the synthesiser call under way began; 0 between calls
  std::atomic<int> slowCalls{0};             // calls that have returned after kStallSeconds or more
  std::atomic<bool> letGo{false};            // no longer wanted: ends after the call under way
  std::atomic<bool> finished{false};

  std::mutex mutex;  // never held during a synthesiser call
  std::condition_variable wake;
  std::deque<Request> requests;
  std::map<std::uint64_t, Progress> progress;  // of the open pieces, by id
  bool quit = false;

  // Only the window's thread: the hold-ups already blamed on a piece.
  std::int64_t blamedCall = 0;  // the start of the call under way that was blamed
  int slowCallsBlamed = 0;

  bool InACallTooLong() const {
    const std::int64_t started = callStarted.load();
    return started != 0 && NowNanoseconds() - started >= kStallNanoseconds;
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

void Apply(MusicSynthesiser& music, OpenPieces& open, const Request& r) {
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
void MusicThread::Run(const std::shared_ptr<Worker>& w, const SynthesiserFactory& factory) {
  // Each synthesiser call is watched: one under way for too long is seen by HeldUp(), one
  // that took too long is counted. False once the thread has been let go of.
  const auto watched = [&w](auto&& call) {
    const std::int64_t started = NowNanoseconds();
    w->callStarted.store(started);
    call();
    w->callStarted.store(0);
    if (NowNanoseconds() - started >= kStallNanoseconds) ++w->slowCalls;
    return !w->letGo.load();
  };
  std::unique_ptr<MusicSynthesiser> music = factory(w->sampleRate, w->withSoundfont);
  OpenPieces open;
  std::vector<float> block(kBlockFrames * kChannels);
  std::unique_lock lock(w->mutex);
  bool wanted = true;
  while (wanted && !w->quit) {
    std::deque<Request> requests;
    requests.swap(w->requests);
    lock.unlock();
    for (const Request& r : requests) {
      // Reading a soundfont from a slow disk is slow, not hung: it is not watched.
      if (r.kind == Request::Kind::Open) music->LoadInstruments(r.facts, r.folder);
      wanted = wanted && watched([&] { Apply(*music, open, r); });
    }
    while (wanted && !open.empty() && w->frames.Space() >= kBlockFrames) {
      wanted = watched([&] { music->Render(block.data(), kBlockFrames); });
      w->frames.Push(block.data(), kBlockFrames);
    }
    std::map<std::uint64_t, Progress> progress;
    for (const auto& [alias, id] : open) {
      const std::optional<long> tick = music->Tick(alias);
      progress[id] = {tick.value_or(0), !tick || music->Done(alias)};
    }
    lock.lock();
    w->progress = std::move(progress);
    if (wanted && w->requests.empty() && !w->quit) {
      if (open.empty()) {
        w->wake.wait(lock);
      } else {
        w->wake.wait_for(lock, kRefillWait);
      }
    }
  }
  lock.unlock();
  watched([&] { music.reset(); });
  w->finished.store(true);
}

MusicThread::MusicThread(int sampleRate, bool withSoundfont, SynthesiserFactory factory)
    : sampleRate_(sampleRate),
      withSoundfont_(withSoundfont),
      factory_(factory ? std::move(factory) : [](int rate, bool soundfont) -> std::unique_ptr<MusicSynthesiser> {
        return std::make_unique<MidiMusic>(rate, soundfont);
      }) {}

MusicThread::~MusicThread() { StopWorker(); }

void MusicThread::StopWorker() {
  if (!worker_) return;
  std::shared_ptr<Worker> old;
  {
    std::lock_guard swap(workerSwap_);
    old = std::move(worker_);
  }
  {
    std::lock_guard lock(old->mutex);
    old->quit = true;
  }
  old->wake.notify_one();
  // A thread caught in the synthesiser is left to itself: it holds everything it uses.
  while (!old->finished.load() && !old->InACallTooLong()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (old->finished.load()) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void MusicThread::Release() {
  if (!pieces_.empty()) return;
  HeldUp();  // a hold-up not yet blamed is blamed before its thread goes
  StopWorker();
}

void MusicThread::Prepare() {
  if (worker_) return;
  auto worker = std::make_shared<Worker>(sampleRate_, withSoundfont_);
  thread_ = std::thread(Run, worker, factory_);
  std::lock_guard swap(workerSwap_);
  worker_ = std::move(worker);
}

void MusicThread::LetGoOfWorker() {
  std::shared_ptr<Worker> old;
  {
    std::lock_guard swap(workerSwap_);
    old = std::move(worker_);
  }
  old->letGo.store(true);
  old->wake.notify_one();
  thread_.detach();
}

void MusicThread::Blame(const std::string& path) {
  if (path.empty()) return;
  const bool givenUp = ++holdUps_[path] >= 2;
  const std::string name = std::filesystem::path(path).filename().string();
  DesktopLog().Write(LogLevel::Warning, givenUp ? "the music " + name + " held up the music player again; it is left out."
                                                : "the music player was held up during " + name +
                                                      "; the next piece plays again.");
  untold_.push_back({name, givenUp});
  if (givenUp) {
    for (auto& [alias, piece] : pieces_) piece.silent = piece.silent || piece.path == path;
  }
}

bool MusicThread::HeldUp() {
  if (!worker_) return false;
  Worker& w = *worker_;
  const std::int64_t started = w.callStarted.load();
  const bool heldNow = w.InACallTooLong();
  if (heldNow && started != w.blamedCall) {
    w.blamedCall = started;
    ++w.slowCallsBlamed;  // counted once more when it returns
    Blame(lastOpened_);
  }
  for (const int slow = w.slowCalls.load(); w.slowCallsBlamed < slow; ++w.slowCallsBlamed) Blame(lastOpened_);
  return heldNow;
}

void MusicThread::Open(const std::string& alias, std::vector<std::uint8_t> piece, const MidiFacts& facts,
                       const std::string& path) {
  if (HeldUp()) LetGoOfWorker();
  const auto strikes = holdUps_.find(path);
  const bool silent = strikes != holdUps_.end() && strikes->second >= 2;
  const std::uint64_t id = ++lastId_;
  pieces_[alias] = Piece{id, facts.lengthTicks, path, silent};
  lastOpened_ = path;
  if (silent) return;  // nothing of it reaches a synthesiser
  Prepare();
  const std::string folder = std::filesystem::path(path).parent_path().string();
  worker_->Push(Request{Request::Kind::Open, id, alias, std::move(piece), facts, folder});
}

bool MusicThread::Play(const std::string& alias) {
  auto it = pieces_.find(alias);
  if (it == pieces_.end()) return false;
  if (!it->second.silent) worker_->Push(Request{Request::Kind::Play, it->second.id, alias, {}, {}, {}});
  return true;
}

std::optional<long> MusicThread::Length(const std::string& alias) const {
  auto it = pieces_.find(alias);
  if (it == pieces_.end()) return std::nullopt;
  return it->second.length;
}

std::optional<long> MusicThread::Position(const std::string& alias) {
  const bool held = HeldUp();
  auto it = pieces_.find(alias);
  if (it == pieces_.end()) return std::nullopt;
  const Piece& piece = it->second;
  if (piece.silent || !worker_) return 0;
  std::lock_guard lock(worker_->mutex);
  auto p = worker_->progress.find(piece.id);
  if (p == worker_->progress.end()) return 0;  // not started yet
  // Held up, the piece is not over: it is not opened again on a thread that cannot play it.
  if (held) return std::clamp(p->second.tick, 0L, std::max(0L, piece.length - 1));
  // The tick count runs on past the end, and the player says "done" a little later.
  if (p->second.done) return piece.length;
  return std::clamp(p->second.tick, 0L, piece.length);
}

void MusicThread::CloseAll() {
  pieces_.clear();
  if (worker_) worker_->Push(Request{Request::Kind::CloseAll, 0, {}, {}, {}, {}});
}

std::vector<Audio::MusicHoldUp> MusicThread::TakeHoldUps() {
  HeldUp();
  return std::exchange(untold_, {});
}

void MusicThread::MixInto(float* out, int frames) {
  // Never waits: while the thread is being changed this buffer goes without music.
  std::unique_lock swap(workerSwap_, std::try_to_lock);
  if (!swap.owns_lock() || !worker_) return;
  if (worker_->frames.MixInto(out, static_cast<std::size_t>(frames)) > 0) worker_->wake.notify_one();
}

}  // namespace pv
