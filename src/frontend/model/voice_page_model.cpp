// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/voice_page_model.h"

#include "base/translation.h"
#include "frontend/model/voice_store.h"
#include "state/context.h"
#include "students/students.h"
#include "timing_sound/spoken_sentences.h"

namespace pv {

std::vector<VoiceRow> VoiceRows(const Context& cx) {
  std::vector<VoiceRow> rows;
  for (const SpokenSentence& sentence : SpokenSentences()) {
    VoiceRow row;
    row.file = sentence.file;
    row.text = sentence.text;
    const SpokenVoice voice = FindVoice(*cx.platform.files, cx.DataFolder, cx.CurrentStudent, row.file);
    row.heard = voice.source;
    row.unreadable = voice.unreadable;
    row.ownRecording = SomethingStandsAt(cx, RecordingPath(cx.DataFolder, cx.CurrentStudent, VoiceSource::Student, row.file));
    row.everyonesRecording = SomethingStandsAt(cx, RecordingPath(cx.DataFolder, cx.CurrentStudent, VoiceSource::Everyone, row.file));
    rows.push_back(std::move(row));
  }
  return rows;
}

FileStatus UseRecording(const Context& cx, const std::string& sentenceFile, VoiceSource source,
                        const PreparedRecording& recording) {
  if (recording.refusal != RecordingRefusal::None || recording.wav.empty()) return {Translate("Voice", "The recording was refused")};
  return StoreRecording(*cx.platform.files, cx.DataFolder, cx.CurrentStudent, source, sentenceFile, recording.wav);
}

FileStatus BackToDeliveredVoice(const Context& cx, const std::string& sentenceFile, VoiceSource source) {
  return RemoveRecording(*cx.platform.files, cx.DataFolder, cx.CurrentStudent, source, sentenceFile);
}

}  // namespace pv
