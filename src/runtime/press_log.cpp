// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/press_log.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "runtime/press_log_format.h"
#include "students/student_lock.h"
#include "students/students.h"

namespace pv {

namespace {

constexpr long long kMsPerDay = 24LL * 3600 * 1000;

SideCounts CountsOf(const RunState& run, SwitchSide side) {
  if (side == SwitchSide::Select) return {run.RightPresses, run.InappropriateRightPresses};
  return {run.LeftPresses, run.InappropriateLeftPresses};
}

bool FlagUp(const Context& cx, SwitchSide side) {
  return (side == SwitchSide::Select ? cx.win.RightPressed : cx.win.LeftPressed) == 1;
}

// The line of a press made at `at`: its local date and time counted on from the activity's
// start, and, during a wait, its latency and the prompts given before it.
PressLogLine LineAt(const Context& cx, SwitchSide side, double at) {
  const PressLogState& log = cx.run.PressLog;
  PressLogLine line;
  const double elapsed = std::max(0.0, at - log.startMonotonic);
  const long long ms = std::llround((log.startSecondOfDay + elapsed) * 1000);
  using namespace std::chrono;
  const year_month_day date{sys_days{year_month_day{year{log.year}, month{static_cast<unsigned>(log.month)},
                                                    day{static_cast<unsigned>(log.day)}}} +
                            days{ms / kMsPerDay}};
  line.year = static_cast<int>(date.year());
  line.month = static_cast<int>(static_cast<unsigned>(date.month()));
  line.day = static_cast<int>(static_cast<unsigned>(date.day()));
  line.msOfDay = ms % kMsPerDay;
  line.activity = log.activity;
  line.segment = log.segment;
  line.side = side;
  line.scanTenths = static_cast<int>(std::lround(cx.run.AutomaticScanSeconds * 10));
  if (cx.win.WaitingForSwitch) {
    line.latencyMs = std::llround(std::max(0.0, at - log.waitFrom) * 1000);
    line.prompt = log.prompts;
  }
  return line;
}

// The outcome of a press that ended a wait, from what the activity counted for its switch.
PressCounted Judged(const SideCounts& before, const SideCounts& now) {
  if (now.inappropriate > before.inappropriate) return PressCounted::Inappropriate;
  if (now.all > before.all) return PressCounted::Appropriate;
  return PressCounted::Dropped;
}

void JudgeAwaiting(Context& cx) {
  for (PressNote& note : cx.run.PressLog.presses) {
    if (note.state != NotedPress::Awaiting) continue;
    note.line.counted = Judged(note.before, CountsOf(cx.run, note.line.side));
    note.state = NotedPress::Settled;
  }
}

void Drop(PressNote& note) {
  note.line.counted = PressCounted::Dropped;
  note.state = NotedPress::Settled;
}

void NotLogged(Context& cx, const std::string& reason) {
  UnsavedRecords& unsaved = cx.run.StatisticsFailure;
  if (unsaved.reason.empty()) {
    unsaved.student = cx.CurrentStudent;
    unsaved.reason = reason;
  }
  unsaved.pressesNotLogged.push_back(cx.run.PressLog.activity);
  cx.platform.log->Write(LogLevel::Error, "the presses of the activity \"" + cx.run.PressLog.activity + "\" for " +
                                              cx.CurrentStudent + " could not be written to the press log (" + reason +
                                              ").");
}

}  // namespace

void BeginPressLog(Context& cx) {
  PressLogState& log = cx.run.PressLog;
  log.recording = true;
  log.activity = cx.run.ActivityName;
  log.presses.clear();
  log.firstWait = true;
  log.prompts = {};
  log.startSecondOfDay = cx.run.ActivityStartTime;
  log.startMonotonic = cx.run.ActivityStartMonotonic;
  const LocalDateTime now = cx.platform.clock->LocalTime();
  log.year = now.year;
  log.month = now.month;
  log.day = now.day;
}

void NoteAcceptedPress(Context& cx, SwitchSide side, const SwitchInput& by, double at, bool raisedFlag) {
  PressLogState& log = cx.run.PressLog;
  if (!log.recording || side == SwitchSide::None) return;
  if (raisedFlag) {
    // An earlier press of the switch that no wait took: the activity cleared its flag.
    for (PressNote& note : log.presses) {
      if (note.state == NotedPress::Raised && note.line.side == side) Drop(note);
    }
  }
  PressNote& note = log.presses.emplace_back(PressNote{LineAt(cx, side, at), by, NotedPress::Settled, {}});
  if (raisedFlag) {
    note.state = NotedPress::Raised;
  } else {
    Drop(note);
  }
}

void NoteSettledPress(Context& cx, SwitchSide side, const SwitchInput& by, double at, PressCounted counted) {
  PressLogState& log = cx.run.PressLog;
  if (!log.recording || side == SwitchSide::None) return;
  PressNote& note = log.presses.emplace_back(PressNote{LineAt(cx, side, at), by, NotedPress::Settled, {}});
  note.line.counted = counted;
}

void PressLogWaitBegins(Context& cx, double waitStart) {
  PressLogState& log = cx.run.PressLog;
  if (!log.recording) return;
  JudgeAwaiting(cx);
  for (PressNote& note : log.presses) {
    if (note.state == NotedPress::Raised && !FlagUp(cx, note.line.side)) Drop(note);
  }
  // The activity's first wait counts from the end of its introduction, which may still be
  // speaking when the wait begins.
  log.waitFrom = log.firstWait ? std::max(waitStart, log.soundEnds) : waitStart;
  log.firstWait = false;
  log.prompts = {};
}

void PressLogPromptGiven(Context& cx, bool visual, bool audio) {
  PromptsGiven& p = cx.run.PressLog.prompts;
  p.visual = p.visual || visual;
  p.audio = p.audio || audio;
}

void PressLogWaitEnds(Context& cx) {
  PressLogState& log = cx.run.PressLog;
  if (!log.recording) return;
  for (PressNote& note : log.presses) {
    if (note.state != NotedPress::Raised || !FlagUp(cx, note.line.side)) continue;
    note.state = NotedPress::Awaiting;
    note.before = CountsOf(cx.run, note.line.side);
  }
}

void AppendActivityPresses(Context& cx) {
  PressLogState& log = cx.run.PressLog;
  if (!log.recording) return;
  log.recording = false;
  JudgeAwaiting(cx);
  for (PressNote& note : log.presses) {
    if (note.state == NotedPress::Raised) Drop(note);
  }
  const std::vector<PressNote> presses = std::move(log.presses);
  log.presses.clear();
  if (cx.CurrentStudent == kTeacher || presses.empty()) return;

  std::vector<PressLogLine> lines;
  lines.reserve(presses.size());
  for (const PressNote& note : presses) {
    lines.push_back(note.line);
    lines.back().input = InputLogText(note.by);
  }
  const std::optional<std::string> path = StudentFilePath(cx.DataFolder, cx.CurrentStudent, kPressLogExtension);
  if (!path) {
    NotLogged(cx, "the name cannot be used as a file name");
    return;
  }
  const LockResult lock = LockStudent(cx, cx.CurrentStudent);
  if (!lock.Had()) {
    NotLogged(cx, lock.error);
    return;
  }
  const FileStatus status = cx.platform.files->AppendLines(*path, PressLogHeading(), PressLogLines(lines), kPressLogCutOff);
  if (!status.Ok()) NotLogged(cx, status.error);
}

}  // namespace pv
