// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes of the platform layer: a clock that advances when read, scripted key events and
// clicks delivered only when the program lets events run, dialogs that record and answer,
// an audio device that records what was played, pictures served from memory.

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/platform.h"
#include "platform/services.h"

namespace pv::test {

class FakeClock : public Clock {
 public:
  // Each reading moves the clock on by `step` seconds.
  explicit FakeClock(double startSinceMidnight = 36000.0, double step = 0.001)
      : start_(startSinceMidnight), step_(step) {}
  double SecondsSinceMidnight() override;
  double MonotonicSeconds() override;
  void Sleep(double seconds) override { now_ += seconds; }
  void Advance(double seconds) { now_ += seconds; }
  double Now() const { return now_; }  // monotonic, without advancing
  void SetStep(double step) { step_ = step; }
  // The date and time of day the records are dated with.
  LocalDateTime localTime{2027, 1, 2, 10, 0};
  LocalDateTime LocalTime() override { return localTime; }

 private:
  double start_;
  double step_;
  double now_ = 0;
};

struct ScriptedEvent {
  enum class Kind { KeyDown, KeyUp, ClickNext, ClickQuit, Call } kind;
  int key = 0;
  std::function<void()> call;
};

// Events are queued in batches; each DoEvents delivers the next batch whose time has come
// (a batch may wait for a monotonic time on the fake clock).
class FakeEventPump : public EventPump {
 public:
  explicit FakeEventPump(FakeClock& clock) : clock_(clock) {}
  std::function<void(const ScriptedEvent&)> deliver;

  FakeEventPump& Press(int key);    // key-down and key-up in one batch
  FakeEventPump& Presses(std::initializer_list<int> keys);  // each key down and up, all in one batch
  FakeEventPump& KeyDown(int key);
  FakeEventPump& KeyUp(int key);
  FakeEventPump& ClickNext();
  FakeEventPump& ClickQuit();
  FakeEventPump& Call(std::function<void()> f);
  // The next queued batch waits until the clock has reached this monotonic time.
  FakeEventPump& NotBefore(double monotonicSeconds);
  // Runs `f` whenever the queue is empty at a DoEvents (e.g. to end a run that would go on).
  void WhenIdle(std::function<void()> f) { idle_ = std::move(f); }

  void DoEvents() override;
  int Calls() const { return calls_; }
  bool Empty() const { return batches_.empty(); }

 private:
  struct Batch {
    double notBefore = 0;
    std::vector<ScriptedEvent> events;
  };
  FakeEventPump& Add(std::vector<ScriptedEvent> events);
  FakeClock& clock_;
  std::deque<Batch> batches_;
  std::optional<double> pendingNotBefore_;
  std::function<void()> idle_;
  int calls_ = 0;
};

class FakePresenter : public Presenter {
 public:
  void Present(const Rect& changed) override {
    presented.push_back(changed);
    if (onPresent) onPresent(changed);
  }
  void Flush() override { ++flushes; }
  double RefreshSeconds() override { return refreshSeconds; }
  std::vector<Rect> presented;
  int flushes = 0;
  double refreshSeconds = 1.0 / 60.0;
  // Called after each change is noted, e.g. to look at the stage in the middle of a move.
  std::function<void(const Rect&)> onPresent;
};

class FakeDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text, const std::string& title) override;
  bool AskOkCancel(const std::string& text, const std::string& title) override;
  std::vector<std::string> messages;  // every text shown, in order
  std::deque<bool> answers;           // answers to OK/Cancel questions, then answerWhenNone
  bool answerWhenNone = true;         // OK
  std::function<void()> whileAsked;   // what else happens while a question is shown
};

class FakeShell : public Shell {
 public:
  bool OpenFile(const std::string& path) override {
    opened.push_back(path);
    return succeed;
  }
  std::vector<std::string> opened;
  bool succeed = true;
};

class FakeScreen : public Screen {
 public:
  ScreenSize Size() override { return size; }
  ScreenSize size{1024, 768};
};

class FakeRandom : public Random {
 public:
  double Next() override;
  std::deque<double> values;  // served first, then a fixed sequence
 private:
  unsigned state_ = 12345;
};

