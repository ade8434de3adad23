// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide state of a run of activities, shared by the driver, the switch input,
// the shared routines, the statistics writer and every activity.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/press_log_state.h"

namespace pv {

constexpr std::int16_t kTrue = -1;   // 16-bit boolean true
constexpr std::int16_t kFalse = 0;

// The records of a run that could not be saved as they should, sorted by what the student's
// files hold afterwards (each entry an activity's name, one per record).
struct UnsavedRecords {
  std::string student;
  std::string reason;                   // what went wrong first
  std::vector<std::string> notSaved;    // in neither the report nor the table
  std::vector<std::string> reportOnly;  // in the report; the table gets it back later
  std::vector<std::string> unknown;     // the files could not be read back
  std::vector<std::string> pressesNotLogged;  // activities whose presses the press log lacks
  // Damage found in the student's files on the way, told with the rest: "Line 12 of ... is
  // damaged and left as it is."
  std::vector<std::string> damaged;
  bool NoRecords() const { return notSaved.empty() && reportOnly.empty() && unknown.empty(); }
  bool empty() const { return NoRecords() && pressesNotLogged.empty() && damaged.empty(); }
};

// What happened to the music in a run, for the teacher at its end; each piece by its file
// name, once.
struct MusicProblems {
  std::vector<std::string> notOpened;  // missing, or refused as no piece we can play
  std::vector<std::string> heldUp;     // a busy computer held them up; they played again later
  std::vector<std::string> givenUp;    // held up a second time, silent since
  bool empty() const { return notOpened.empty() && heldUp.empty() && givenUp.empty(); }
};

// A teacher's recording of a spoken sentence that could not be played; the delivered voice
// spoke the sentence instead.
struct UnreadableRecording {
  std::string path;
  std::string reason;  // what is wrong with it, naming the file
  friend bool operator==(const UnreadableRecording&, const UnreadableRecording&) = default;
};

struct RunState {
  std::array<std::int16_t, 31> SegmentSelected{};  // 1 = segment i selected; only 1..21 used
  std::int16_t RunIterations = 1;
  std::int16_t NextRequested = 0;  // flag
  std::int16_t QuitRequested = 0;  // flag
  std::int16_t AbortWait = kFalse;  // boolean
  std::int16_t IterationNumber = 1;
  std::int16_t RewardIndex = 0;

  // Statistics of the running activity.
  std::string ActivityName;
  double ActivityStartTime = 0;       // seconds since midnight
  double ActivityStartMonotonic = 0;  // the same moment on the clock that does not wrap
  std::int16_t LeftPresses = 0;
  std::int16_t RightPresses = 0;
  std::int16_t InappropriateLeftPresses = 0;
  std::int16_t InappropriateRightPresses = 0;

  std::int16_t LeftSwitchActive = kFalse;
  std::int16_t RightSwitchActive = kFalse;
  // Automatic scanning in the running activity: the seconds after which the program makes
  // the Step action itself (0: the student steps with the Step switch). AutomaticStep is set
  // while such an action runs: it is no press of the student's and is not counted.
  // SelectAfterAutomaticStep: a press made during it selects once the action is over.
  double AutomaticScanSeconds = 0;
  bool AutomaticStep = false;
  bool SelectAfterAutomaticStep = false;
  std::int16_t LeftPressesUsed = 0;
  std::int16_t RightPressesUsed = 0;
  std::string MusicFileName;
  // Set when the activity's music could not be started: it is not tried again until the
  // next activity starts its music.
  bool MusicFailed = false;
  // A piece that cannot be opened is told on the stage once a run, the rest at its end.
  bool MusicErrorShown = false;
  MusicProblems MusicTrouble;
  // The recordings that could not be played in this run, each once, told at its end.
  std::vector<UnreadableRecording> VoiceTrouble;

  // Set when a picture of the running activity could not be read; the driver then takes the
  // activity out of this run, since it would only fail again.
  bool PictureFailed = false;
  // The picture errors the teacher has been told of in this run, each told once.
  std::vector<std::string> PictureErrorsShown;

  // The running activity's presses for the student's press log.
  PressLogState PressLog;

  // Filled by the statistics writer when a record could not be written; told to the teacher
  // once the run is back at the activity selection.
  UnsavedRecords StatisticsFailure;
};

}  // namespace pv
