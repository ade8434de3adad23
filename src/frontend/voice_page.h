// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Voice" page of the options window: every sentence the program speaks, and for the
// chosen one what the student hears now, a recording from the microphone or a sound file in
// its place, for this student or for every student, and the way back to the delivered voice.
// Recordings are stored at once; the delivered voice is never changed.

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "frontend/model/voice_page_model.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace pv {

struct Context;
class Microphone;

class VoicePage : public QObject {
  Q_OBJECT

 public:
  VoicePage(Context& cx, QWidget* parent);
  ~VoicePage() override;

  QWidget* Panel() const;
  QPushButton* DoneButton() const { return done_; }

  // The student or the page changed: show what the student hears now.
  void Refresh();

  // "Record" and "Stop", also by Space.
  void ToggleRecording();
  // "Use a file…" once the file is chosen.
  void UseFile(const QString& path);
  // The library that reads the chosen files: the program's own unless a test gives another.
  void ReadFilesWith(const SoundFileLibrary* reader) { reader_ = reader; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseFile();
  void Play();
  void BackToDelivered();
  void StartRecording();
  void StopRecording();
  void ShowLevel();
  // Stores the recording of the chosen sentence, or says why it is refused; `file` names
  // the file it came from (none: the microphone).
  void Use(const PreparedRecording& recording, const QString& file);
  void ShowChosen();
  void Say(const QString& text);
  VoiceSource Scope() const;
  const VoiceRow* Chosen() const;

  Context& cx_;
  std::vector<VoiceRow> rows_;
  QGroupBox* panel_;
  QListWidget* list_;
  QLabel* heard_;
  QRadioButton* forStudent_;
  QRadioButton* forEveryone_;
  QPushButton* play_;
  QPushButton* record_;
  QPushButton* file_;
  QPushButton* delivered_;
  QProgressBar* level_;
  QLabel* status_;
  QPushButton* done_;
  std::unique_ptr<Microphone> microphone_;
  QTimer meter_;
  const SoundFileLibrary* reader_ = nullptr;
};

}  // namespace pv
