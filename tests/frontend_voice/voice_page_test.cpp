// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/voice_page.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "formats/loudness.h"
#include "formats/sound_decoding.h"
#include "frontend/form_options.h"
#include "students/student_settings.h"
#include "support/built_pictures.h"
#include "support/file_bytes.h"
#include "support/spoken_words.h"
#include "support/harness.h"
#include "support/offscreen_application.h"
#include "timing_sound/spoken_sentences.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new test::OffscreenApplication("test_frontend_voice", PV_SCREEN_CONFIG));

constexpr const char* kSentence = "aobj_say_good_job.wav";

Sound DeliveredSentence() {
  const DecodedSound decoded = DecodeSound(ReadBytes(fs::path(test::ProgramDir()) / kSentence), 60);
  EXPECT_TRUE(decoded.sound) << decoded.error;
  return decoded.sound.value_or(Sound{});
}

// The delivered sentence as a teacher says it into a microphone: quieter, with a second of
// the room's hiss before and after.
Sound SaidIntoAMicrophone() {
  const Sound sentence = DeliveredSentence();
  Sound said{sentence.rate, {}};
  std::mt19937 random(3);
  std::normal_distribution<float> hiss(0.0f, float(FromDb(-64)));
  for (int i = 0; i < sentence.rate; ++i) said.samples.push_back(hiss(random));
  for (float s : sentence.samples) said.samples.push_back(s * float(FromDb(-12)) + hiss(random));
  for (int i = 0; i < sentence.rate; ++i) said.samples.push_back(hiss(random));
  return said;
}

void WriteSoundFile(const fs::path& path, const Sound& sound) {
  SF_INFO info{};
  info.samplerate = sound.rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_TRUE(file) << sf_strerror(nullptr);
  sf_writef_float(file, sound.samples.data(), sf_count_t(sound.samples.size()));
  sf_close(file);
}

struct VoicePageTest : ::testing::Test {
  VoicePageTest() {
    std::ofstream(h.folder / "teacher.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
    std::ofstream(h.folder / "Ann.lgn", std::ios::binary) << FormatStudentSettings(StudentSettings{5});
    h.cx.CurrentStudent = "Ann";
    fs::copy_file(fs::path(test::ProgramDir()) / kSentence, h.folder / kSentence, fs::copy_options::overwrite_existing);
    options = std::make_unique<FormOptions>(h.cx, std::function<void()>{});
    options->ShowAndActivate();
    QTest::mouseClick(Find<QPushButton>("CmdVoice"), Qt::LeftButton);
  }
  ~VoicePageTest() override { unsetenv("SDL_AUDIODRIVER"); }
  template <class T>
  T* Find(const char* name) {
    T* widget = options->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QString Status() { return Find<QLabel>("LabVoiceStatus")->text(); }
  QString Heard() { return Find<QLabel>("LabVoiceHeard")->text(); }
  void Choose(const char* file) {
    const auto sentences = SpokenSentences();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      if (sentences[i].file == file) Find<QListWidget>("ListSentences")->setCurrentRow(int(i));
    }
  }

  test::Harness h;
  std::unique_ptr<FormOptions> options;
};

// The page lists every sentence the program speaks with its text, names its controls for
// screen readers, names the student and says that the voice stays the delivered one until a
// teacher records it.
TEST_F(VoicePageTest, ListsEverySentenceAndWhoHearsWhat) {
  auto* list = Find<QListWidget>("ListSentences");
  ASSERT_EQ(list->count(), int(SpokenSentences().size()));
  for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->item(i)->text().toStdString(), SpokenSentences()[std::size_t(i)].text);
  EXPECT_EQ(options->focusWidget(), list) << "the list takes the keyboard when the page opens";
  EXPECT_TRUE(Find<QLabel>("LabStudent_FrameVoice")->text().contains("Ann"));
  EXPECT_TRUE(Find<QLabel>("LabVoiceIntro")->text().contains("delivered English voice until a teacher records them"));
  for (const char* name : {"ListSentences", "OptVoiceStudent", "OptVoiceEveryone", "CmdVoicePlay", "CmdVoiceRecord",
                           "CmdVoiceFile", "CmdVoiceDelivered", "BarVoiceLevel", "CmdVoiceDone"}) {
    EXPECT_FALSE(Find<QWidget>(name)->accessibleName().isEmpty()) << name;
  }
  EXPECT_TRUE(Find<QRadioButton>("OptVoiceStudent")->isChecked()) << "a new recording is the student's own unless told";

