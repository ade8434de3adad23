// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds, music and guide that the build puts into the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>


#include "activities/segment_table.h"
#include "listening.h"
#include "formats/loudness.h"
#include "midi_file.h"
#include "music_level.h"
#include "sound_recipe.h"
#include "support/temp_folder.h"
#include "wav_file.h"

namespace pv::media {
namespace {

namespace fs = std::filesystem;

// The folders come from the test environment; the build's own folders stand in when the
// test runs without it (started by hand).
fs::path FromEnvironment(const char* name, const char* builtIn) {
  const char* value = std::getenv(name);
  return value && *value ? fs::path(value) : fs::path(builtIn);
}
fs::path ProgramDir() { return FromEnvironment("PARVENDAL_PROGRAM_DIR", PV_BUILT_PROGRAM_DIR); }
fs::path SoundSources() {
  return FromEnvironment("PARVENDAL_SOURCE_DIR", PV_BUILT_SOURCE_DIR) / "media" / "sound";
}

std::vector<std::string> ManifestFiles(const std::string& extension) {
  std::ifstream in(SoundSources() / "manifest.txt");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && line.ends_with(extension)) names.push_back(line);
  return names;
}

class SoundFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::is_directory(ProgramDir())) << ProgramDir();
    ASSERT_TRUE(fs::exists(SoundSources() / "manifest.txt")) << SoundSources();
  }
};

TEST_F(SoundFiles, TheManifestListsSoundsMusicAndTheGuide) {
  EXPECT_GE(ManifestFiles(".wav").size(), 90u);
  EXPECT_EQ(ManifestFiles(".mid").size(), 13u);
  EXPECT_EQ(ManifestFiles(".htm"), std::vector<std::string>{"aobj_user_guide.htm"});
}

// Every sound and piece an activity lists beside its routine is one the manifest builds.
TEST_F(SoundFiles, TheManifestHoldsEverySoundAndPieceTheActivitiesList) {
  const std::vector<std::string> wavs = ManifestFiles(".wav"), pieces = ManifestFiles(".mid");
  const std::set<std::string> built(wavs.begin(), wavs.end()), music(pieces.begin(), pieces.end());
  std::set<std::string> listedMusic;
  for (int segment = 1; segment <= kSegmentCount; ++segment) {
    const ActivityMedia& media = SegmentMedia(segment);
    for (const std::string& sound : media.sounds) EXPECT_TRUE(built.contains(sound)) << sound << ", segment " << segment;
    if (!media.music.empty()) listedMusic.insert(media.music);
  }
  EXPECT_EQ(listedMusic, music) << "every piece is an activity's";
}

TEST_F(SoundFiles, EveryWavIsSixteenBitMonoAtTheProgramRate) {
  for (const std::string& name : ManifestFiles(".wav")) {
    SCOPED_TRACE(name);
    WavFormat format;
    Sound sound;
    ASSERT_NO_THROW(sound = ReadWav(ProgramDir() / name, &format));
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(format.channels, 1);
    EXPECT_FALSE(format.floatingPoint);
    EXPECT_EQ(sound.rate, kProgramSampleRate);
    EXPECT_GT(sound.samples.size(), 0u);
  }
}

// The sounds that the activities play with "LOOP".
const std::set<std::string>& LoopingSounds() {
  static const std::set<std::string> looping = {
      "aobj_ball", "aobj_square", "aobj_car", "aobj_checker_falling", "aobj_pinwheel_click",
      "aobj_knocker_move", "aobj_level1_drumroll", "aobj_invaders_rocket_fly",
      "aobj_invaders_gun_move", "aobj_bowling_ball_roll", "aobj_bowling_pins_fall",
      "aobj_bowling_pin_setup", "aobj_pinball_continue_roll"};
  return looping;
}

bool Spoken(const std::string& name) { return name.starts_with("aobj_say_") || name.starts_with("aobj_switch_"); }

