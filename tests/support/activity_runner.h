// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one activity routine on a Harness from its prepared stage to its end, with a script
// of presses and clicks. Each act of the script is made while the activity waits for a
// switch (WaitForSwitch is running), once the wait has prompted; the runner notes what the
// stage, the counters and the fakes' logs looked like then, and what the action that the
// act started did, so a test can compare one turn with the next.
//
// By default the student's speed is 0 and the switch pictures do not flash, so a stage
// seen by a turn shows only what the activity drew. Paced() gives the student a speed, lets
// the switch pictures flash, stops the clock from moving when it is only read and gives the
// display no refresh time, so that a test can see each move's delays, where the pictures
// stand and how long each pause of the activity is.
// The switch pictures are the keyboard keys (choice 9), the prompts repeat at once.

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "formats/surface.h"
#include "runtime/segment.h"
#include "support/harness.h"

namespace pv::test {

enum class Act { Step, Select, Next, Quit };

struct PressCounts {
  std::int16_t left = 0, right = 0, inappropriateLeft = 0, inappropriateRight = 0;
  friend bool operator==(const PressCounts&, const PressCounts&) = default;
};
PressCounts CountsOf(const Context& cx);
void PrintTo(const PressCounts& c, std::ostream* os);

// What happened from an act to the next wait (or to the end of the run).
struct Action {
  std::vector<double> delays;  // the count of every animation delay, in order
  // Seconds that passed on the clock, less the time the synchronous sounds took.
  double pause = 0;
  bool rewarded = false;  // a spoken reward was played to its end
  // With KeepStages: the stage when the first reward began, or else when the next wait began
  // (an item placed by the action has landed and nothing has been cleared yet).
  Surface landed;
};

// The moment the activity was waiting and the runner made an act.
struct Turn {
  Act act = Act::Step;
  // false: the script was used up and the runner pressed "Next", or waits kept ending before
  // it could act and it pressed "Activities"
  bool scripted = true;
  PressCounts counts;    // before the act
  Surface stage;         // PBACK when the wait began (only with KeepStages)
  std::vector<Rect> prompted;  // rectangles presented during the wait: the switch pictures
  double time = 0;       // monotonic time on the fake clock
  std::size_t audio = 0, presented = 0, pictures = 0, messages = 0;  // sizes of the fakes' logs
  Action action;         // what the act set off
};

class ActivityRunner {
 public:
  // The student's speed in paced runs.
  static constexpr int kPacedSpeed = 16;

  explicit ActivityRunner(Harness& h);
  ActivityRunner(const ActivityRunner&) = delete;
  ActivityRunner& operator=(const ActivityRunner&) = delete;

  ActivityRunner& Step(int times = 1);
  ActivityRunner& Select(int times = 1);
  ActivityRunner& Next();
  ActivityRunner& Quit();
  ActivityRunner& Script(std::initializer_list<Act> acts);
  ActivityRunner& Script(const std::vector<Act>& acts);
  ActivityRunner& KeepStages(bool keep = true);
  ActivityRunner& Paced();
  // After every Step or Select, both switches are pressed again while the action runs.
  ActivityRunner& PressDuringActions();

  // PrepareActivityScreen, then the routine until it returns.
  void Run(ActivityRoutine routine);
  // The driver over these segments; when the script is used up the runner presses
  // "Activities" instead of "Next".
  void RunActivities(std::span<const Segment> segments);

  const std::vector<Turn>& Turns() const { return turns_; }
  // The state after turn i: the next turn, or the end of the run.
  const Turn& After(std::size_t i) const { return i + 1 < turns_.size() ? turns_[i + 1] : end_; }
  const Turn& End() const { return end_; }
  // True when every scripted act was made and the activity then returned without waiting again.
  bool EndedByItself() const { return endedByItself_; }
  std::size_t ActsLeft() const { return script_.size() - nextAct_; }

  // WAV files played from one log position to another, as bare file names, without the
  // wait's prompts and the stop sound.
  std::vector<std::string> SoundsBetween(std::size_t from, std::size_t to) const;
  // Pictures loaded between two positions of the picture log, as file names.
  std::vector<std::string> PicturesBetween(std::size_t from, std::size_t to) const;
  // Presented rectangles between two positions of the presenter's log.
  std::vector<Rect> PresentedBetween(std::size_t from, std::size_t to) const;

 private:
  void Start();
  void Finish();
  void OnIdle();
  void BeginWait();
  void EndAction();
  Turn Snapshot(Act act, bool scripted) const;
  void MakeTurn(Act act, bool scripted);
  void Make(Act act);

  Harness& h_;
  std::vector<Act> script_;
  std::size_t nextAct_ = 0;
  bool keepStages_ = false;
  bool pressDuringActions_ = false;
  bool quitWhenDone_ = false;
  bool running_ = false;
  bool endedByItself_ = false;
  std::vector<Turn> turns_;
  Turn end_;
  // The wait in progress, and the action in progress (the last turn's).
  bool inWait_ = false;
  double waitBegan_ = 0;
  Surface waitStage_;
  std::size_t waitPresented_ = 0;
  bool actionRunning_ = false;
  std::size_t actionDelays_ = 0;
  int waitsEndedAtOnce_ = 0;
};

// In-memory pictures for the fakes: for each name, NAME.jpg (a coloured shape on black, one
// pixel of black border) and NAME_mask.jpg (black inside, white outside), under the bare name
// and under the program folder. A series of frames gives NAME_1 .. NAME_frames.
struct PictureSpec {
  std::string name;
  int width = 0;
  int height = 0;
  int frames = 0;
};
void ProvidePictures(Harness& h, std::initializer_list<PictureSpec> pictures);
void ProvidePictures(Harness& h, const std::vector<PictureSpec>& pictures);
// The same at the sizes the build rendered the program's own pictures at
// (support/built_pictures.h); a series of frames is given by its first frame.
struct BuiltPicture {
  std::string name;
  int frames = 0;
};
void ProvideBuiltPictures(Harness& h, const std::vector<BuiltPicture>& pictures);
// The colour of the shape of a picture given by ProvidePictures.
Pixel PictureColour(const std::string& name);
// The rectangle, border included, around everything of a picture given by ProvidePictures
// that a stage shows; an empty rectangle when none of it is to be seen.
Rect WherePictureIs(const Surface& stage, const std::string& name);

// Files of one byte standing in for sounds, so that the sound routines find them.
void ProvideSounds(Harness& h, std::initializer_list<std::string> names);

// The newest record of a student's report (.sta): its title and counts. Empty title when
// there is no record.
struct StatisticsRecord {
  std::string title;
  PressCounts counts;
  int records = 0;  // records in the report
};
StatisticsRecord ReadNewestRecord(const Harness& h, const std::string& student);

}  // namespace pv::test