  Choose(kSentence);
  EXPECT_TRUE(Heard().contains("delivered voice")) << Heard().toStdString();
  EXPECT_FALSE(Find<QPushButton>("CmdVoiceDelivered")->isEnabled()) << "nothing to go back from";
  QTest::mouseClick(Find<QPushButton>("CmdVoicePlay"), Qt::LeftButton);
  EXPECT_EQ(fs::path(h.audio.lastWav), h.folder / kSentence);
}

// What the microphone hears (SDL's disk driver reads a known sentence as its input) is
// stored, trimmed and levelled, as the student's own recording; Play then plays it and
// "Back to the delivered voice" takes it away again.
TEST_F(VoicePageTest, ARecordingFromTheMicrophoneIsTheStudentsOwn) {
  const fs::path input = h.folder / "microphone.raw";
  {
    const Sound said = Resample(SaidIntoAMicrophone(), 44100);
    std::ofstream raw(input, std::ios::binary);
    raw.write(reinterpret_cast<const char*>(said.samples.data()), std::streamsize(said.samples.size() * sizeof(float)));
  }
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILEIN", input.c_str(), 1);
  setenv("SDL_DISKAUDIOFILE", (h.folder / "speakers.raw").c_str(), 1);
  Choose(kSentence);
  auto* list = Find<QListWidget>("ListSentences");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Space);
  ASSERT_TRUE(Status().startsWith("Recording")) << Status().toStdString();
  EXPECT_EQ(Find<QPushButton>("CmdVoiceRecord")->text(), "Stop");
  int loudest = 0;
  for (int i = 0; i < 90; ++i) {  // the sentence and its quiet, as it is spoken
    QTest::qWait(50);
    loudest = std::max(loudest, Find<QProgressBar>("BarVoiceLevel")->value());
  }
  EXPECT_GT(loudest, 5) << "the meter shows the voice";
  QTest::keyClick(options->focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(Status().contains("Recorded for this student")) << Status().toStdString();

  const fs::path stored = h.folder / "Ann.voice" / kSentence;
  ASSERT_TRUE(fs::exists(stored));
  const DecodedSound recording = DecodeSound(ReadBytes(stored), 60);
  ASSERT_TRUE(recording.sound) << recording.error;
  const std::optional<VoiceSpan> voice = FindVoice(*recording.sound);
  ASSERT_TRUE(voice);
  EXPECT_NEAR(double(voice->first) / 44100, 0.3, 0.021) << "trimmed before the first word";
  EXPECT_NEAR(double(recording.sound->samples.size() - voice->end) / 44100, 0.2, 0.021) << "and after the last";
  EXPECT_NEAR(Measure(*recording.sound).loudnessDb, Measure(DeliveredSentence()).loudnessDb, 0.5) << "levelled";
  EXPECT_NEAR(test::WordsSeconds(*recording.sound), test::WordsSeconds(DeliveredSentence()), 0.02) << "that sentence, whole";
  EXPECT_TRUE(Heard().contains("recording for this student")) << Heard().toStdString();
  EXPECT_TRUE(Find<QListWidget>("ListSentences")->currentItem()->text().contains("recorded for this student"));

  QTest::mouseClick(Find<QPushButton>("CmdVoicePlay"), Qt::LeftButton);
  EXPECT_EQ(fs::path(h.audio.lastWav), stored);
  QTest::mouseClick(Find<QPushButton>("CmdVoiceDelivered"), Qt::LeftButton);
  EXPECT_FALSE(fs::exists(stored));
  EXPECT_TRUE(Heard().contains("delivered voice")) << Heard().toStdString();
  EXPECT_EQ(ReadBytes(h.folder / kSentence), ReadBytes(fs::path(test::ProgramDir()) / kSentence)) << "delivered voice untouched";
}