TEST_F(SoundFiles, TheSpeechSoundsAtOneLoudnessAndTheEffectsInANarrowBandUnderIt) {
  // Every sentence at one loudness; every effect, as it plays (a looping one over and over),
  // heard within 6 dB of every other and at least 3 dB under the quietest sentence.
  double quietestSentence = 0, loudestEffect = -200, quietestEffect = 0;
  std::string loudest, quietest;
  for (const std::string& name : ManifestFiles(".wav")) {
    SCOPED_TRACE(name);
    const Sound sound = ReadWav(ProgramDir() / name);
    const Levels l = Measure(sound);
    if (name == "com_stop.wav") {
      EXPECT_LT(l.peakDb, -90) << "the stop sound must be silent";
      EXPECT_LE(sound.Seconds(), 0.1) << "the stop sound must be very short";
      continue;
    }
    EXPECT_LE(l.peakDb, kPeakCeilingDb + 0.1);
    if (Spoken(name)) {
      EXPECT_NEAR(l.loudnessDb, kTargetLoudnessDb, 1.5);
      EXPECT_GE(l.peakDb, -20.0);
      quietestSentence = std::min(quietestSentence, l.heard);
      continue;
    }
    const std::string stem = name.substr(0, name.size() - 4);
    const double heard = HeardLoudness(sound, LoopingSounds().contains(stem));
    EXPECT_GE(heard, -40.0) << "an effect must be heard";
    if (heard > loudestEffect) loudestEffect = heard, loudest = name;
    if (heard < quietestEffect) quietestEffect = heard, quietest = name;
  }
  std::printf("Heard: quietest sentence %.1f LUFS; effects from %.1f (%s) to %.1f (%s)\n", quietestSentence,
              quietestEffect, quietest.c_str(), loudestEffect, loudest.c_str());
  EXPECT_LE(loudestEffect - quietestEffect, 6.0) << quietest << " to " << loudest;
  EXPECT_LE(loudestEffect, quietestSentence - 3.0) << loudest;
}

TEST_F(SoundFiles, SpokenPromptsAreShort) {
  // Rewards and prompts are waited for; introductions must not keep a student waiting.
  const std::set<std::string> rewardsAndAnswers = {
      "aobj_say_good_job.wav", "aobj_say_very_good.wav", "aobj_say_excellent.wav",
      "aobj_say_u_did_great.wav", "aobj_say_fantastic.wav", "aobj_say_no_try_again.wav"};
  for (const std::string& name : ManifestFiles(".wav")) {
    const bool introduction = name.starts_with("aobj_say_") && !rewardsAndAnswers.contains(name);
    const bool prompt = name.starts_with("aobj_switch_") || rewardsAndAnswers.contains(name);
    if (!prompt && !introduction) continue;
    SCOPED_TRACE(name);
    double seconds = ReadWav(ProgramDir() / name).Seconds();
    EXPECT_GT(seconds, 0.4);
    EXPECT_LT(seconds, introduction ? 6.0 : 3.0);
  }
}

TEST_F(SoundFiles, SoundsPlayedLoopingAreMadeAsLoopsAndJoinSmoothly) {
  const std::set<std::string>& looping = LoopingSounds();
  for (const fs::directory_entry& e : fs::directory_iterator(SoundSources() / "effects")) {
    const std::string stem = e.path().stem().string();
    const bool loop = ReadRecipe(e.path()).loop;
    EXPECT_EQ(loop, looping.contains(stem)) << stem << ": looping in the recipe " << loop;
    if (!loop) continue;
    Sound s = ReadWav(ProgramDir() / (stem + ".wav"));
    ASSERT_GT(s.samples.size(), 2u);
    std::vector<double> steps;
    for (std::size_t i = 1; i < s.samples.size(); ++i)
      steps.push_back(std::fabs(s.samples[i] - s.samples[i - 1]));
    std::sort(steps.begin(), steps.end());
    double typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::fabs(s.samples.front() - s.samples.back()), typical)
        << stem << ": the step from the last sample back to the first stands out";
  }
  for (const std::string& stem : looping)
    EXPECT_TRUE(fs::exists(SoundSources() / "effects" / (stem + ".recipe"))) << stem;
}

TEST_F(SoundFiles, EveryPieceOfMusicHasQuietNotesForHalfAMinuteToAMinuteAndAHalf) {
  for (const std::string& name : ManifestFiles(".mid")) {
    SCOPED_TRACE(name);
    MidiSummary m;
    ASSERT_NO_THROW(m = ReadMidiSummary(ProgramDir() / name));
    EXPECT_GE(m.notes, 100);
    EXPECT_GE(m.seconds, 30.0);
    EXPECT_LE(m.seconds, 90.0);
    EXPECT_LE(m.maxVelocity, 80) << "music must stay under the speech";
    for (int v : m.volumes) EXPECT_LE(v, 100);
  }
}

