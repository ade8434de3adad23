// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/voice_page.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "frontend/window_support.h"
#include "platform/desktop/microphone.h"
#include "state/context.h"
#include "timing_sound/sound.h"

namespace pv {

namespace {

QString HeardText(const VoiceRow& row) {
  switch (row.heard) {
    case VoiceSource::Student: return VoicePage::tr("This student hears the recording for this student.");
    case VoiceSource::Everyone: return VoicePage::tr("This student hears the recording for every student.");
    case VoiceSource::Delivered: break;
  }
  if (row.unreadable) {
    return VoicePage::tr("This student hears the delivered voice: a recording is there but cannot be played (%1).")
        .arg(Text(row.unreadable->reason));
  }
  return VoicePage::tr("This student hears the delivered voice.");
}

// The list shows after each sentence whose voice says it.
QString RowText(const VoiceRow& row) {
  const QString sentence = Text(row.text);
  switch (row.heard) {
    case VoiceSource::Student: return VoicePage::tr("%1 (recorded for this student)").arg(sentence);
    case VoiceSource::Everyone: return VoicePage::tr("%1 (recorded for every student)").arg(sentence);
    case VoiceSource::Delivered: break;
  }
  return row.unreadable ? VoicePage::tr("%1 (recording cannot be played)").arg(sentence) : sentence;
}

// Why a recording is refused: of a file, named; of the microphone, when `file` is empty.
QString RefusalText(const PreparedRecording& recording, const QString& file) {
  const bool heard = file.isEmpty();
  switch (recording.refusal) {
    case RecordingRefusal::Unreadable:
      return VoicePage::tr("%1 cannot be used: it is not a sound file that can be read (%2). Nothing was replaced.")
          .arg(file, Text(recording.detail));
    case RecordingRefusal::NoReader:
      return VoicePage::tr("%1 cannot be used: sound files cannot be read on this computer (%2). Nothing was replaced.")
          .arg(file, Text(recording.detail));
    case RecordingRefusal::TooLong:
      return VoicePage::tr("%1 lasts %2 seconds; a sentence may last 15 seconds at most. Nothing was replaced.")
          .arg(file)
          .arg(recording.seconds, 0, 'f', 1);
    case RecordingRefusal::TooShort:
      return heard ? VoicePage::tr("The recording is too short to be a sentence. Nothing was replaced.")
                   : VoicePage::tr("%1 is too short to be a sentence. Nothing was replaced.").arg(file);
    case RecordingRefusal::Silent:
      return heard ? VoicePage::tr("Nothing was heard in the recording: is the microphone on? Nothing was replaced.")
                   : VoicePage::tr("Nothing was heard in %1. Nothing was replaced.").arg(file);
    case RecordingRefusal::None: break;
  }
  return {};
}

}  // namespace

VoicePage::VoicePage(Context& cx, QWidget* parent)
    : QObject(parent), cx_(cx), microphone_(std::make_unique<Microphone>(kLongestRecordingSeconds)) {
  panel_ = new QGroupBox(tr("Voice"), parent);
  panel_->setObjectName("FrameVoice");
  panel_->setVisible(false);
  panel_->setMinimumWidth(560);
  auto* layout = new QVBoxLayout(panel_);
  auto* intro = Note(tr("The program speaks its sentences in the delivered English voice until a teacher records them. "
                        "A recording for this student is heard before a recording for every student."),
                     panel_);
  intro->setObjectName("LabVoiceIntro");
  layout->addWidget(intro);

  auto* listLabel = new QLabel(tr("Sentences the program speaks:"), panel_);
  list_ = new QListWidget(panel_);
  list_->setObjectName("ListSentences");
  list_->setAccessibleName(tr("Sentences the program speaks"));
  list_->setMinimumHeight(200);
  listLabel->setBuddy(list_);
  layout->addWidget(listLabel);
  layout->addWidget(list_, 1);

  heard_ = Note({}, panel_);
  heard_->setObjectName("LabVoiceHeard");
  layout->addWidget(heard_);

  auto* scope = new QGroupBox(tr("A new recording is"), panel_);
  auto* scopeLayout = new QHBoxLayout(scope);
  forStudent_ = new QRadioButton(tr("For this student only"), scope);
  forStudent_->setObjectName("OptVoiceStudent");
  forEveryone_ = new QRadioButton(tr("For every student"), scope);
  forEveryone_->setObjectName("OptVoiceEveryone");
  forStudent_->setChecked(true);
  scopeLayout->addWidget(forStudent_);
  scopeLayout->addWidget(forEveryone_);
  scopeLayout->addStretch(1);
  layout->addWidget(scope);

  auto* buttons = new QHBoxLayout;
  play_ = new QPushButton(tr("Play"), panel_);
  play_->setObjectName("CmdVoicePlay");
  record_ = new QPushButton(tr("Record"), panel_);
  record_->setObjectName("CmdVoiceRecord");
  file_ = new QPushButton(tr("Use a file…"), panel_);
  file_->setObjectName("CmdVoiceFile");
  delivered_ = new QPushButton(tr("Back to the delivered voice"), panel_);
  delivered_->setObjectName("CmdVoiceDelivered");
  for (QPushButton* b : {play_, record_, file_, delivered_}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  auto* meterRow = new QHBoxLayout;
  auto* meterLabel = new QLabel(tr("Microphone:"), panel_);
  level_ = new QProgressBar(panel_);
  level_->setObjectName("BarVoiceLevel");
  level_->setAccessibleName(tr("Microphone level"));
  level_->setRange(0, 100);
  level_->setValue(0);
  level_->setTextVisible(false);
  meterLabel->setBuddy(level_);
  meterRow->addWidget(meterLabel);
  meterRow->addWidget(level_, 1);
  layout->addLayout(meterRow);

  status_ = Note(tr("Record speaks into the microphone: Space or Stop ends it, after 15 seconds at most."), panel_);
  status_->setObjectName("LabVoiceStatus");
  layout->addWidget(status_);

  done_ = new QPushButton(tr("Done"), panel_);
  done_->setObjectName("CmdVoiceDone");
  layout->addWidget(done_, 0, Qt::AlignRight);

  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowChosen(); });
  connect(play_, &QPushButton::clicked, this, [this] { Play(); });
  connect(record_, &QPushButton::clicked, this, [this] { ToggleRecording(); });
  connect(file_, &QPushButton::clicked, this, [this] { ChooseFile(); });
  connect(delivered_, &QPushButton::clicked, this, [this] { BackToDelivered(); });
  connect(forStudent_, &QRadioButton::toggled, this, [this] { ShowChosen(); });
  meter_.setInterval(50);
  connect(&meter_, &QTimer::timeout, this, [this] { ShowLevel(); });
  // Space starts and ends a recording from the list and the Record button, and ends one
  // wherever the keyboard is on the page.
  for (QWidget* w : panel_->findChildren<QWidget*>()) w->installEventFilter(this);
  panel_->installEventFilter(this);
}

