// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student's statistics files: a text report (NAME.sta) and a comma-separated table
// (NAME.csv), one record per activity, newest first. The working copies NAME.tmp (the previous
// report) and NAME.tcv (the previous table's rows) are left beside them.
//
// Every file is written beside its old version and renamed over it once it is complete on
// the disk, so a failure or a power cut at any moment leaves either the old or the new file,
// never a half-written one; the report is put in place before the table, and the marker
// NAME.writing is on the disk while they are put in place. A record that
// could not be written is logged and kept in RunState::StatisticsFailure
// for the teacher, sorted by what the files hold afterwards.

#include <string>

#include "state/context.h"

namespace pv {

// Adds the running activity's record to the current student's files, dated by the platform's
// clock. Nothing is written for the student "teacher" (exactly) or when neither switch was
// pressed.
void WriteActivityStatistics(Context& cx);

// The marker of a write that is putting the new report and table in place.
inline constexpr const char* kUnfinishedWriteExtension = ".writing";

// After a write that stopped between putting the report and the table in place (its marker
// or the table's working copy is still there), the table lacks the report's newest records:
// they are put back into it. Any other table, a missing or a shorter one included, is left
// as the teacher left it. The working copies left behind are removed. Done for every student
// at start-up; every write does it too.
void BringTableUpToReport(Context& cx, const std::string& student);

// The teacher's message about the records of a run that were not saved as they should be;
// empty when there are none.
std::string UnsavedRecordsMessage(const UnsavedRecords& unsaved);

}  // namespace pv
