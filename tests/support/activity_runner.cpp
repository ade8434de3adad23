// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/activity_runner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "runtime/driver.h"
#include "runtime/keys.h"
#include "support/built_pictures.h"

namespace pv::test {

namespace {

// How long a wait runs before the runner acts: long enough for it to have prompted once.
constexpr double kWaitBeforeActing = 0.01;
// Waits in a row that ended before the runner could act: the activity takes a press that was
// never made, again and again; the runner presses "Activities" to end it.
constexpr int kWaitsEndedAtOnce = 1000;

const char* const kRewards[] = {"aobj_say_good_job.wav", "aobj_say_very_good.wav", "aobj_say_excellent.wav",
                                "aobj_say_u_did_great.wav", "aobj_say_fantastic.wav"};

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The spoken prompts of the wait: the switches' press sounds and the "any" prompts.
bool IsPrompt(const std::string& name) { return name.rfind("aobj_switch_", 0) == 0; }

bool IsSpokenReward(const std::string& logLine) {
  const std::optional<std::string> path = WavPathOf(logLine);
  if (!path || logLine.size() < 5 || logLine.compare(logLine.size() - 5, 5, " sync") != 0) return false;
  const std::string name = FileName(*path);
  for (const char* reward : kRewards) {
    if (name == reward) return true;
  }
  return false;
}

bool IsSynchronousWav(const std::string& logLine) {
  return WavPathOf(logLine) && logLine.size() >= 5 && logLine.compare(logLine.size() - 5, 5, " sync") == 0;
}

void Deliver(Harness& h, ScriptedEvent::Kind kind, int key = 0) {
  if (h.events.deliver) h.events.deliver(ScriptedEvent{kind, key, {}});
}

}  // namespace

PressCounts CountsOf(const Context& cx) {
  return {cx.run.LeftPresses, cx.run.RightPresses, cx.run.InappropriateLeftPresses,
          cx.run.InappropriateRightPresses};
}

void PrintTo(const PressCounts& c, std::ostream* os) {
  *os << "{left " << c.left << ", right " << c.right << ", inappropriate left " << c.inappropriateLeft
      << ", inappropriate right " << c.inappropriateRight << "}";
}

ActivityRunner::ActivityRunner(Harness& h) : h_(h) {
  StudentSettings& s = h_.cx.settings;
  s.AnimSpeed = 0;
  s.VisualPromptOn = 2;
  s.AudioPromptOn = 1;
  s.AudioPromptInterval = 0;
  s.LeftSwitchImage = 9;
  s.RightSwitchImage = 9;
  h_.cx.CurrentStudent = "student";
  ProvideSounds(h_, {"com_stop.wav", "aobj_switch_space_bar.wav", "aobj_switch_enter_key.wav",
                     "aobj_switch_any_key.wav", "aobj_switch_press_any.wav", "aobj_say_good_job.wav",
                     "aobj_say_very_good.wav", "aobj_say_excellent.wav", "aobj_say_u_did_great.wav",
                     "aobj_say_fantastic.wav"});
  ProvideBuiltPictures(h_, {{"aobj_switch_space_bar"}, {"aobj_switch_enter_key"}});
  h_.events.WhenIdle([this] { OnIdle(); });
  h_.audio.onNote = [this](const std::string& line) {
    if (keepStages_ && actionRunning_ && !turns_.empty() && turns_.back().action.landed.IsEmpty() &&
        IsSpokenReward(line)) {
      turns_.back().action.landed = h_.cx.win.PBACK;
    }
  };
}

ActivityRunner& ActivityRunner::Step(int times) {
  for (int i = 0; i < times; ++i) script_.push_back(Act::Step);
  return *this;
}

ActivityRunner& ActivityRunner::Select(int times) {
  for (int i = 0; i < times; ++i) script_.push_back(Act::Select);
  return *this;
}

ActivityRunner& ActivityRunner::Next() {
  script_.push_back(Act::Next);
  return *this;
}

ActivityRunner& ActivityRunner::Quit() {
  script_.push_back(Act::Quit);
  return *this;
}

ActivityRunner& ActivityRunner::Script(std::initializer_list<Act> acts) {
  script_.insert(script_.end(), acts);
  return *this;
}

ActivityRunner& ActivityRunner::Script(const std::vector<Act>& acts) {
  script_.insert(script_.end(), acts.begin(), acts.end());
  return *this;
}

ActivityRunner& ActivityRunner::KeepStages(bool keep) {
  keepStages_ = keep;
  return *this;
}

ActivityRunner& ActivityRunner::Paced() {
  StudentSettings& s = h_.cx.settings;
  s.AnimSpeed = kPacedSpeed;
  s.VisualPromptOn = 1;
  s.VisualPromptInterval = 0;
  h_.clock.SetStep(0);
  // A frame's stay on the screen is the display's, not a pause of the activity.
  h_.presenter.refreshSeconds = 0;
  return *this;
}

ActivityRunner& ActivityRunner::PressDuringActions() {
  pressDuringActions_ = true;
  return *this;
}

void ActivityRunner::Start() {
  running_ = true;
  inWait_ = actionRunning_ = false;
}

void ActivityRunner::Finish() {
  if (actionRunning_) EndAction();
  running_ = false;
  end_ = Snapshot(Act::Next, false);
  end_.stage = h_.cx.win.PBACK;
  endedByItself_ = nextAct_ == script_.size() && (turns_.empty() || turns_.back().scripted);
}

void ActivityRunner::Run(ActivityRoutine routine) {
  Start();
  PrepareActivityScreen(h_.cx);
  routine(h_.cx);
  Finish();
}

void ActivityRunner::RunActivities(std::span<const Segment> segments) {
  quitWhenDone_ = true;
  Start();
  pv::RunActivities(h_.cx, segments);
  Finish();
}

void ActivityRunner::EndAction() {
  Action& a = turns_.back().action;
  const std::vector<double>& delays = h_.delays.counts;
  a.delays.assign(delays.begin() + static_cast<std::ptrdiff_t>(actionDelays_), delays.end());
  const std::vector<std::string>& log = h_.audio.log;
  int synchronous = 0;
  for (std::size_t i = turns_.back().audio; i < log.size(); ++i) {
    if (IsSynchronousWav(log[i])) ++synchronous;
    if (IsSpokenReward(log[i])) a.rewarded = true;
  }
  a.pause = h_.clock.Now() - turns_.back().time - synchronous * h_.audio.syncDuration;
  if (keepStages_ && a.landed.IsEmpty()) a.landed = h_.cx.win.PBACK;
  actionRunning_ = false;
}

void ActivityRunner::BeginWait() {
  if (actionRunning_) EndAction();
  inWait_ = true;
  waitBegan_ = h_.clock.Now();
  waitPresented_ = h_.presenter.presented.size();
  if (keepStages_) waitStage_ = h_.cx.win.PBACK;
}

Turn ActivityRunner::Snapshot(Act act, bool scripted) const {
  Turn t;
  t.act = act;
  t.scripted = scripted;
  t.counts = CountsOf(h_.cx);
  t.time = h_.clock.Now();
  t.audio = h_.audio.log.size();
  t.presented = h_.presenter.presented.size();
  t.pictures = h_.pictures.loaded.size();
  t.messages = h_.dialogs.messages.size();
  return t;
}

void ActivityRunner::Make(Act act) {
  switch (act) {
    case Act::Step:
      Deliver(h_, ScriptedEvent::Kind::KeyDown, kKeySpace);
      Deliver(h_, ScriptedEvent::Kind::KeyUp, kKeySpace);
      break;
    case Act::Select:
      Deliver(h_, ScriptedEvent::Kind::KeyDown, kKeyEnter);
      Deliver(h_, ScriptedEvent::Kind::KeyUp, kKeyEnter);
      break;
    case Act::Next: Deliver(h_, ScriptedEvent::Kind::ClickNext); break;
    case Act::Quit: Deliver(h_, ScriptedEvent::Kind::ClickQuit); break;
  }
  // Delivered at the next DoEvents, which comes during or after the action.
  if (pressDuringActions_ && (act == Act::Step || act == Act::Select)) h_.events.Presses({kKeySpace, kKeyEnter});
}

void ActivityRunner::OnIdle() {
  if (!running_) return;
  if (!h_.cx.win.WaitingForSwitch) {
    if (inWait_ && ++waitsEndedAtOnce_ >= kWaitsEndedAtOnce) {
      waitsEndedAtOnce_ = 0;
      MakeTurn(Act::Quit, false);
    }
    inWait_ = false;
    return;
  }
  if (!inWait_) BeginWait();
  if (h_.clock.Now() - waitBegan_ < kWaitBeforeActing) return;
  inWait_ = false;
  waitsEndedAtOnce_ = 0;
  const bool scripted = nextAct_ < script_.size();
  // The script used up but the activity goes on: leave it as the teacher would.
  MakeTurn(scripted ? script_[nextAct_++] : (quitWhenDone_ ? Act::Quit : Act::Next), scripted);
}

void ActivityRunner::MakeTurn(Act act, bool scripted) {
  Turn t = Snapshot(act, scripted);
  t.stage = std::move(waitStage_);
  const std::vector<Rect>& presented = h_.presenter.presented;
  t.prompted.assign(presented.begin() + static_cast<std::ptrdiff_t>(waitPresented_), presented.end());
  turns_.push_back(std::move(t));
  actionRunning_ = true;
  actionDelays_ = h_.delays.counts.size();
  Make(act);
}

std::vector<std::string> ActivityRunner::SoundsBetween(std::size_t from, std::size_t to) const {
  std::vector<std::string> sounds;
  const std::vector<std::string>& log = h_.audio.log;
  for (std::size_t i = from; i < to && i < log.size(); ++i) {
    const std::optional<std::string> path = WavPathOf(log[i]);
    if (!path) continue;
    const std::string name = FileName(*path);
    if (!IsPrompt(name) && name != "com_stop.wav") sounds.push_back(name);
  }
  return sounds;
}

std::vector<std::string> ActivityRunner::PicturesBetween(std::size_t from, std::size_t to) const {
  std::vector<std::string> names;
  const std::vector<std::string>& loaded = h_.pictures.loaded;
  for (std::size_t i = from; i < to && i < loaded.size(); ++i) names.push_back(FileName(loaded[i]));
  return names;
}

std::vector<Rect> ActivityRunner::PresentedBetween(std::size_t from, std::size_t to) const {
  const std::vector<Rect>& all = h_.presenter.presented;
  if (from >= all.size() || from >= to) return {};
  return {all.begin() + static_cast<std::ptrdiff_t>(from),
          all.begin() + static_cast<std::ptrdiff_t>(std::min(to, all.size()))};
}

Rect WherePictureIs(const Surface& stage, const std::string& name) {
  const Pixel colour = PictureColour(name);
  int left = stage.Width(), top = stage.Height(), right = -1, bottom = -1;
  for (int y = 0; y < stage.Height(); ++y) {
    for (int x = 0; x < stage.Width(); ++x) {
      if (stage.At(x, y) != colour) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {left - 1, top - 1, right - left + 3, bottom - top + 3};
}

Pixel PictureColour(const std::string& name) {
  std::size_t hash = std::hash<std::string>{}(name);
  const int r = 64 + static_cast<int>(hash % 192);
  const int g = 64 + static_cast<int>((hash / 192) % 192);
  const int b = 64 + static_cast<int>((hash / (192 * 192)) % 192);
  return Rgb(r, g, b);
}

namespace {

void ProvideOne(Harness& h, const std::string& name, int width, int height) {
  Surface picture(width, height, 0);
  Surface mask(width, height, 0xFFFFFF);
  if (width > 2 && height > 2) {
    picture.FillRect(1, 1, width - 1, height - 1, PictureColour(name));
    mask.FillRect(1, 1, width - 1, height - 1, 0);
  }
  for (const std::string& path : {name, h.cx.InMediaFolder(name)}) {
    h.pictures.files[path + ".jpg"] = picture;
    h.pictures.files[path + "_mask.jpg"] = mask;
  }
}

}  // namespace

void ProvidePictures(Harness& h, const std::vector<PictureSpec>& pictures) {
  for (const PictureSpec& p : pictures) {
    if (p.frames <= 0) {
      ProvideOne(h, p.name, p.width, p.height);
      continue;
    }
    for (int k = 1; k <= p.frames; ++k) ProvideOne(h, p.name + "_" + std::to_string(k), p.width, p.height);
  }
}

void ProvidePictures(Harness& h, std::initializer_list<PictureSpec> pictures) {
  ProvidePictures(h, std::vector<PictureSpec>(pictures));
}

void ProvideBuiltPictures(Harness& h, const std::vector<BuiltPicture>& pictures) {
  std::vector<PictureSpec> sized;
  for (const BuiltPicture& p : pictures) {
    const Size size = PictureSize(p.frames > 0 ? p.name + "_1" : p.name);
    sized.push_back({p.name, size.w, size.h, p.frames});
  }
  ProvidePictures(h, sized);
}

void ProvideSounds(Harness& h, std::initializer_list<std::string> names) {
  for (const std::string& name : names) h.Touch(name);
}

StatisticsRecord ReadNewestRecord(const Harness& h, const std::string& student) {
  StatisticsRecord record;
  std::ifstream in(h.folder / (student + ".sta"));
  std::string line;
  auto number = [](const std::string& text, const std::string& label) -> std::int16_t {
    const std::string rest = text.substr(label.size());
    return rest.empty() ? 0 : static_cast<std::int16_t>(std::stoi(rest));
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("=====", 0) == 0) ++record.records;
    if (record.records != 1) continue;
    const std::string activity = "Activity: ";
    const std::string left = "Number of Left (Step) Presses: ";
    const std::string right = "Number of Right (Select) Presses: ";
    const std::string inLeft = "Number of Inappropriate Left (Step) Presses: ";
    const std::string inRight = "Number of Inappropriate Right (Select) Presses: ";
    if (line.rfind(activity, 0) == 0) record.title = line.substr(activity.size());
    if (line.rfind(left, 0) == 0) record.counts.left = number(line, left);
    if (line.rfind(right, 0) == 0) record.counts.right = number(line, right);
    if (line.rfind(inLeft, 0) == 0) record.counts.inappropriateLeft = number(line, inLeft);
    if (line.rfind(inRight, 0) == 0) record.counts.inappropriateRight = number(line, inRight);
  }
  return record;
}

}  // namespace pv::test
