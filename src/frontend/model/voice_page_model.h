// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of the options window's "Voice" page: every sentence the program speaks, which
// voice says it to the logged-on student now, and putting a recording in place for the
// student or for every student, or taking it away again.

#include <optional>
#include <string>
#include <vector>

#include "base/file_operations.h"
#include "frontend/model/recording_preparation.h"
#include "timing_sound/voice_recordings.h"

namespace pv {

struct Context;

struct VoiceRow {
  std::string file;  // the sentence's sound file's name
  std::string text;  // as the delivered voice says it
  VoiceSource heard = VoiceSource::Delivered;  // by the logged-on student, now
  bool ownRecording = false;        // something stands at the student's recording
  bool everyonesRecording = false;  // and at everyone's
  // The nearest recording, when it cannot be played: the delivered voice is heard instead.
  std::optional<UnreadableRecording> unreadable;
};

// The sentences in the order of the table they are spoken from.
std::vector<VoiceRow> VoiceRows(const Context& cx);

// Puts a prepared recording (not refused) in place of the source's, the student's own or
// everyone's.
FileStatus UseRecording(const Context& cx, const std::string& sentenceFile, VoiceSource source,
                        const PreparedRecording& recording);
// Takes the source's recording away.
FileStatus BackToDeliveredVoice(const Context& cx, const std::string& sentenceFile, VoiceSource source);

}  // namespace pv
