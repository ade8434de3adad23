// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stand-ins for the services a program was not given, so that every member of a `Platform` is
// always there and no caller asks whether it is: each does nothing, answers the careful way,
// and never waits. One of each serves every Platform that lacks it.

#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/services.h"

namespace pv {

// Time moves only while the program sleeps, at once: a wait ends without waiting.
class QuietClock final : public Clock {
 public:
  double SecondsSinceMidnight() override { return std::fmod(now_.load(), 86400.0); }
  LocalDateTime LocalTime() override { return {}; }
  double MonotonicSeconds() override { return now_.load(); }
  void Sleep(double seconds) override {
    if (seconds > 0) now_.store(now_.load() + seconds);
  }

 private:
  std::atomic<double> now_{0};
};

class QuietEventPump final : public EventPump {
 public:
  void DoEvents() override {}
};

class QuietPresenter final : public Presenter {
 public:
  void Present(const Rect&) override {}
  void Flush() override {}
  double RefreshSeconds() override { return 0; }
};

// Shows nothing; a question is answered Cancel, so that nothing is removed or replaced on an
// answer nobody gave.
class QuietDialogs final : public Dialogs {
 public:
  void ShowMessage(const std::string&, const std::string&) override {}
  bool AskOkCancel(const std::string&, const std::string&) override { return false; }
};

class QuietShell final : public Shell {
 public:
  bool OpenFile(const std::string&) override { return false; }
};

// The smallest screen the program is made for.
class QuietScreen final : public Screen {
 public:
  ScreenSize Size() override { return {1024, 768}; }
};

// Plays nothing and finds nothing wrong with what it is given: the sounds and the music run
// their course unheard, as on a computer without sound.
class QuietAudio final : public Audio {
 public:
  void PlayWav(const std::string&, bool, bool) override {}
  bool PlayWavBytes(const std::string&, const std::string&, bool, bool) override { return true; }
  bool OpenMidi(const std::string&, const std::string&) override { return true; }
  bool PlayMidi(const std::string&) override { return true; }
  std::optional<long> MidiLength(const std::string&) override { return std::nullopt; }
  std::optional<long> MidiPosition(const std::string&) override { return std::nullopt; }
  void CloseAll() override {}
  void PrepareMidi() override {}
  void SetWavVolume(double) override {}
  void SetMusicVolume(double) override {}
  std::vector<MusicHoldUp> TakeMusicHoldUps() override { return {}; }
};

class QuietPictures final : public PictureFiles {
 public:
  PictureLoad Load(const std::string& path) override { return {{}, "Cannot open picture file " + path}; }
};

class QuietRandom final : public Random {
 public:
  double Next() override { return 0; }
};

// No window shows the activity window.
class QuietActivityView final : public ActivityView {
 public:
  int WindowWidth() override { return 0; }
  int WindowHeight() override { return 0; }
  void ControlsChanged() override {}
  void FocusStage() override {}
};

class QuietDelays final : public DelayWatcher {
 public:
  void Delaying(double) override {}
};

class QuietLog final : public Log {
 public:
  void Write(LogLevel, const std::string&) override {}
};

// Every lock is had at once: the files are changed without one.
class QuietLocks final : public FileLocks {
 public:
  LockResult Take(const std::string&, double) override { return {}; }
};

// Nothing is there and nothing can be kept.
class QuietFiles final : public Files {
 public:
  FileStatus Read(const std::string&, std::size_t, bool& exists, std::string& bytes) override {
    exists = false;
    bytes.clear();
    return {};
  }
  FileStatus WriteDurably(const std::string& path, const std::string&) override { return Refused("create", path); }
  FileStatus Replace(const std::string&, const std::string& to) override { return Refused("rename to", to); }
  FileStatus Remove(const std::string&) override { return {}; }
  FileStatus AppendLines(const std::string& path, const std::string&, const std::string&, const std::string&) override {
    return Refused("append to", path);
  }
  FileStatus List(const std::string&, std::vector<FolderEntry>& entries) override {
    entries.clear();
    return {};
  }
  FileKind Kind(const std::string&, Links) override { return FileKind::Missing; }
  FileStatus ReadBeginning(const std::string& path, std::size_t count, bool& exists, std::string& bytes) override {
    return Read(path, count, exists, bytes);
  }
  FileStatus MakeFolders(const std::string& path) override { return Refused("make the folder", path); }
  FileStatus MakeFolder(const std::string& path) override { return Refused("make the folder", path); }
  FileStatus RemoveAll(const std::string&) override { return {}; }
  FileStatus EnterFolder(const std::string& folder) override { return Refused("enter the folder", folder); }
  std::size_t LongestName(const std::string&) override { return 255; }

 private:
  static FileStatus Refused(const std::string& what, const std::string& path) {
    return {"Cannot " + what + " " + path + ": no files are kept here"};
  }
};

// The one stand-in of each kind.
template <typename Quiet>
Quiet& QuietService() {
  static Quiet service;
  return service;
}

}  // namespace pv
