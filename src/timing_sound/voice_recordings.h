// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's own recordings of the spoken sentences, kept in the data folder under the
// sentence's file name: in "voice/" for every student, in "<student>.voice/" for one. The
// delivered voice in the media folder is never changed; a sentence without a recording is
// spoken by it.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "state/run_state.h"

namespace pv {

// Who a sentence is spoken for, from the nearest to the furthest.
enum class VoiceSource {
  Student,    // this student's own recording
  Everyone,   // the recording for every student
  Delivered,  // the voice the program comes with
};

inline constexpr const char* kEveryonesVoiceFolder = "voice";
inline constexpr const char* kStudentVoiceExtension = ".voice";
// A recording lasts 15 seconds at most, 1.3 MB as the program writes it: a larger file at
// the name is none of its recordings.
inline constexpr std::size_t kLargestRecording = 4 * 1024 * 1024;

// The folder of a source's recordings; none for the delivered voice and for a student whose
// name cannot be a file name.
std::optional<std::string> VoiceFolder(const std::string& dataFolder, const std::string& student, VoiceSource source);
// Where a source's recording of a sentence is, or would be.
std::optional<std::string> RecordingPath(const std::string& dataFolder, const std::string& student, VoiceSource source,
                                         const std::string& sentenceFile);

// The voice that says a sentence to a student.
struct SpokenVoice {
  VoiceSource source = VoiceSource::Delivered;
  std::string recording;  // the recording's path, for a recorded voice
  std::string bytes;      // and its WAV file
  // The nearest recording, when it could not be read: the delivered voice speaks instead.
  std::optional<UnreadableRecording> unreadable;
};

// The student's own recording of the sentence if there is one, else everyone's, else the
// delivered voice. A recording that cannot be read (a link or anything but a regular file,
// in a folder that is a link, too large, no WAV file) gives way to the delivered voice.
SpokenVoice FindVoice(Files& files, const std::string& dataFolder, const std::string& student,
                      const std::string& sentenceFile);

}  // namespace pv
