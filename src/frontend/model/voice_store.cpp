// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/voice_store.h"

#include "base/path_names.h"
#include "base/translation.h"
#include "timing_sound/spoken_sentences.h"

namespace pv {

namespace {

// The folder of the source's recordings, made when it is missing.
FileStatus EnsureFolder(Files& files, const std::string& folder) {
  const FileKind kind = files.Kind(folder, Links::NotFollowed);
  if (kind == FileKind::Folder) return {};
  if (kind != FileKind::Missing) return {Fill(Translate("Voice", "%1 is not a folder and is left alone"), {folder})};
  const FileStatus made = files.MakeFolder(folder);
  if (made.Ok()) return {};
  return {Fill(Translate("Voice", "Cannot make the folder %1: %2"), {folder, made.reason.empty() ? made.error : made.reason})};
}

std::string WorkingCopyOf(const std::string& path) { return path + ".new"; }

}  // namespace

FileStatus StoreRecording(Files& files, const std::string& dataFolder, const std::string& student,
                          VoiceSource source, const std::string& sentenceFile, const std::string& wav) {
  const std::optional<std::string> folder = VoiceFolder(dataFolder, student, source);
  if (!folder) return {Translate("Voice", "The recording has no place in the data folder")};
  if (FileStatus made = EnsureFolder(files, *folder); !made.Ok()) return made;
  const std::string path = JoinPath(*folder, sentenceFile);
  const std::string working = WorkingCopyOf(path);
  FileStatus status = files.WriteDurably(working, wav);
  if (status.Ok()) status = files.Replace(working, path);
  if (!status.Ok()) files.Remove(working);
  return status;
}

FileStatus RemoveRecording(Files& files, const std::string& dataFolder, const std::string& student,
                           VoiceSource source, const std::string& sentenceFile) {
  const std::optional<std::string> path = RecordingPath(dataFolder, student, source, sentenceFile);
  if (!path) return {};
  return files.Remove(*path);
}

void RemoveStudentRecordings(Files& files, const std::string& dataFolder, const std::string& student) {
  const std::optional<std::string> folder = VoiceFolder(dataFolder, student, VoiceSource::Student);
  if (folder) files.RemoveAll(*folder);
}

void CopyStudentRecordings(Files& files, const std::string& dataFolder, const std::string& from,
                           const std::string& to) {
  // Only from a real folder, only the sentences' recordings, each a regular file of a
  // recording's size at most.
  const std::optional<std::string> folder = VoiceFolder(dataFolder, from, VoiceSource::Student);
  if (!folder || files.Kind(*folder, Links::NotFollowed) != FileKind::Folder) return;
  for (const SpokenSentence& sentence : SpokenSentences()) {
    const std::string file(sentence.file);
    const std::optional<std::string> path = RecordingPath(dataFolder, from, VoiceSource::Student, file);
    bool exists = false;
    std::string bytes;
    if (path && files.Read(*path, kLargestRecording, exists, bytes).Ok() && exists) {
      StoreRecording(files, dataFolder, to, VoiceSource::Student, file, bytes);
    }
  }
}

}  // namespace pv
