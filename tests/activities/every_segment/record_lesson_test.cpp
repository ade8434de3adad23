// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window places every record in the lesson of the activity that wrote it: each
// segment, played with a press of each switch, records a title it knows, in both stages.

#include <gtest/gtest.h>

#include <algorithm>

#include "../common/activity_media.h"
#include "activities/segment_table.h"
#include "frontend/model/activity_lessons.h"
#include "frontend/model/segment_selection.h"

namespace pv::test {
namespace {

TEST(RecordLesson, EverySegmentsTitleNamesItsSegmentLessonAndStage) {
  for (int segment = 2; segment <= kSegmentCount; ++segment) {
    for (const int stage : {1, 2}) {
      Harness h;
      ActivityRunner run(h);
      ProvideEveryActivityMedia(h);
      h.cx.selection.Lesson4Stage = stage;
      run.Step().Select();
      run.Run(SegmentTable()[segment - 1].Run);
      const StatisticsRecord record = ReadNewestRecord(h, "student");
      const ActivityKind kind = KindOfActivity(record.title);
      EXPECT_EQ(kind.segment, segment) << '"' << record.title << '"';
      const LessonGroup& group = *std::find_if(LessonGroups().begin(), LessonGroups().end(), [&](const LessonGroup& g) {
        return segment >= g.firstSegment && segment <= g.lastSegment;
      });
      EXPECT_EQ(kind.lesson, group.lesson) << record.title;
      EXPECT_EQ(kind.stage, group.lesson == 4 ? stage : 0) << record.title;
    }
  }
}

}  // namespace
}  // namespace pv::test