VoicePage::~VoicePage() = default;

QWidget* VoicePage::Panel() const { return panel_; }

void VoicePage::Refresh() {
  // The recordings are looked at when the page is shown, not at every change elsewhere.
  if (!panel_->isVisible()) return;
  const int chosen = std::max(0, list_->currentRow());
  rows_ = VoiceRows(cx_);
  if (list_->count() != static_cast<int>(rows_.size())) {
    list_->clear();
    for (const VoiceRow& row : rows_) list_->addItem(RowText(row));
  } else {
    for (std::size_t i = 0; i < rows_.size(); ++i) list_->item(static_cast<int>(i))->setText(RowText(rows_[i]));
  }
  if (list_->currentRow() < 0 && !rows_.empty()) list_->setCurrentRow(std::min(chosen, list_->count() - 1));
  ShowChosen();
}

const VoiceRow* VoicePage::Chosen() const {
  const int row = list_->currentRow();
  return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

VoiceSource VoicePage::Scope() const { return forEveryone_->isChecked() ? VoiceSource::Everyone : VoiceSource::Student; }

void VoicePage::ShowChosen() {
  const VoiceRow* row = Chosen();
  const QString heard = row ? HeardText(*row) : QString();
  heard_->setText(heard);
  heard_->setAccessibleName(heard);
  const bool hearing = microphone_->Hearing();
  for (QPushButton* b : {play_, file_}) b->setEnabled(row && !hearing);
  const bool recorded = row && (Scope() == VoiceSource::Student ? row->ownRecording : row->everyonesRecording);
  delivered_->setEnabled(recorded && !hearing);
  record_->setEnabled(row != nullptr);
  list_->setEnabled(!hearing);
}

void VoicePage::Say(const QString& text) {
  status_->setText(text);
  status_->setAccessibleName(text);
}

void VoicePage::Play() {
  const VoiceRow* row = Chosen();
  if (!row) return;
  // What the page plays is heard by the teacher, not told at the end of a run.
  std::vector<UnreadableRecording> kept = cx_.run.VoiceTrouble;
  PlaySoundAsync(cx_, cx_.InMediaFolder(row->file), "DONT_LOOP");
  cx_.run.VoiceTrouble = std::move(kept);
}

void VoicePage::ToggleRecording() {
  if (microphone_->Hearing()) {
    StopRecording();
  } else {
    StartRecording();
  }
}

void VoicePage::StartRecording() {
  if (!Chosen()) return;
  std::string error;
  if (!microphone_->Start(error)) {
    Say(tr("No microphone could be opened (%1). A recording made elsewhere can be used with \"Use a file…\".")
            .arg(Text(error)));
    file_->setFocus(Qt::OtherFocusReason);
    return;
  }
  record_->setText(tr("Stop"));
  record_->setAccessibleName(tr("Stop recording"));
  Say(tr("Recording: speak the sentence now. Space or Stop ends the recording."));
  meter_.start();
  ShowChosen();
}

void VoicePage::StopRecording() {
  meter_.stop();
  const Sound heard = microphone_->Stop();
  record_->setText(tr("Record"));
  record_->setAccessibleName(tr("Record"));
  level_->setValue(0);
  Use(PrepareRecording(heard), {});
  record_->setFocus(Qt::OtherFocusReason);
}

void VoicePage::ShowLevel() {
  level_->setValue(static_cast<int>(microphone_->Level() * 100));
  if (microphone_->Full()) {
    StopRecording();
    return;
  }
  Say(tr("Recording: speak the sentence now. Space or Stop ends the recording. %1 of 15 seconds.")
          .arg(microphone_->SecondsHeard(), 0, 'f', 0));
}

void VoicePage::ChooseFile() {
  const QString path = QFileDialog::getOpenFileName(panel_, tr("Use a file for the sentence"), QDir::homePath(),
                                                    tr("Sound files (*.wav *.flac *.ogg *.oga *.opus *.mp3);;All files (*)"));
  if (!path.isEmpty()) UseFile(path);
}

void VoicePage::UseFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Say(tr("%1 cannot be opened (%2). Nothing was replaced.").arg(name, file.errorString()));
    return;
  }
  if (file.size() > static_cast<qint64>(kLargestChosenSoundFile)) {
    Say(tr("%1 is too large for a sentence of 15 seconds at most. Nothing was replaced.").arg(name));
    return;
  }
  const QByteArray bytes = file.read(static_cast<qint64>(kLargestChosenSoundFile) + 1);
  Use(PrepareRecordingFile(bytes.toStdString(), reader_ ? *reader_ : SoundFiles()), name);
}

