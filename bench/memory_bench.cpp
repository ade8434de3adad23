// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory of the program: at the main menu, and at the end of a run through all 21
// segments with music on (SDL's dummy audio driver and the real synthesiser), with the most
// it held during the runs; and what the third such run left behind more than the first (a
// leak across runs). The program is wired as main() wires it, on a copy of its folder; the
// runs are driven through the windows' own buttons: the teacher logs on, checks every
// segment, starts, and presses "Next" once each activity has played a while, then
// "Activities"; back at the segment list, the same twice more.
// Run it under a display: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/memory_bench

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "frontend/form_seg_list.h"
#include "frontend/form_splash.h"
#include "frontend/front_end.h"
#include "frontend/main_form.h"
#include "platform/desktop/audio_device.h"
#include "platform/desktop/desktop_platform.h"
#include "program_folder_copy.h"
#include "process_memory.h"
#include "state/context.h"
#include "students/data_folder.h"

namespace {

using pv::bench::StatusMB;

constexpr double kMenuGoalMB = 36;
constexpr double kRunGoalMB = 50;
constexpr double kPeakGoalMB = 65;
constexpr double kGrowthGoalMB = 1;
constexpr int kSegments = 21;
constexpr int kRuns = 3;
// After a run, the segment list is back and what the run held has been let go of.
constexpr double kSettleSeconds = 0.5;
// How long each activity plays before "Next": its music has started and run a while.
constexpr double kPlaySeconds = 1.5;
constexpr double kGiveUpSeconds = 900;

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The real audio, noting which pieces of music were opened.
class NotingAudio : public pv::Audio {
 public:
  void PlayWav(const std::string& path, bool loop, bool synchronous) override { real_.PlayWav(path, loop, synchronous); }
  bool OpenMidi(const std::string& path, const std::string& alias) override {
    pieces.insert(std::filesystem::path(path).filename().string());
    return real_.OpenMidi(path, alias);
  }
  bool PlayMidi(const std::string& alias) override { return real_.PlayMidi(alias); }
  std::optional<long> MidiLength(const std::string& alias) override { return real_.MidiLength(alias); }
  std::optional<long> MidiPosition(const std::string& alias) override { return real_.MidiPosition(alias); }
  void CloseAll() override { real_.CloseAll(); }
  void PrepareMidi() override { real_.PrepareMidi(); }
  void Release() override { real_.Release(); }

  std::set<std::string> pieces;

 private:
  pv::DesktopAudio real_;
};

template <class T>
T* Find(QWidget* window, const char* name) {
  T* widget = window ? window->findChild<T*>(name) : nullptr;
  if (!widget) {
    std::fprintf(stderr, "memory_bench: no %s in the window\n", name);
    std::exit(1);
  }
  return widget;
}

// Checks every segment and starts a run; presses "Next" once each activity has played for a
// while, and "Activities" once every segment has run; then, back at the segment list, notes
// the resident memory and starts the next run, until kRuns have run.
class RunDriver {
 public:
  RunDriver(pv::Context& cx, pv::FrontEnd& frontEnd) : cx_(cx), frontEnd_(frontEnd), started_(Seconds()) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  }
  void Start() {
    timer_.start(100);
    StartRun();
  }
  bool Done() const { return done_; }
  bool TimedOut() const { return Seconds() - started_ > kGiveUpSeconds; }
  // Resident at the end of each run, in MB.
  const std::vector<double>& EndMB() const { return endMB_; }

 private:
  void StartRun() {
    pv::FormSegList* selection = frontEnd_.Selection();
    for (int segment = 1; segment <= kSegments; ++segment) {
      auto* box = Find<QCheckBox>(selection, ("CheckSegment_" + std::to_string(segment)).c_str());
      if (!box->isChecked()) box->click();
    }
    quitPressed_ = false;
    lastPress_ = Seconds();
    Find<QAbstractButton>(selection, "CmdSegmentStart")->click();
  }

