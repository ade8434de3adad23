// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program that was not given a service has a quiet one: every routine that asks for it
// goes on, nothing waits or hangs, and nothing is removed on an answer nobody gave.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "sprites/stage.h"
#include "state/context.h"
#include "students/student_lock.h"
#include "support/temp_folder.h"
#include "timing_sound/killtime.h"
#include "timing_sound/sound.h"

namespace pv {
namespace {

TEST(QuietServices, EveryServiceOfAPlatformIsThere) {
  const Platform p;
  const void* services[] = {p.clock,  p.events, p.presenter, p.dialogs, p.shell, p.screen, p.audio,
                            p.pictures, p.random, p.view,    p.delays,  p.locks, p.log,   p.files};
  for (const void* service : services) EXPECT_NE(service, nullptr);
}

TEST(QuietServices, AWaitEndsAtOnceAndTimeMovesOnByIt) {
  Context cx;
  const double before = cx.platform.clock->MonotonicSeconds();
  const auto start = std::chrono::steady_clock::now();
  WaitSeconds(cx, 30);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "no real waiting";
  EXPECT_GE(cx.platform.clock->MonotonicSeconds() - before, 30);
}

TEST(QuietServices, SoundsAndMusicRunTheirCourseUnheardAndNothingIsTold) {
  test::TempFolder folder;
  std::ofstream(folder.path / "aobj_gong.wav") << "RIFF";
  Context cx;
  cx.MediaFolder = cx.DataFolder = folder.path.string();
  cx.settings.MusicOn = 1;
  cx.run.MusicFileName = "piece.mid";
  PlaySoundSync(cx, cx.InMediaFolder("aobj_gong.wav"), "DONT_LOOP");
  StartMusic(cx);
  KeepMusicPlaying(cx);
  EXPECT_FALSE(cx.run.MusicFailed);
  EXPECT_FALSE(cx.run.MusicErrorShown) << "no music failure was told";
}

TEST(QuietServices, AQuestionIsAnsweredCancelAndAPictureIsNotThere) {
  Context cx;
  EXPECT_FALSE(cx.platform.dialogs->AskOkCancel("Are you sure you want to delete the student: Ann", kProgramTitle));
  EXPECT_FALSE(cx.platform.shell->OpenFile("guide.htm")) << "nothing was opened";
  const PictureLoad load = cx.platform.pictures->Load("/media/ball.jpg");
  EXPECT_FALSE(load.Ok());
  EXPECT_NE(load.error.find("/media/ball.jpg"), std::string::npos) << load.error;
}

// A program given no files finds none and is told that nothing can be kept, rather than
// believing a student's record was saved.
TEST(QuietServices, NoFileIsFoundAndAWriteIsRefused) {
  test::TempFolder folder;
  std::ofstream(folder.path / "Ann.lgn") << "settings";
  Context cx;
  Files& files = *cx.platform.files;
  bool exists = true;
  std::string bytes = "left over";
  EXPECT_TRUE(files.Read((folder.path / "Ann.lgn").string(), 4096, exists, bytes).Ok());
  EXPECT_FALSE(exists);
  EXPECT_EQ(bytes, "");
  EXPECT_FALSE(files.WriteDurably((folder.path / "Ann.sta").string(), "record").Ok());
  EXPECT_FALSE(std::filesystem::exists(folder.path / "Ann.sta"));
}

TEST(QuietServices, AStudentsLockIsHadAtOnce) {
  test::TempFolder folder;
  Context cx;
  cx.DataFolder = folder.path.string();
  EXPECT_TRUE(LockStudent(cx, "Ann").Had());
  EXPECT_TRUE(LockStudent(cx, "Ann").Had()) << "no lock is kept";
}

TEST(QuietServices, WithoutAWindowTheActivityWindowIsAsLargeAsItsStage) {
  Context cx;
  cx.win.PBACK.Resize(800, 600);
  EXPECT_EQ(WindowWidthPx(cx), 800);
  EXPECT_EQ(WindowHeightPx(cx), 600);
}

}  // namespace
}  // namespace pv