void VoicePage::Use(const PreparedRecording& recording, const QString& file) {
  const VoiceRow* row = Chosen();
  if (!row) return;
  if (recording.refusal != RecordingRefusal::None) {
    Say(RefusalText(recording, file));
    Refresh();
    return;
  }
  const FileStatus stored = UseRecording(cx_, row->file, Scope(), recording);
  if (!stored.Ok()) {
    Say(tr("The recording could not be saved (%1). Nothing was replaced.").arg(Text(stored.error)));
  } else {
    Say(Scope() == VoiceSource::Student ? tr("Recorded for this student. Play lets you hear it.")
                                        : tr("Recorded for every student. Play lets you hear it."));
  }
  Refresh();
}

void VoicePage::BackToDelivered() {
  const VoiceRow* row = Chosen();
  if (!row) return;
  const FileStatus removed = BackToDeliveredVoice(cx_, row->file, Scope());
  if (!removed.Ok()) {
    Say(tr("The recording could not be taken away (%1).").arg(Text(removed.error)));
  } else {
    Say(Scope() == VoiceSource::Student ? tr("The recording for this student is taken away.")
                                        : tr("The recording for every student is taken away."));
  }
  Refresh();
}

bool VoicePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_ && event->type() == QEvent::Show) Refresh();
  if (watched == panel_ && event->type() == QEvent::Hide && microphone_->Hearing()) StopRecording();
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space) {
    return QObject::eventFilter(watched, event);
  }
  if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) return true;
  if (microphone_->Hearing() || watched == list_ || watched == record_) {
    ToggleRecording();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace pv