// A file for every student is heard by a student without a recording of their own; a file
// that cannot be used is told and replaces nothing.
TEST_F(VoicePageTest, AFileForEveryStudentAndTheFilesThatAreRefused) {
  const test::TempFolder files;
  WriteSoundFile(files.path / "good job.wav", SaidIntoAMicrophone());
  Choose(kSentence);
  Find<QRadioButton>("OptVoiceEveryone")->setChecked(true);
  auto* page = options->findChild<VoicePage*>();
  ASSERT_NE(page, nullptr);
  page->UseFile(QString::fromStdString((files.path / "good job.wav").string()));
  EXPECT_TRUE(Status().contains("Recorded for every student")) << Status().toStdString();
  const fs::path everyones = h.folder / "voice" / kSentence;
  ASSERT_TRUE(fs::exists(everyones));
  EXPECT_TRUE(Heard().contains("recording for every student")) << Heard().toStdString();
  const std::string kept = ReadBytes(everyones);

  Sound sixteen = DeliveredSentence();
  sixteen.samples.resize(std::size_t(16 * sixteen.rate), 0.0f);
  WriteSoundFile(files.path / "sixteen.wav", sixteen);
  Sound one = DeliveredSentence();
  one.samples.resize(1);
  WriteSoundFile(files.path / "one.wav", one);
  std::ofstream(files.path / "empty.wav").close();
  std::ofstream(files.path / "letter.mp3") << "Dear parents, the class trip is on Friday.\n";
  const std::pair<const char*, const char*> refused[] = {
      {"empty.wav", "empty.wav cannot be used: it is not a sound file that can be read"},
      {"letter.mp3", "letter.mp3 cannot be used: it is not a sound file that can be read"},
      {"sixteen.wav", "sixteen.wav lasts 16.0 seconds; a sentence may last 15 seconds at most"},
      {"one.wav", "one.wav is too short to be a sentence"},
  };
  for (const auto& [file, told] : refused) {
    page->UseFile(QString::fromStdString((files.path / file).string()));
    EXPECT_TRUE(Status().startsWith(told)) << Status().toStdString();
    EXPECT_TRUE(Status().endsWith("Nothing was replaced.")) << Status().toStdString();
    EXPECT_EQ(ReadBytes(everyones), kept) << file;
    EXPECT_FALSE(fs::exists(h.folder / "Ann.voice" / kSentence)) << file;
  }
}

// On a computer where the library that reads sound files cannot be opened, a chosen file is
// refused with the reason, and neither it nor the recording in use is touched.
TEST_F(VoicePageTest, WithoutTheLibraryThatReadsSoundFilesAFileIsRefusedAndNothingIsLost) {
  const test::TempFolder files;
  const fs::path chosen = files.path / "good job.wav";
  WriteSoundFile(chosen, SaidIntoAMicrophone());
  const std::string chosenBytes = ReadBytes(chosen);
  Choose(kSentence);
  auto* page = options->findChild<VoicePage*>();
  ASSERT_NE(page, nullptr);
  page->UseFile(QString::fromStdString(chosen.string()));
  const fs::path stored = h.folder / "Ann.voice" / kSentence;
  ASSERT_TRUE(fs::exists(stored)) << Status().toStdString();
  const std::string kept = ReadBytes(stored);

  const SoundFileLibrary absent = OpenSoundFileLibrary("libparvendal-absent.so.1");
  page->ReadFilesWith(&absent);
  page->UseFile(QString::fromStdString(chosen.string()));
  EXPECT_TRUE(Status().startsWith("good job.wav cannot be used: sound files cannot be read on this computer "
                                  "(libparvendal-absent.so.1 cannot be opened: "))
      << Status().toStdString();
  EXPECT_TRUE(Status().endsWith("Nothing was replaced.")) << Status().toStdString();
  EXPECT_EQ(ReadBytes(stored), kept);
  EXPECT_EQ(ReadBytes(chosen), chosenBytes);
  EXPECT_TRUE(Heard().contains("recording for this student")) << Heard().toStdString();
}

// Without a microphone the page says so and offers a file instead.
// Without a microphone (no audio driver at all, or only the dummy one a computer without a
// sound device gets) the page says so and offers a file instead.
TEST_F(VoicePageTest, WithoutAMicrophoneAFileIsOffered) {
  for (const char* driver : {"no such driver", "dummy"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Choose(kSentence);
    QTest::mouseClick(Find<QPushButton>("CmdVoiceRecord"), Qt::LeftButton);
    EXPECT_TRUE(Status().startsWith("No microphone could be opened")) << driver << ": " << Status().toStdString();
    EXPECT_TRUE(Status().contains("Use a file…")) << Status().toStdString();
    EXPECT_EQ(options->focusWidget(), Find<QPushButton>("CmdVoiceFile")) << driver;
    EXPECT_EQ(Find<QPushButton>("CmdVoiceRecord")->text(), "Record") << driver;
  }
}

}  // namespace
}  // namespace pv
