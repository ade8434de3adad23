// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakes.h"

#include <cmath>
#include <filesystem>

namespace pv::test {

double FakeClock::SecondsSinceMidnight() {
  now_ += step_;
  return std::fmod(start_ + now_, 86400.0);
}

double FakeClock::MonotonicSeconds() {
  now_ += step_;
  return now_;
}

FakeEventPump& FakeEventPump::Add(std::vector<ScriptedEvent> events) {
  Batch b;
  b.notBefore = pendingNotBefore_.value_or(0);
  pendingNotBefore_.reset();
  b.events = std::move(events);
  batches_.push_back(std::move(b));
  return *this;
}

FakeEventPump& FakeEventPump::Press(int key) {
  return Add({{ScriptedEvent::Kind::KeyDown, key, {}}, {ScriptedEvent::Kind::KeyUp, key, {}}});
}
FakeEventPump& FakeEventPump::Presses(std::initializer_list<int> keys) {
  std::vector<ScriptedEvent> events;
  for (int key : keys) {
    events.push_back({ScriptedEvent::Kind::KeyDown, key, {}});
    events.push_back({ScriptedEvent::Kind::KeyUp, key, {}});
  }
  return Add(std::move(events));
}
FakeEventPump& FakeEventPump::KeyDown(int key) { return Add({{ScriptedEvent::Kind::KeyDown, key, {}}}); }
FakeEventPump& FakeEventPump::KeyUp(int key) { return Add({{ScriptedEvent::Kind::KeyUp, key, {}}}); }
FakeEventPump& FakeEventPump::ClickNext() { return Add({{ScriptedEvent::Kind::ClickNext, 0, {}}}); }
FakeEventPump& FakeEventPump::ClickQuit() { return Add({{ScriptedEvent::Kind::ClickQuit, 0, {}}}); }
FakeEventPump& FakeEventPump::Call(std::function<void()> f) {
  return Add({{ScriptedEvent::Kind::Call, 0, std::move(f)}});
}
FakeEventPump& FakeEventPump::NotBefore(double monotonicSeconds) {
  pendingNotBefore_ = monotonicSeconds;
  return *this;
}

void FakeEventPump::DoEvents() {
  ++calls_;
  if (batches_.empty()) {
    if (idle_) idle_();
    return;
  }
  if (clock_.Now() < batches_.front().notBefore) return;
  Batch b = std::move(batches_.front());
  batches_.pop_front();
  for (const ScriptedEvent& e : b.events) {
    if (e.kind == ScriptedEvent::Kind::Call) {
      e.call();
    } else if (deliver) {
      deliver(e);
    }
  }
}

void FakeDialogs::ShowMessage(const std::string& text, const std::string&) { messages.push_back(text); }

bool FakeDialogs::AskOkCancel(const std::string& text, const std::string&) {
  messages.push_back(text);
  if (whileAsked) whileAsked();
  if (answers.empty()) return answerWhenNone;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

namespace {

class FakeHeldLock : public HeldLock {
 public:
  FakeHeldLock(std::set<std::string>& held, std::string path) : held_(held), path_(std::move(path)) {}
  ~FakeHeldLock() override { held_.erase(path_); }

 private:
  std::set<std::string>& held_;
  std::string path_;
};

}  // namespace

LockResult FakeLocks::Take(const std::string& path, double) {
  if (held.contains(path)) {
    takenTwice.push_back(path);
    return {nullptr, "the lock is held by this program already"};
  }
  if (keptElsewhere.contains(path)) return {nullptr, "the files were still in use by another copy of the program", true};
  held.insert(path);
  taken.push_back(path);
  return {std::make_unique<FakeHeldLock>(held, path), ""};
}

double FakeRandom::Next() {
  if (!values.empty()) {
    const double v = values.front();
    values.pop_front();
    return v;
  }
  state_ = state_ * 1103515245u + 12345u;
  return static_cast<double>((state_ >> 8) & 0xFFFFFF) / 16777216.0;
}

void FakeAudio::PlayWav(const std::string& path, bool loop, bool synchronous) {
  Note("wav " + path + (loop ? " loop" : " once") + (synchronous ? " sync" : " async"));
  lastWav = path;
  wavVolumes.push_back(wavVolume);
  if (synchronous && clock_) clock_->Advance(syncDuration);
}

bool FakeAudio::PlayWavBytes(const std::string& bytes, const std::string& name, bool loop, bool synchronous) {
  if (!bytesPlay) return false;
  wavBytes[name] = bytes;
  PlayWav(name, loop, synchronous);
  return true;
}

bool FakeAudio::OpenMidi(const std::string& path, const std::string& alias) {
  Note("midi open " + path + " " + alias);
  midiOpen = openSucceeds;
  return openSucceeds;
}

bool FakeAudio::PlayMidi(const std::string& alias) {
  Note("midi play " + alias);
  return midiOpen && playSucceeds;
}

std::optional<long> FakeAudio::MidiLength(const std::string& alias) {
  Note("midi length " + alias);
  if (!midiOpen) return std::nullopt;
  return midiLength;
}

std::optional<long> FakeAudio::MidiPosition(const std::string& alias) {
  Note("midi position " + alias);
  if (!midiOpen) return std::nullopt;
  return midiPosition;
}

void FakeAudio::CloseAll() {
  Note("midi close all");
  midiOpen = false;
}

std::optional<std::string> WavPathOf(const std::string& logLine) {
  if (logLine.rfind("wav ", 0) != 0) return std::nullopt;
  const std::string rest = logLine.substr(4);
  return rest.substr(0, rest.rfind(' ', rest.rfind(' ') - 1));
}

void FakeAudio::Note(std::string line) {
  times.resize(log.size());  // a test may have cleared the log alone
  log.push_back(std::move(line));
  times.push_back(clock_ ? clock_->Now() : 0.0);
  if (onNote) onNote(log.back());
}

std::optional<double> FakeAudio::TimeOfFirst(const std::string& name) const {
  for (std::size_t i = 0; i < log.size(); ++i) {
    const std::optional<std::string> path = WavPathOf(log[i]);
    if (path && std::filesystem::path(*path).filename() == name) return times[i];
  }
  return std::nullopt;
}

std::vector<std::string> FakeAudio::WavsPlayed() const {
  std::vector<std::string> wavs;
  for (const std::string& line : log) {
    if (const std::optional<std::string> path = WavPathOf(line)) wavs.push_back(*path);
  }
  return wavs;
}

PictureLoad FakePictures::Load(const std::string& path) {
  loaded.push_back(path);
  auto it = files.find(path);
  if (it != files.end()) return {it->second, {}};
  if (anyOther) return {*anyOther, {}};
  return {{}, "Cannot open picture file " + path};
}

void FakeLog::Write(LogLevel level, const std::string& text) {
  const std::lock_guard<std::mutex> hold(writing_);
  entries_.push_back({level, text});
}

std::vector<FakeLog::Entry> FakeLog::Entries() const {
  const std::lock_guard<std::mutex> hold(writing_);
  return entries_;
}

std::string FakeLog::Text() const {
  std::string text;
  for (const Entry& entry : Entries()) text += entry.text + "\n";
  return text;
}

}  // namespace pv::test