// Records every call as a line of text, e.g. "wav a.wav loop async", "midi open x.mid MyMidi".
class FakeAudio : public Audio {
 public:
  explicit FakeAudio(FakeClock* clock = nullptr) : clock_(clock) {}
  void PlayWav(const std::string& path, bool loop, bool synchronous) override;
  // Logged as a WAV played from `name`; its bytes are kept in wavBytes.
  bool PlayWavBytes(const std::string& bytes, const std::string& name, bool loop, bool synchronous) override;
  bool OpenMidi(const std::string& path, const std::string& alias) override;
  bool PlayMidi(const std::string& alias) override;
  std::optional<long> MidiLength(const std::string& alias) override;
  std::optional<long> MidiPosition(const std::string& alias) override;
  void CloseAll() override;
  void SetWavVolume(double gain) override { wavVolume = gain; }
  void SetMusicVolume(double gain) override { musicVolume = gain; }
  void Release() override { ++released; }

  std::vector<std::string> log;
  int released = 0;  // calls of Release
  double wavVolume = 1;
  double musicVolume = 1;
  std::vector<double> wavVolumes;  // the WAV volume at each WAV played, in order
  std::vector<double> times;  // the fake clock's monotonic time of each line of the log
  std::function<void(const std::string& line)> onNote;  // called with each line as it is logged
  std::vector<std::string> WavsPlayed() const;  // paths of every WAV, in order
  std::string lastWav;                          // the path of the last one
  std::map<std::string, std::string> wavBytes;  // the bytes of each WAV played from memory, by name
  bool bytesPlay = true;                        // false: no WAV in memory can be played
  // When the first WAV whose file name is `name` started, on the fake clock.
  std::optional<double> TimeOfFirst(const std::string& name) const;
  double syncDuration = 0.5;  // seconds a synchronous WAV takes on the fake clock
  bool openSucceeds = true;
  bool playSucceeds = true;
  long midiLength = 1000;
  long midiPosition = 0;
  bool midiOpen = false;

 private:
  void Note(std::string line);
  FakeClock* clock_;
};

// The path of a WAV line of FakeAudio's log ("wav PATH once|loop sync|async"; the path may
// hold blanks); nullopt for any other line.
std::optional<std::string> WavPathOf(const std::string& logLine);

// Pictures from memory by path; any other path is an error.
class FakePictures : public PictureFiles {
 public:
  PictureLoad Load(const std::string& path) override;
  std::map<std::string, Surface> files;
  // When set, any path not in `files` loads this picture.
  std::optional<Surface> anyOther;
  std::vector<std::string> loaded;
};

// The count of every animation delay, in order.
class FakeDelays : public DelayWatcher {
 public:
  void Delaying(double count) override {
    counts.push_back(count);
    if (onDelay) onDelay(count);
  }
  std::vector<double> counts;
  std::function<void(double count)> onDelay;  // called at each delay, as it begins
};

class FakeView : public ActivityView {
 public:
  int WindowWidth() override { return width; }
  int WindowHeight() override { return height; }
  void ControlsChanged() override { ++controlsChanged; }
  void FocusStage() override { ++focusStage; }
  int width = 1024;
  int height = 768;
  int controlsChanged = 0;
  int focusStage = 0;
};

// Locks as a set of the paths held. A path in `keptElsewhere` is never had, as when another
// computer keeps it. Taking a lock this program holds already would wait for itself with a
// real lock; it is refused too and noted in `takenTwice`.
class FakeLocks : public FileLocks {
 public:
  LockResult Take(const std::string& path, double timeoutSeconds) override;
  std::set<std::string> held;
  std::set<std::string> keptElsewhere;
  std::vector<std::string> taken;      // every lock had, in order
  std::vector<std::string> takenTwice;
};

// Every message logged, in order; written from any thread, read when the threads are done.
class FakeLog : public Log {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
    bool operator==(const Entry&) const = default;
  };
  void Write(LogLevel level, const std::string& text) override;
  std::vector<Entry> Entries() const;
  // Every message's text joined by line ends, to look for a word in what was logged.
  std::string Text() const;

 private:
  mutable std::mutex writing_;
  std::vector<Entry> entries_;
};

}  // namespace pv::test
