// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting the teacher's recordings of the spoken sentences in their place in the data folder
// and taking them away: for one student ("<student>.voice/") or for every student
// ("voice/"), each under its sentence's file name. The delivered voice is never touched.

#include <string>

#include "platform/files.h"
#include "timing_sound/voice_recordings.h"

namespace pv {

// Writes the recording (a WAV file's bytes) for the source, the student's or everyone's:
// a working copy first, which then takes the recording's place, so that a failure leaves the
// recording that was there. Makes the folder when it is missing; a link or a file at the
// folder's name is left alone and the write fails.
FileStatus StoreRecording(Files& files, const std::string& dataFolder, const std::string& student,
                          VoiceSource source, const std::string& sentenceFile, const std::string& wav);

// Takes the source's recording of the sentence away; the next voice in line speaks it then.
FileStatus RemoveRecording(Files& files, const std::string& dataFolder, const std::string& student,
                           VoiceSource source, const std::string& sentenceFile);

// A student's own recordings go with the student: removed with it (a link at the folder's
// name is removed, never what it leads to), and copied to a student added from it.
void RemoveStudentRecordings(Files& files, const std::string& dataFolder, const std::string& student);
void CopyStudentRecordings(Files& files, const std::string& dataFolder, const std::string& from,
                           const std::string& to);

}  // namespace pv
