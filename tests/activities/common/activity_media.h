// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures and sounds of the activities, from each activity's own list, at the sizes the
// build rendered the program's pictures at, for the fakes of a Harness; and those of the
// routines every activity shares.

#include <string>
#include <vector>

#include "activities/segment_table.h"
#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

// The scan pointer, the level-1 reward's drum roll and cymbal, the spoken rewards and the
// stop sound.
inline void ProvideSharedMedia(Harness& h) {
  ProvideBuiltPictures(h, {{"aobj_scan_arrow_down"}, {"aobj_scan_arrow_right"}});
  ProvideSounds(h, {"com_stop.wav", "aobj_level1_drumroll.wav", "aobj_level1_cymbal.wav", "aobj_say_good_job.wav",
                    "aobj_say_very_good.wav", "aobj_say_excellent.wav", "aobj_say_u_did_great.wav",
                    "aobj_say_fantastic.wav"});
}

// What the activities of segments first .. last list, and the shared media.
inline void ProvideSegmentsMedia(Harness& h, int first, int last) {
  ProvideSharedMedia(h);
  for (int segment = first; segment <= last; ++segment) {
    const ActivityMedia& media = SegmentMedia(segment);
    std::vector<BuiltPicture> pictures;
    for (const PictureName& p : media.pictures) pictures.push_back({p.name, p.frames});
    ProvideBuiltPictures(h, pictures);
    for (const std::string& sound : media.sounds) h.Touch(sound);
  }
}

inline void ProvideLesson1And2Media(Harness& h) { ProvideSegmentsMedia(h, 1, 5); }
inline void ProvideLesson3And4Media(Harness& h) { ProvideSegmentsMedia(h, 6, 12); }
inline void ProvideLesson5To7Media(Harness& h) { ProvideSegmentsMedia(h, 13, 21); }
inline void ProvideEveryActivityMedia(Harness& h) { ProvideSegmentsMedia(h, 1, kSegmentCount); }

// The things the Sounds activity plays, in the order of its description.
inline const std::vector<std::string>& SoundItems() {
  static const std::vector<std::string> items{"aobj_sounds_phone", "aobj_music_guitar", "aobj_music_drums",
                                              "aobj_music_piano",  "aobj_music_trumpet", "aobj_sounds_horse",
                                              "aobj_sounds_cat"};
  return items;
}

}  // namespace pv::test
