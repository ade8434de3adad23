#include "support/activity_runner.h"

#include <filesystem>
#include <fstream>

#include "runtime/driver.h"
#include "runtime/keys.h"

namespace pv::test {

namespace {

// Calls of DoEvents without anything drawn or played after which the runner takes the
// activity to be waiting even without a prompt (a wait with no active switch says nothing).
constexpr std::size_t kQuietCallsMeaningWait = 5000;

const char* const kPromptSounds[] = {"aobj_switch_space_bar.wav", "aobj_switch_enter_key.wav",
                                     "aobj_switch_any_key.wav", "aobj_switch_press_any.wav"};

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool IsPrompt(const std::string& name) {
  for (const char* prompt : kPromptSounds) {
    if (name == prompt) return true;
  }
  return false;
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
  ProvidePictures(h_, {{"aobj_switch_space_bar", 120, 40}, {"aobj_switch_enter_key", 60, 60}});
  h_.events.WhenIdle([this] { OnIdle(); });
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

ActivityRunner& ActivityRunner::KeepStages(bool keep) {
  keepStages_ = keep;
  return *this;
}

void ActivityRunner::Run(ActivityRoutine routine) {
  running_ = true;
  PrepareActivityScreen(h_.cx);
  routine(h_.cx);
  running_ = false;
  end_ = Snapshot(Act::Next, false);
  endedByItself_ = nextAct_ == script_.size() &&
                   (turns_.empty() || turns_.back().scripted);
}

bool ActivityRunner::Waiting() {
  const std::vector<std::string>& log = h_.audio.log;
  const bool changed = log.size() != lastAudioSize_ || h_.presenter.presented.size() != lastPresentedSize_;
  lastAudioSize_ = log.size();
  lastPresentedSize_ = h_.presenter.presented.size();
  quietCalls_ = changed ? 0 : quietCalls_ + 1;
  if (quietCalls_ >= kQuietCallsMeaningWait) return true;
  for (auto it = log.rbegin(); it != log.rend(); ++it) {
    if (const std::optional<std::string> path = WavPathOf(*it)) return IsPrompt(FileName(*path));
  }
  return false;
}

Turn ActivityRunner::Snapshot(Act act, bool scripted) const {
  Turn t;
  t.act = act;
  t.scripted = scripted;
  t.counts = CountsOf(h_.cx);
  if (keepStages_) t.stage = h_.cx.win.PBACK;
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
}

void ActivityRunner::OnIdle() {
  if (!running_ || !Waiting()) return;
  quietCalls_ = 0;
  if (nextAct_ < script_.size()) {
    const Act act = script_[nextAct_++];
    turns_.push_back(Snapshot(act, true));
    Make(act);
  } else {
    // The script is used up but the activity goes on: leave it as the teacher would.
    turns_.push_back(Snapshot(Act::Next, false));
    Make(Act::Next);
  }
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
  for (const std::string& path : {name, h.cx.InProgramFolder(name)}) {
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
