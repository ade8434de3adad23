// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/model/voice_store.h"

#include <filesystem>
#include <system_error>

#include "base/translation.h"
#include "timing_sound/spoken_sentences.h"

namespace pv {

namespace {

namespace fs = std::filesystem;

// The folder of the source's recordings, made when it is missing.
FileStatus EnsureFolder(const std::string& folder) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(folder, ec);
  if (status.type() == fs::file_type::directory) return {};
  if (status.type() != fs::file_type::not_found) return {Fill(Translate("Voice", "%1 is not a folder and is left alone"), {folder})};
  if (!fs::create_directory(folder, ec) && ec) {
    return {Fill(Translate("Voice", "Cannot make the folder %1: %2"), {folder, ec.message()})};
  }
  return {};
}

std::string WorkingCopyOf(const std::string& path) { return path + ".new"; }

}  // namespace

FileStatus StoreRecording(FileOperations& files, const std::string& dataFolder, const std::string& student,
                          VoiceSource source, const std::string& sentenceFile, const std::string& wav) {
  const std::optional<std::string> folder = VoiceFolder(dataFolder, student, source);
  if (!folder) return {Translate("Voice", "The recording has no place in the data folder")};
  if (FileStatus made = EnsureFolder(*folder); !made.Ok()) return made;
  const std::string path = (fs::path(*folder) / sentenceFile).string();
  const std::string working = WorkingCopyOf(path);
  FileStatus status = files.WriteDurably(working, wav);
  if (status.Ok()) status = files.Replace(working, path);
  if (!status.Ok()) files.Remove(working);
  return status;
}

FileStatus RemoveRecording(FileOperations& files, const std::string& dataFolder, const std::string& student,
                           VoiceSource source, const std::string& sentenceFile) {
  const std::optional<std::string> path = RecordingPath(dataFolder, student, source, sentenceFile);
  if (!path) return {};
  return files.Remove(*path);
}

void RemoveStudentRecordings(const std::string& dataFolder, const std::string& student) {
  const std::optional<std::string> folder = VoiceFolder(dataFolder, student, VoiceSource::Student);
  std::error_code ec;
  // remove_all takes a link away without following it, also a link inside the folder.
  if (folder) fs::remove_all(*folder, ec);
}

void CopyStudentRecordings(FileOperations& files, const std::string& dataFolder, const std::string& from,
                           const std::string& to) {
  // Only from a real folder, only the sentences' recordings, each a regular file of a
  // recording's size at most.
  const std::optional<std::string> folder = VoiceFolder(dataFolder, from, VoiceSource::Student);
  std::error_code ec;
  if (!folder || fs::symlink_status(*folder, ec).type() != fs::file_type::directory) return;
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
