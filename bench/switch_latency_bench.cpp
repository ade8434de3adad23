// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From a switch's input event to the wait for a press seeing it, through the desktop
// platform and the activity window, with no acceptance time: a key press posted to the
// stage as the display delivers it, a mouse button pressed on the stage, and a game
// controller's button pushed into SDL's queue while a (virtual) controller is plugged in.
// Another thread makes each input at a random moment of the wait, as a student would; each
// iteration's time is that input's latency, and the counters give its median and worst case.
// Runs on Qt's offscreen platform unless a display is chosen.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "frontend/main_form.h"
#include "goal_report.h"
#include "frontend/stage_widget.h"
#include "platform/desktop/desktop_platform.h"
#include "runtime/switch_wait.h"
#include "state/context.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Bench {
  pv::DesktopPlatform platform;
  pv::Context cx;
  std::unique_ptr<pv::MainForm> form;
  pv::SwitchPicture left, right;
};
Bench* gBench = nullptr;
pv::bench::GoalReporter gReporter;

// Makes an input at a random moment after each Arm(), on a thread of its own.
class Student {
 public:
  explicit Student(std::function<void()> press) : press_(std::move(press)), thread_([this] { Run(); }) {}
  ~Student() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void Arm() {
    std::lock_guard lock(mutex_);
    armed_ = true;
    wake_.notify_one();
  }
  SteadyClock::time_point PressedAt() const { return pressedAt_.load(); }

 private:
  void Run() {
    std::mt19937 random(42);
    std::uniform_int_distribution<int> delayUs(2000, 12000);  // over two wait slices and more
    for (;;) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return armed_ || stop_; });
      if (stop_) return;
      armed_ = false;
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
      pressedAt_ = SteadyClock::now();
      press_();
    }
  }
  std::function<void()> press_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool armed_ = false;
  bool stop_ = false;
  std::atomic<SteadyClock::time_point> pressedAt_{};
  std::thread thread_;
};

// One press per iteration: the wait, the input made meanwhile, its release afterwards.
void Presses(benchmark::State& state, const std::function<void()>& press, const std::function<void()>& release) {
  Bench& b = *gBench;
  pv::Context& cx = b.cx;
  cx.run.LeftSwitchActive = cx.run.RightSwitchActive = pv::kTrue;
  std::vector<double> latencies;
  Student student(press);
  for (auto _ : state) {
    student.Arm();
    pv::WaitForSwitch(cx, b.left, b.right);
    const double latency = std::chrono::duration<double>(SteadyClock::now() - student.PressedAt()).count();
    state.SetIterationTime(latency);
    latencies.push_back(latency);
    if (cx.win.LeftPressed != 1) state.SkipWithError("the press did not end the wait");
    cx.win.LeftPressed = cx.win.RightPressed = 0;
    release();
    QCoreApplication::processEvents();
  }
  std::sort(latencies.begin(), latencies.end());
  if (latencies.empty()) return;
  state.counters["median_ms"] = latencies[latencies.size() / 2] * 1000;
  state.counters["p90_ms"] = latencies[latencies.size() * 9 / 10] * 1000;
  state.counters["max_ms"] = latencies.back() * 1000;
}

void KeyPress(benchmark::State& state) {
  QWidget* stage = gBench->form->Stage();
  Presses(
      state, [stage] { QCoreApplication::postEvent(stage, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ")); },
      [stage] { QCoreApplication::postEvent(stage, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ")); });
}

QMouseEvent* StageClick(QEvent::Type type, QPointF at, QPointF global) {
  return new QMouseEvent(type, at, global, Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                         Qt::NoModifier);
}

void MouseButtonOnTheStage(benchmark::State& state) {
  gBench->cx.switches.step = {{pv::InputKind::MouseButton, pv::kMouseLeft}};
  QWidget* stage = gBench->form->Stage();
  const QPointF at(500, 400);
  const QPointF global = stage->mapToGlobal(at);
  Presses(
      state, [=] { QCoreApplication::postEvent(stage, StageClick(QEvent::MouseButtonPress, at, global)); },
      [=] { QCoreApplication::postEvent(stage, StageClick(QEvent::MouseButtonRelease, at, global)); });
  gBench->cx.switches = {};
}

void PushControllerButton(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

void ControllerButton(benchmark::State& state) {
  gBench->cx.switches.step = {{pv::InputKind::ControllerButton, pv::kControllerA}};
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  pad.naxes = SDL_CONTROLLER_AXIS_MAX;
  const int device = SDL_JoystickAttachVirtualEx(&pad);
  // The controller is plugged in while the program runs; it is opened within a poll or two.
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Presses(state, [] { PushControllerButton(true); }, [] { PushControllerButton(false); });
  if (device >= 0) SDL_JoystickDetachVirtual(device);
  gBench->cx.switches = {};
}

// A key or click seen within a millisecond; a controller's button, which SDL is asked for,
// within two.
constexpr double kGoalKeyMs = 1, kGoalControllerMs = 2;

BENCHMARK(KeyPress)->UseManualTime()->Iterations(300);
BENCHMARK(MouseButtonOnTheStage)->UseManualTime()->Iterations(300);
BENCHMARK(ControllerButton)->UseManualTime()->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);

  // The wait ends by stopping the sound: a silent stop sound in a folder of its own.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pv-switch-latency-bench";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "com_stop.wav").put('\0');
  std::filesystem::current_path(folder);

  Bench bench;
  gBench = &bench;
  bench.platform.Install(bench.cx.platform);
  bench.cx.MediaFolder = bench.cx.DataFolder = folder.string();
  bench.cx.settings.VisualPromptOn = bench.cx.settings.AudioPromptOn = 2;
  bench.left.PressSound = bench.right.PressSound = pv::kNoSwitchPicture;
  bench.platform.StartControllers();
  bench.form = std::make_unique<pv::MainForm>(
      bench.cx, bench.platform.presenter(), [] {}, [](pv::Context&) { benchmark::RunSpecifiedBenchmarks(&gReporter); });
  bench.form->ShowActivities();
  while (bench.form->isVisible() || bench.form->Stage()->isVisible()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  for (const auto& [name, goal] : {std::pair{"KeyPress", kGoalKeyMs}, std::pair{"MouseButtonOnTheStage", kGoalKeyMs},
                                   std::pair{"ControllerButton", kGoalControllerMs}}) {
    const auto* f = gReporter.Find(name);
    if (f && f->counters.contains("median_ms")) {
      pv::bench::PrintGoal((std::string(name) + ", median to the wait seeing it").c_str(), f->counters.at("median_ms"),
                           goal, "ms");
    }
  }
  bench.form.reset();
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
