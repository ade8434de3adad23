// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: from exec to the main menu's window mapped on the X server, against the start of
// an empty Qt window (QApplication and one QWidget) on the same machine. The figure is the
// ratio of the two medians, so that it holds on a faster or slower computer. For comparison,
// the same window holding one line of text: any window with words pays for the fonts and the
// accessibility bridge. Run it under a
// display: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/startup_bench
//
// The program starts from a copy of its folder whose default student has a calibrated speed
// (no first calibration), with the environment the bench was given.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program_folder_copy.h"

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

// Close to an empty window: what the main menu needs and nothing else loaded or read.
constexpr double kGoalRatio = 1.5;
constexpr double kGiveUpSeconds = 10.0;

// Watches the X server for top-level windows being mapped.
class MapWatcher {
 public:
  MapWatcher() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&it);
    root_ = it.data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
    if (atom) pidAtom_ = atom->atom;
    free(atom);
    xcb_flush(connection_);
    ok_ = pidAtom_ != XCB_ATOM_NONE;
  }
  ~MapWatcher() { xcb_disconnect(connection_); }
  MapWatcher(const MapWatcher&) = delete;
  MapWatcher& operator=(const MapWatcher&) = delete;

  bool Ok() const { return ok_; }

  // Waits until a window of process `pid` is mapped; false when none is before `deadline`.
  bool WaitForWindowOf(pid_t pid, SteadyClock::time_point deadline) {
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    while (SteadyClock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                            PidOf(reinterpret_cast<xcb_map_notify_event_t*>(event)->window) == pid;
        free(event);
        if (mapped) return true;
      }
      if (xcb_connection_has_error(connection_)) return false;
      poll(&fd, 1, 5);
    }
    return false;
  }

 private:
  pid_t PidOf(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    pid_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4) {
      pid = static_cast<pid_t>(*static_cast<std::uint32_t*>(xcb_get_property_value(reply)));
    }
    free(reply);
    return pid;
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
  bool ok_ = false;
};

MapWatcher* gWatcher = nullptr;
std::string gProgram;
std::vector<double> gEmptyWindow, gWindowWithWords, gMainMenu;

// Seconds from exec of `program` to its first window mapped; negative on failure.
double SecondsToFirstWindow(const std::string& program, const char* argument) {
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};
  const auto start = SteadyClock::now();
  // The programs' own messages (sound is off, and the like) would only clutter the table.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed) return -1;
  const bool mapped = gWatcher->WaitForWindowOf(pid, start + std::chrono::duration_cast<SteadyClock::duration>(
                                                              std::chrono::duration<double>(kGiveUpSeconds)));
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return mapped ? seconds : -1;
}

void TimeStarts(benchmark::State& state, const std::string& program, std::vector<double>& samples,
                const char* argument = nullptr) {
  for (auto _ : state) {
    const double seconds = SecondsToFirstWindow(program, argument);
    if (seconds < 0) {
      state.SkipWithError(("no window of " + program + " was mapped").c_str());
      return;
    }
    samples.push_back(seconds);
    state.SetIterationTime(seconds);
  }
}

void EmptyQtWindow(benchmark::State& state) { TimeStarts(state, PV_EMPTY_WINDOW, gEmptyWindow); }
void QtWindowWithWords(benchmark::State& state) { TimeStarts(state, PV_EMPTY_WINDOW, gWindowWithWords, "words"); }
void MainMenu(benchmark::State& state) { TimeStarts(state, gProgram, gMainMenu); }

BENCHMARK(EmptyQtWindow)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(QtWindowWithWords)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(MainMenu)->UseManualTime()->Iterations(1)->Repetitions(15)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "startup_bench needs an X display; run it under xvfb-run.\n");
    return 1;
  }
  MapWatcher watcher;
  if (!watcher.Ok()) {
    std::fprintf(stderr, "startup_bench cannot watch the X display.\n");
    return 1;
  }
  gWatcher = &watcher;
  pv::StudentSettings teacher;
  teacher.AnimSpeed = 3000;
  const pv::bench::ProgramFolderCopy folder(teacher);
  gProgram = (folder.Path() / "parvendal").string();

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  if (gEmptyWindow.empty() || gMainMenu.empty()) return 1;
  const double empty = Median(gEmptyWindow), menu = Median(gMainMenu);
  const double ratio = menu / empty;
  std::printf("\nexec to main menu mapped: %.3f s, empty Qt window: %.3f s (medians)\n", menu, empty);
  std::printf("ratio %.2f, goal <= %.2f: %s", ratio, kGoalRatio, ratio <= kGoalRatio ? "met" : "NOT MET");
  if (!gWindowWithWords.empty()) {
    const double words = Median(gWindowWithWords);
    std::printf(" (for comparison: a Qt window with one line of text, %.3f s, is %.2f x the empty one; the menu is"
                " %.2f x it)", words, words / empty, menu / words);
  }
  std::printf("\n");
  return 0;
}
