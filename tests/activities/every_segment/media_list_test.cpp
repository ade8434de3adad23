// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each activity's list of its media names what it shows and plays: played for a while with
// only its own media and the shared ones at hand, it loads no other picture, plays no other
// sound and no other piece of music, and no message comes up.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../common/activity_media.h"
#include "activities/segment_table.h"

namespace pv::test {
namespace {

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The switch pictures, their press prompts and the scan pointer are the shared routines'.
bool Shared(const std::string& name) {
  return name.starts_with("aobj_switch_") || name.starts_with("aobj_scan_arrow_");
}

class MediaList : public ::testing::TestWithParam<int> {};

TEST_P(MediaList, NamesEveryPictureSoundAndPieceTheActivityUses) {
  const int segment = GetParam();
  const ActivityMedia& media = SegmentMedia(segment);
  Harness h;
  ActivityRunner run(h);
  ProvideSharedMedia(h);
  ProvideSegmentsMedia(h, segment, segment);
  for (int i = 0; i < 6; ++i) run.Step().Select();
  h.cx.settings.MusicOn = 1;
  run.Run(SegmentTable()[segment - 1].Run);

  std::set<std::string> pictures;
  for (const PictureName& p : media.pictures) {
    if (p.frames == 0) pictures.insert(p.name);
    for (int k = 1; k <= p.frames; ++k) pictures.insert(p.name + "_" + std::to_string(k));
  }
  for (const std::string& path : h.pictures.loaded) {
    std::string name = Stem(path);
    if (name.ends_with("_mask")) name.resize(name.size() - 5);
    EXPECT_TRUE(pictures.contains(name) || Shared(name)) << name << " is not on the list";
  }
  const std::set<std::string> sounds(media.sounds.begin(), media.sounds.end());
  const std::set<std::string> sharedSounds = {"com_stop.wav",          "aobj_level1_drumroll.wav",
                                              "aobj_level1_cymbal.wav", "aobj_say_good_job.wav",
                                              "aobj_say_very_good.wav", "aobj_say_excellent.wav",
                                              "aobj_say_u_did_great.wav", "aobj_say_fantastic.wav"};
  for (const std::string& path : h.audio.WavsPlayed()) {
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_TRUE(sounds.contains(name) || sharedSounds.contains(name) || Shared(name)) << name << " is not on the list";
  }
  std::set<std::string> pieces;
  for (const std::string& line : h.audio.log) {
    if (line.rfind("midi open ", 0) == 0) pieces.insert(std::filesystem::path(line.substr(10, line.rfind(' ') - 10)).filename().string());
  }
  EXPECT_EQ(pieces, media.music.empty() ? std::set<std::string>{} : std::set<std::string>{media.music});
  EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{});
  EXPECT_FALSE(run.Turns().empty()) << "the activity was played";
}

INSTANTIATE_TEST_SUITE_P(Segments, MediaList, ::testing::Range(1, kSegmentCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Segment" + std::to_string(info.param); });

}  // namespace
}  // namespace pv::test