// Each piece as the program's own player plays it, heard from both speakers: within 2 dB of
// the one loudness of all the music, which lies well under the speech and effects.
class MusicLoudness : public testing::TestWithParam<std::string> {};

TEST_P(MusicLoudness, PlaysAtTheLoudnessOfAllTheMusicWellUnderTheSpeech) {
  ASSERT_LE(kMusicLoudnessDb, kTargetLoudnessDb - 12.0);
  EXPECT_NEAR(HeardLoudnessDb(RenderAsPlayed(ProgramDir() / GetParam())), kMusicLoudnessDb, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Pieces, MusicLoudness, testing::ValuesIn(ManifestFiles(".mid")),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name;
                           for (char c : info.param) if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

// The sentences of speech.tsv by file name.
std::map<std::string, std::string> SpokenSentences() {
  std::ifstream in(SoundSources() / "speech.tsv");
  std::map<std::string, std::string> sentences;
  for (std::string line; std::getline(in, line);) {
    const auto tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
    sentences[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return sentences;
}

TEST_F(SoundFiles, IntroductionsNameWhatTheStudentSeesInTheirGame) {
  // What each game puts on the stage for the student to move or act on, and words for
  // things that are not in it.
  struct Case {
    const char* file;
    std::vector<std::string> says, never;
  };
  const Case cases[] = {
      {"aobj_say_move_bang.wav", {"dart", "target"}, {"ball"}},
      {"aobj_say_smash_pegs.wav", {"hammer", "alligator"}, {"peg"}},
      {"aobj_say_move_shoot.wav", {"rocket"}, {"ball"}},
      {"aobj_say_pinball.wav", {"ball", "flipper"}, {}},
      {"aobj_say_ringtoss.wav", {"ring", "peg"}, {"ball"}},
      {"aobj_say_pizza.wav", {"slice"}, {}},
  };
  const auto sentences = SpokenSentences();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(sentences.contains(c.file));
    std::string sentence = sentences.at(c.file);
    std::transform(sentence.begin(), sentence.end(), sentence.begin(), [](unsigned char ch) { return std::tolower(ch); });
    for (const auto& word : c.says) EXPECT_NE(sentence.find(word), std::string::npos) << word << " in " << sentence;
    for (const auto& word : c.never) EXPECT_EQ(sentence.find(word), std::string::npos) << word << " in " << sentence;
  }
}

// What an offline recogniser trained on people's speech hears of the spoken sentences: a
// student who understands speech should understand the program's voice at least as well.
constexpr const char* kRecogniserModel = "/usr/share/pocketsphinx/model/en-us";

// Lower case words without punctuation, as the recogniser writes them.
std::string Words(const std::string& sentence) {
  std::string words;
  for (unsigned char c : sentence) {
    const bool letter = std::isalpha(c) || c == '\'';
    if (letter) words += char(std::tolower(c));
    else if (!words.empty() && words.back() != ' ') words += ' ';
  }
  while (!words.empty() && words.back() == ' ') words.pop_back();
  return words;
}

std::vector<std::string> Split(const std::string& words) {
  std::istringstream in(words);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Word errors: substitutions, insertions and deletions that turn one word list into the other.
int WordErrors(const std::vector<std::string>& said, const std::vector<std::string>& heard) {
  std::vector<int> row(heard.size() + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = int(j);
  for (std::size_t i = 1; i <= said.size(); ++i) {
    int diagonal = row[0];
    row[0] = int(i);
    for (std::size_t j = 1; j <= heard.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (said[i - 1] != heard[j - 1])});
      diagonal = above;
    }
  }
  return row.back();
}

struct SpokenSentence {
  std::string file, words;
};
std::vector<SpokenSentence> SpokenWords() {
  std::vector<SpokenSentence> out;
  for (const auto& [file, sentence] : SpokenSentences()) out.push_back({file, Words(sentence)});
  return out;
}

// Decodes every sentence's file, each as one utterance, as the recogniser hears it in quiet
// or with pink noise snrDb under the speech; `language` is the recogniser's language option
// ("-lm FILE" or "-jsgf FILE"). Returns the words heard, in the sentences' order.
std::vector<std::string> Recognise(const std::vector<SpokenSentence>& sentences, std::optional<double> snrDb,
                                   const std::string& language, const fs::path& work) {
  std::ofstream list(work / "list");
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    WriteWav16(work / (std::to_string(i) + ".wav"), ForRecogniser(ReadWav(ProgramDir() / sentences[i].file), snrDb));
    list << i << "\n";
  }
  list.close();
  const std::string model = kRecogniserModel;
  const std::string command = "pocketsphinx_batch -adcin yes -adchdr 44 -cepdir '" + work.string() +
                              "' -cepext .wav -ctl '" + (work / "list").string() + "' -hmm " + model + "/en-us " +
                              language + " -dict " + model + "/cmudict-en-us.dict -hyp '" +
                              (work / "heard").string() + "' -logfn /dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<std::string> heard(sentences.size());
  std::ifstream in(work / "heard");
  for (std::string line; std::getline(in, line);) {
    // "words heard (id score)"
    const auto open = line.rfind('(');
    if (open == std::string::npos) continue;
    const std::size_t id = std::stoul(line.substr(open + 1));
    if (id < heard.size()) heard[id] = Words(line.substr(0, open));
  }
  return heard;
}

// Whether the sentence said is the one nearest the words heard (fewest word errors), with
// no other sentence as near.
bool NearestIsTheOneSaid(const std::vector<SpokenSentence>& sentences, std::size_t said, const std::string& heard) {
  const int own = WordErrors(Split(sentences[said].words), Split(heard));
  for (std::size_t i = 0; i < sentences.size(); ++i)
    if (i != said && WordErrors(Split(sentences[i].words), Split(heard)) <= own) return false;
  return true;
}

// What the recogniser hears of every shipped sentence, decoded once for all the checks:
// openly with its whole English language model, and choosing among the sentences only, each
// in quiet and with pink noise 10 dB under the speech.
struct Hearing {
  std::vector<SpokenSentence> sentences;
  std::vector<std::string> open, openNoisy, closed, closedNoisy;
  double WordErrorRate() const {
    int errors = 0, words = 0;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      errors += WordErrors(Split(sentences[i].words), Split(open[i]));
      words += int(Split(sentences[i].words).size());
    }
    return double(errors) / words;
  }
  std::size_t Nearest(const std::vector<std::string>& heard) const {
    std::size_t right = 0;
    for (std::size_t i = 0; i < sentences.size(); ++i) right += NearestIsTheOneSaid(sentences, i, heard[i]);
    return right;
  }
  std::size_t Exact(const std::vector<std::string>& heard) const {
    std::size_t right = 0;
    for (std::size_t i = 0; i < sentences.size(); ++i) right += heard[i] == sentences[i].words;
    return right;
  }
  std::string Missed(const std::vector<std::string>& heard) const {
    std::string missed;
    for (std::size_t i = 0; i < sentences.size(); ++i)
      if (heard[i] != sentences[i].words) missed += "\n  \"" + sentences[i].words + "\" heard as \"" + heard[i] + "\"";
    return missed;
  }
};

const Hearing& HeardOnce() {
  static const Hearing hearing = [] {
    Hearing h;
    h.sentences = SpokenWords();
    const pv::test::TempFolder folder;
    const fs::path& work = folder.path;
    {
      std::ofstream grammar(work / "sentences.jsgf");
      grammar << "#JSGF V1.0;\ngrammar sentences;\npublic <sentence> = ( ";
      for (std::size_t i = 0; i < h.sentences.size(); ++i) grammar << (i ? " | " : "") << h.sentences[i].words;
      grammar << " );\n";
    }
    const std::string open = std::string("-lm ") + kRecogniserModel + "/en-us.lm.bin";
    const std::string closed = "-jsgf '" + (work / "sentences.jsgf").string() + "'";
    // The four decodes at once, each in a folder of its own.
    auto decode = [&](std::optional<double> snrDb, const std::string& language, const std::string& folder) {
      return std::async(std::launch::async, [&h, snrDb, language, dir = work / folder] {
        fs::create_directories(dir);
        return Recognise(h.sentences, snrDb, language, dir);
      });
    };
    auto heardOpen = decode(std::nullopt, open, "open"), heardOpenNoisy = decode(10.0, open, "open_noisy");
    auto heardClosed = decode(std::nullopt, closed, "closed"), heardClosedNoisy = decode(10.0, closed, "closed_noisy");
    h.open = heardOpen.get();
    h.openNoisy = heardOpenNoisy.get();
    h.closed = heardClosed.get();
    h.closedNoisy = heardClosedNoisy.get();
    return h;
  }();
  return hearing;
}

class Voice : public SoundFiles {
 protected:
  void SetUp() override {
    SoundFiles::SetUp();
    ASSERT_TRUE(fs::exists(fs::path(kRecogniserModel) / "cmudict-en-us.dict"))
        << "the recogniser's model is missing: Debian packages pocketsphinx, pocketsphinx-en-us";
  }
};

// The goals, and the table of what was heard (the user guide's note on the voice shows it).
TEST_F(Voice, TheSentencesAreUnderstoodInQuietAndInNoise) {
  const Hearing& h = HeardOnce();
  const std::size_t n = h.sentences.size();
  ASSERT_EQ(n, 32u);
  std::printf("\n| Heard by an offline recogniser, each file with half a second of quiet round it | Result | Goal |\n"
              "|---|---:|---:|\n"
              "| Word error rate, open decode, quiet | %.2f | at most 0.20 |\n"
              "| Nearest sentence of an open decode, quiet | %zu/%zu | at least 30/32 |\n"
              "| Nearest sentence of an open decode, pink noise 10 dB under the speech | %zu/%zu | at least 20/32 |\n"
              "| Closed set of the sentences, quiet | %zu/%zu | 32/32 |\n"
              "| Closed set of the sentences, pink noise 10 dB under the speech | %zu/%zu | at least 30/32 |\n\n",
              h.WordErrorRate(), h.Nearest(h.open), n, h.Nearest(h.openNoisy), n, h.Exact(h.closed), n,
              h.Exact(h.closedNoisy), n);
  EXPECT_LE(h.WordErrorRate(), 0.20) << h.Missed(h.open);
  EXPECT_GE(h.Nearest(h.open), 30u) << h.Missed(h.open);
  EXPECT_GE(h.Nearest(h.openNoisy), 20u) << h.Missed(h.openNoisy);
  EXPECT_EQ(h.Exact(h.closed), 32u) << h.Missed(h.closed);
  EXPECT_GE(h.Exact(h.closedNoisy), 30u) << h.Missed(h.closedNoisy);
}

TEST_F(Voice, EverySentenceStartsAfterABreathOfQuietAndEndsWithOne) {
  // The first word is heard whole: 0.3 s of quiet before the first sound, 0.2 s after the last.
  for (const auto& [file, sentence] : SpokenSentences()) {
    SCOPED_TRACE(file);
    const Sound s = ReadWav(ProgramDir() / file);
    const float peak = std::fabs(*std::max_element(s.samples.begin(), s.samples.end(),
                                                   [](float a, float b) { return std::fabs(a) < std::fabs(b); }));
    const auto loud = [peak](float v) { return std::fabs(v) > peak * FromDb(-40); };
    const auto first = std::find_if(s.samples.begin(), s.samples.end(), loud);
    const auto last = std::find_if(s.samples.rbegin(), s.samples.rend(), loud);
    ASSERT_NE(first, s.samples.end());
    EXPECT_GE(double(first - s.samples.begin()) / s.rate, 0.29);
    EXPECT_GE(double(last - s.samples.rbegin()) / s.rate, 0.19);
  }
}

TEST_F(SoundFiles, TheUserGuideIsAWholePageAboutTheProgram) {
  std::ifstream in(ProgramDir() / "aobj_user_guide.htm");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string page = text.str();
  for (const char* expected : {"<!DOCTYPE html>", "</html>", "Parvendal", "Lesson 4", "Stage 1",
                               "Stage 2", ".sta", ".csv", "teacher", "Repetition", "Lesson 7"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected;
}

}  // namespace
}  // namespace pv::media
