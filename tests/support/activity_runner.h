#pragma once
// Runs one activity routine on a Harness from its prepared stage to its end, with a script
// of presses and clicks. Each act of the script is made only while the activity waits for a
// switch (never during an animation, where it would be dropped), and the runner notes what
// the stage, the counters and the fakes' logs looked like at that moment, so a test can
// compare one turn with the next.
//
// The runner knows that the activity waits because the wait's spoken prompt is the last
// sound played: it sets the audio prompt to repeat at once (AudioPromptInterval 0) and turns
// the flashing pictures off, so the stage shows only what the activity drew. The switch
// pictures are the keyboard keys (choice 9).

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "activities/segment_table.h"
#include "platform/surface.h"
#include "support/harness.h"

namespace pv::test {

enum class Act { Step, Select, Next, Quit };

struct PressCounts {
  std::int16_t left = 0, right = 0, inappropriateLeft = 0, inappropriateRight = 0;
  friend bool operator==(const PressCounts&, const PressCounts&) = default;
};
PressCounts CountsOf(const Context& cx);
void PrintTo(const PressCounts& c, std::ostream* os);

// The moment the activity was waiting and the runner made an act.
struct Turn {
  Act act = Act::Step;
  bool scripted = true;  // false: the script was used up and the runner pressed "Next"
  PressCounts counts;    // before the act
  Surface stage;         // PBACK before the act (only with KeepStages)
  double time = 0;       // monotonic time on the fake clock
  std::size_t audio = 0, presented = 0, pictures = 0, messages = 0;  // sizes of the fakes' logs
};

class ActivityRunner {
 public:
  explicit ActivityRunner(Harness& h);
  ActivityRunner(const ActivityRunner&) = delete;
  ActivityRunner& operator=(const ActivityRunner&) = delete;

  ActivityRunner& Step(int times = 1);
  ActivityRunner& Select(int times = 1);
  ActivityRunner& Next();
  ActivityRunner& Quit();
  ActivityRunner& Script(std::initializer_list<Act> acts);
  ActivityRunner& KeepStages(bool keep = true);

  // PrepareActivityScreen, then the routine until it returns.
  void Run(ActivityRoutine routine);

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
  void OnIdle();
  bool Waiting();
  Turn Snapshot(Act act, bool scripted) const;
  void Make(Act act);

  Harness& h_;
  std::vector<Act> script_;
  std::size_t nextAct_ = 0;
  bool keepStages_ = false;
  bool running_ = false;
  bool endedByItself_ = false;
  std::vector<Turn> turns_;
  Turn end_;
  std::size_t quietCalls_ = 0;
  std::size_t lastAudioSize_ = 0, lastPresentedSize_ = 0;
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
// The colour of the shape of a picture given by ProvidePictures.
Pixel PictureColour(const std::string& name);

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
