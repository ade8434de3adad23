// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timing_sound/voice_recordings.h"

#include "base/path_names.h"
#include "base/translation.h"
#include "state/student_file_path.h"
#include "timing_sound/wav_length.h"

namespace pv {

namespace {

enum class FolderState { Missing, Folder, NotAFolder };

// A recordings folder that is a link is not followed: in a shared data folder it could lead
// anywhere.
FolderState StateOf(Files& files, const std::string& folder) {
  const FileKind kind = files.Kind(folder, Links::NotFollowed);
  if (!StandsThere(kind)) return FolderState::Missing;
  return kind == FileKind::Folder ? FolderState::Folder : FolderState::NotAFolder;
}

// The recording of one source: none when there is none, else what was found.
std::optional<SpokenVoice> Recording(Files& files, const std::string& dataFolder, const std::string& student,
                                     VoiceSource source, const std::string& sentenceFile) {
  const std::optional<std::string> folder = VoiceFolder(dataFolder, student, source);
  if (!folder) return std::nullopt;
  const FolderState state = StateOf(files, *folder);
  if (state == FolderState::Missing) return std::nullopt;
  const std::string path = JoinPath(*folder, sentenceFile);
  SpokenVoice voice;
  if (state == FolderState::NotAFolder) {
    voice.unreadable = UnreadableRecording{path, Fill(Translate("Voice", "%1 is not a folder and is left alone"), {*folder})};
    return voice;
  }
  bool exists = false;
  std::string bytes;
  const FileStatus read = files.Read(path, kLargestRecording, exists, bytes);
  if (read.Ok() && !exists) return std::nullopt;
  if (!read.Ok()) {
    voice.unreadable = UnreadableRecording{path, read.error};
  } else if (WavBytesSeconds(bytes) <= 0) {
    voice.unreadable = UnreadableRecording{path, Fill(Translate("Voice", "%1 is not a WAV file that holds sound"), {path})};
  } else {
    voice.source = source;
    voice.recording = path;
    voice.bytes = std::move(bytes);
  }
  return voice;
}

}  // namespace

std::optional<std::string> VoiceFolder(const std::string& dataFolder, const std::string& student, VoiceSource source) {
  switch (source) {
    case VoiceSource::Student: return StudentFilePath(dataFolder, student, kStudentVoiceExtension);
    case VoiceSource::Everyone:
      return dataFolder.empty() ? std::string(kEveryonesVoiceFolder) : JoinPath(dataFolder, kEveryonesVoiceFolder);
    case VoiceSource::Delivered: break;
  }
  return std::nullopt;
}

std::optional<std::string> RecordingPath(const std::string& dataFolder, const std::string& student, VoiceSource source,
                                         const std::string& sentenceFile) {
  const std::optional<std::string> folder = VoiceFolder(dataFolder, student, source);
  if (!folder) return std::nullopt;
  return JoinPath(*folder, sentenceFile);
}

SpokenVoice FindVoice(Files& files, const std::string& dataFolder, const std::string& student,
                      const std::string& sentenceFile) {
  for (VoiceSource source : {VoiceSource::Student, VoiceSource::Everyone}) {
    if (std::optional<SpokenVoice> found = Recording(files, dataFolder, student, source, sentenceFile)) return *found;
  }
  return {};
}

}  // namespace pv