  void Tick() {
    pv::MainForm* window = frontEnd_.Activities();
    if (quitPressed_) {
      if (window) return;
      if (endedAt_ == 0) endedAt_ = Seconds();
      if (Seconds() - endedAt_ < kSettleSeconds) return;
      endedAt_ = 0;
      endMB_.push_back(StatusMB("VmRSS"));
      if (static_cast<int>(endMB_.size()) < kRuns) {
        StartRun();
      } else {
        timer_.stop();
        done_ = true;
      }
      return;
    }
    if (!window || Seconds() - lastPress_ < kPlaySeconds) return;
    bool allRun = true;
    for (int segment = 1; segment <= kSegments; ++segment) allRun &= !cx_.selection.CheckSegment[segment];
    lastPress_ = Seconds();
    if (allRun) {
      quitPressed_ = true;
      Find<QAbstractButton>(window, "CmdQuit")->click();
    } else {
      Find<QAbstractButton>(window, "CmdNext")->click();
    }
  }

  pv::Context& cx_;
  pv::FrontEnd& frontEnd_;
  QTimer timer_;
  double started_;
  double lastPress_ = 0;
  double endedAt_ = 0;
  bool quitPressed_ = false;
  bool done_ = false;
  std::vector<double> endMB_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "memory_bench needs an X display; run it under xvfb-run.\n");
    return 1;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pv::StudentSettings teacher;
  teacher.AnimSpeed = 3000;
  teacher.NumIterations = 1;
  teacher.MusicOn = 1;
  const pv::bench::ProgramFolderCopy folder(teacher);

  // As main() does.
  QApplication app(argc, argv);
  pv::DesktopPlatform platform;
  NotingAudio audio;
  pv::Context cx;
  platform.Install(cx.platform);
  cx.platform.audio = &audio;
  pv::FolderFacts facts;
  facts.executableFolder = folder.Path().string();
  if (!pv::UseFolders(cx, pv::ChooseFolders(*cx.platform.files, facts))) return 1;
  std::filesystem::current_path(cx.MediaFolder);
  auto frontEnd = pv::ShowMainMenu(cx, platform.presenter());
  frontEnd->StartControllersWith([&platform] { platform.StartControllers(); });

  double menuMB = 0;
  RunDriver run(cx, *frontEnd);
  // Queued after the main menu's activation (and its start-up sound).
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(500, [&] {
      menuMB = StatusMB("VmRSS");
      pv::FormSplash* menu = frontEnd->Splash();
      Find<QAbstractButton>(menu, "ImgButSplashStart")->click();
      Find<QAbstractButton>(menu, "CmdLogonContinue")->click();
      run.Start();
    });
  });
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (run.Done() || run.TimedOut()) QCoreApplication::exit(0);
  });
  watch.start(100);
  QApplication::exec();
  if (!run.Done()) {
    std::fprintf(stderr, "memory_bench: the runs did not end within %.0f s\n", kGiveUpSeconds);
    return 1;
  }

  const double endMB = run.EndMB().front(), growthMB = run.EndMB().back() - run.EndMB().front();
  const double anonymousMB = StatusMB("RssAnon"), filesMB = StatusMB("RssFile"), sharedMB = StatusMB("RssShmem");
  const double peakMB = StatusMB("VmHWM");
  std::printf("resident at the main menu: %.1f MB, goal <= %.0f MB: %s\n", menuMB, kMenuGoalMB,
              menuMB <= kMenuGoalMB ? "met" : "NOT MET");
  std::printf("resident after all %d segments with music on (%zu pieces played): %.1f MB, goal <= %.0f MB: %s\n",
              kSegments, audio.pieces.size(), endMB, kRunGoalMB, endMB <= kRunGoalMB ? "met" : "NOT MET");
  std::printf("the most during %d runs: %.1f MB, goal <= %.0f MB: %s\n", kRuns, peakMB, kPeakGoalMB,
              peakMB <= kPeakGoalMB ? "met" : "NOT MET");
  std::printf("growth from the end of the 1st run to the end of run %d: %+.1f MB, goal <= %.0f MB: %s\n", kRuns,
              growthMB, kGrowthGoalMB, growthMB <= kGrowthGoalMB ? "met" : "NOT MET");
  std::printf("  at the end: %.1f MB anonymous, %.1f MB of files (the libraries' pages), %.1f MB shared with the display\n",
              anonymousMB, filesMB, sharedMB);
  return 0;
}
