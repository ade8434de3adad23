// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wake-ups and processor time while nothing happens: the main menu of the real program left
// alone, and the wait for a switch press (prompts off, controllers started, the audio device
// opened by a sound and closed after the silence that follows) left alone, each for 20 seconds. A thread's wake-ups are its context switches
// (/proc/.../task/*/status); its time is what /proc/.../task/*/stat says it ran. Run it under a
// display: xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/idle_bench

#include <QApplication>
#include <QTimer>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "platform/desktop/audio_device.h"
#include "platform/desktop/desktop_platform.h"
#include "program_folder_copy.h"
#include "runtime/switch_wait.h"
#include "state/context.h"

extern char** environ;

namespace {

constexpr double kSeconds = 20;
constexpr double kGoalWakeupsPerSecond = 5;
constexpr double kGoalCpuShare = 0.001;

struct ThreadCount {
  long switches = 0;
  double cpuSeconds = 0;
};

// Per thread id, the context switches and processor time so far.
std::map<std::string, ThreadCount> Threads(const std::string& process) {
  std::map<std::string, ThreadCount> threads;
  std::error_code failed;
  for (const auto& task : std::filesystem::directory_iterator(process + "/task", failed)) {
    ThreadCount& t = threads[task.path().filename().string()];
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.find("ctxt_switches:") != std::string::npos) t.switches += std::stol(line.substr(line.find(':') + 1));
    }
    std::ifstream statFile(task.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; fields >> field && i <= 15; ++i) {
      if (i == 14 || i == 15) ticks += std::stol(field);  // utime, stime
    }
    t.cpuSeconds = static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
  }
  return threads;
}

// Prints the wake-ups of the main thread (`mainId`) and of all threads, and the processor
// share, between two readings `seconds` apart; true when both goals are met.
bool Report(const char* what, const std::map<std::string, ThreadCount>& before,
            const std::map<std::string, ThreadCount>& after, const std::string& mainId, double seconds) {
  double mainWakeups = 0, allWakeups = 0, cpu = 0;
  for (const auto& [id, t] : after) {
    const auto was = before.find(id);
    const ThreadCount from = was == before.end() ? ThreadCount{} : was->second;
    allWakeups += static_cast<double>(t.switches - from.switches);
    cpu += t.cpuSeconds - from.cpuSeconds;
    if (id == mainId) mainWakeups = static_cast<double>(t.switches - from.switches);
  }
  const double perSecond = mainWakeups / seconds, share = cpu / seconds;
  const bool met = perSecond <= kGoalWakeupsPerSecond && share <= kGoalCpuShare;
  std::printf("%s: main thread %.1f wake-ups a second (goal <= %.0f), all %zu threads %.1f; processor %.2f %% of a core "
              "(goal <= %.1f %%): %s\n",
              what, perSecond, kGoalWakeupsPerSecond, after.size(), allWakeups / seconds, share * 100,
              kGoalCpuShare * 100, met ? "met" : "NOT MET");
  return met;
}

// The real program at its main menu, from a copy of its folder.
void MainMenu() {
  pv::StudentSettings teacher;
  teacher.AnimSpeed = 3000;
  const pv::bench::ProgramFolderCopy folder(teacher);
  const std::string program = (folder.Path() / "parvendal").string();
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return;
  // Started, the gong played and the silence after it long enough for the device to close.
  std::this_thread::sleep_for(std::chrono::seconds(8));
  const std::string process = "/proc/" + std::to_string(pid);
  const auto before = Threads(process);
  std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
  const auto after = Threads(process);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  Report("main menu, left alone", before, after, std::to_string(pid), kSeconds);
}

// The wait for a press, in this process, as an activity makes it.
void SwitchWait() {
  pv::DesktopPlatform platform;
  pv::DesktopAudio audio;
  pv::Context cx;
  platform.Install(cx.platform);
  cx.platform.audio = &audio;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("pv-idle-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "com_stop.wav").put('\0');
  std::filesystem::current_path(folder);
  cx.MediaFolder = cx.DataFolder = folder.string();
  cx.settings.VisualPromptOn = cx.settings.AudioPromptOn = 2;
  cx.run.LeftSwitchActive = cx.run.RightSwitchActive = pv::kTrue;
  platform.StartControllers();
  pv::SwitchPicture left, right;
  left.PressSound = right.PressSound = pv::kNoSwitchPicture;

  std::map<std::string, ThreadCount> before;
  // From when the silence after the wait's first sound has closed the device.
  const int from = pv::DesktopAudio::kSilenceBeforeCloseMs + 1000;
  QTimer::singleShot(from, [&] { before = Threads("/proc/self"); });
  QTimer::singleShot(static_cast<int>(from + kSeconds * 1000), [&] { cx.run.NextRequested = 1; });
  pv::WaitForSwitch(cx, left, right);
  const auto after = Threads("/proc/self");
  std::filesystem::current_path(folder.parent_path());
  std::filesystem::remove_all(folder);
  Report("waiting for a switch, prompts off", before, after, std::to_string(getpid()), kSeconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "idle_bench needs an X display; run it under xvfb-run.\n");
    return 1;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  QApplication app(argc, argv);
  MainMenu();
  SwitchWait();
  return 0;
}
