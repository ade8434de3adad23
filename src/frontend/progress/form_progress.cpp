// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/progress/form_progress.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QThreadPool>

#include <algorithm>

#include "base/translation.h"
#include "frontend/progress/progress_chart.h"
#include "frontend/progress/progress_pdf.h"
#include "frontend/progress_window_module.h"
#include "frontend/window_support.h"
#include "platform/desktop/memory_return.h"
#include "state/context.h"
#include "ui_form_progress.h"

namespace pv {

namespace {

// The body text of the window and its charts, larger than the desktop's for reading at a
// glance.
qreal ReadingPoints(const QFont& font) { return std::max<qreal>(font.pointSizeF() * 1.25, 13); }

// The widest a column of names may be; longer names are cut short with "…" and whole in
// their tooltip.
constexpr int kWidestNames = 320;

template <std::size_t N>
void Fill(QTableWidget* table, const std::array<const char*, N>& columns,
          const std::vector<std::array<std::string, N>>& rows) {
  table->setColumnCount(static_cast<int>(N));
  table->setRowCount(static_cast<int>(rows.size()));
  QStringList headings;
  for (const char* column : columns) headings << Text(Translate("ProgressReport", column));
  table->setHorizontalHeaderLabels(headings);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < N; ++c) {
      auto* item = new QTableWidgetItem(Text(rows[r][c]));
      if (c > 0) item->setTextAlignment(Qt::AlignCenter);
      if (c == 0) item->setToolTip(item->text());
      table->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  table->verticalHeader()->setVisible(false);
  table->setTextElideMode(Qt::ElideRight);
  QHeaderView* header = table->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(0, QHeaderView::Interactive);
  table->resizeColumnToContents(0);
  header->resizeSection(0, std::min(header->sectionSize(0), kWidestNames));
  header->setStretchLastSection(true);
}

QDate DateOf(const LocalDateTime& t) { return QDate(t.year, t.month, t.day); }
LocalDateTime DayOf(const QDate& d) { return {d.year(), d.month(), d.day(), 0, 0}; }

}  // namespace

FormProgress::FormProgress(Context& cx, ProgressReport report, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FormProgress>()), cx_(cx) {
  Prepare();
  ShowReport(std::move(report));
}

FormProgress::FormProgress(Context& cx, const std::string& student, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FormProgress>()), cx_(cx) {
  report_.student = student;
  Prepare();
  reading_ = true;
  ui_->LabProgressPeriod->setText(tr("Reading the table of %1…").arg(Text(student)));
  ui_->BarProgressReading->setVisible(true);
  ui_->BarProgressReading->setAccessibleName(tr("Reading the table"));
  // The window may close before the reading ends: the result then finds no window.
  QPointer<FormProgress> window(this);
  const std::string folder = cx.DataFolder;
  // The files service reads on any thread.
  Files* files = cx.platform.files;
  QThreadPool::globalInstance()->start([window, files, folder, student] {
    auto report = std::make_shared<ProgressReport>(ReadProgressReport(*files, folder, student));
    // The reading's working memory (the files' bytes, the press log's lines) is given back
    // to the system: the allocator would otherwise keep it for this thread, and the program
    // would stay at its largest for as long as it runs.
    GiveBackFreedMemory();
    QMetaObject::invokeMethod(QCoreApplication::instance(), [window, report] {
      if (window) window->ShowReport(std::move(*report));
    }, Qt::QueuedConnection);
  });
}

void FormProgress::done(int result) {
  SaveAuthor();  // typed and the window closed at once
  QDialog::done(result);
}

FormProgress::~FormProgress() {
  // The children outlive this part of the window: an edit that loses the focus as it goes must
  // not call back into it.
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

void FormProgress::Prepare() {
  ui_->setupUi(this);
  QFont reading = font();
  reading.setPointSizeF(ReadingPoints(reading));
  setFont(reading);
  QFont heading = reading;
  heading.setPointSizeF(reading.pointSizeF() * 1.4);
  heading.setBold(true);
  ui_->LabProgressHeading->setFont(heading);
  ShowHeading();
  ui_->LabProgressNote->setVisible(false);
  ui_->LabProgressNote->setStyleSheet("color: #000000; background-color: #FFF3C4; padding: 4px;");
  ui_->BarProgressReading->setVisible(false);
  ShowChoices(false);
  for (QPushButton* b : {ui_->CmdProgressPdf, ui_->CmdProgressPicture, ui_->CmdProgressSummaryTable}) b->setEnabled(false);
  // Long words must not widen the window: the words wrap, a word wider than the chart is cut.
  ui_->LabChartSummary->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  ui_->LabProgressNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The short labels of the rows of choices keep their whole width when the window is narrow.
  for (QLabel* label : {ui_->LabProgressFrom, ui_->LabProgressTo, ui_->LabProgressChartKind, ui_->LabProgressTeacher,
                        ui_->LabProgressSchool}) {
    label->setMinimumWidth(label->sizeHint().width() + label->fontMetrics().averageCharWidth());
  }
  // Room the window has to spare goes to the charts and tables.
  ui_->layoutProgress->setStretchFactor(ui_->TabsProgress, 1);
  ui_->ChartProgress->setRenderHint(QPainter::Antialiasing);
  ui_->ChartProgress->setMinimumSize(600, 360);
  lessonGoals_ = new QLabel(ui_->TabLessons);
  lessonGoals_->setObjectName("LabLessonGoals");
  lessonGoals_->setTextFormat(Qt::PlainText);
  lessonGoals_->setWordWrap(true);
  lessonGoals_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  lessonGoals_->setVisible(false);
  ui_->layoutLessons->addWidget(lessonGoals_);

  author_ = ReadReportAuthor(*cx_.platform.files, cx_.DataFolder);
  ui_->EditProgressTeacher->setText(Text(author_.teacher));
  ui_->EditProgressSchool->setText(Text(author_.school));
  for (QLineEdit* edit : {ui_->EditProgressTeacher, ui_->EditProgressSchool}) {
    edit->setMaxLength(static_cast<int>(kLongestAuthorText));
    edit->setToolTip(tr("Printed on the reports; kept for every student"));
    connect(edit, &QLineEdit::editingFinished, this, &FormProgress::SaveAuthor);
  }

  connect(ui_->CmdProgressClose, &QPushButton::clicked, this, &QDialog::close);
  connect(ui_->CmdProgressPdf, &QPushButton::clicked, this, &FormProgress::SaveReport);
  connect(ui_->CmdProgressPicture, &QPushButton::clicked, this, &FormProgress::SaveChartPicture);
  connect(ui_->CmdProgressSummaryTable, &QPushButton::clicked, this, &FormProgress::SaveSummaryTable);
  connect(ui_->DateProgressFrom, &QDateEdit::dateChanged, this, &FormProgress::ChoicesChanged);
  connect(ui_->DateProgressTo, &QDateEdit::dateChanged, this, &FormProgress::ChoicesChanged);
  connect(ui_->CheckProgressDays, &QCheckBox::toggled, this, &FormProgress::ChoicesChanged);
  connect(ui_->CmdProgressAllDates, &QPushButton::clicked, this, [this] {
    const QSignalBlocker from(ui_->DateProgressFrom), to(ui_->DateProgressTo);
    ui_->DateProgressFrom->setDate(DateOf(report_.tableFirst));
    ui_->DateProgressTo->setDate(DateOf(report_.tableLast));
    ChoicesChanged();
  });
  connect(ui_->ComboProgressChart, &QComboBox::currentIndexChanged, this,
          [this] { ShowActivity(ui_->ListProgressActivities->currentRow()); });
  connect(ui_->ListProgressActivities, &QListWidget::currentRowChanged, this, &FormProgress::ShowActivity);
  chooseFile_ = [this](const QString& caption, const QString& offered, const QString& filter) {
    // Replacing a file is asked by the window itself, in the program's own words.
    return QFileDialog::getSaveFileName(this, caption, offered, filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };
  // As large as the smallest screen the program runs on allows.
  if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableSize() - QSize(40, 60);
    setMinimumSize(std::min(980, room.width()), std::min(700, room.height()));
  }
  PrepareForKeyboardAndScreenReaders(this);
  ui_->TableProgressSummary->setAccessibleName(tr("Summary of every activity"));
  ui_->TableProgressLessons->setAccessibleName(tr("Lessons played"));
  ui_->ListProgressActivities->setAccessibleName(tr("Activities played"));
  ui_->DateProgressFrom->setAccessibleName(tr("First day shown"));
  ui_->DateProgressTo->setAccessibleName(tr("Last day shown"));
}

// The records' tabs and the choices over them, shown once there are records.
void FormProgress::ShowChoices(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{ui_->TabsProgress, ui_->LabProgressFrom, ui_->DateProgressFrom,
                                                    ui_->LabProgressTo, ui_->DateProgressTo, ui_->CmdProgressAllDates,
                                                    ui_->CheckProgressDays, ui_->LabProgressChartKind,
                                                    ui_->ComboProgressChart}) {
    w->setVisible(shown);
  }
}

void FormProgress::ShowHeading() {
  const QString heading = Text(ProgressHeading(report_.student));
  setWindowTitle(heading);
  ui_->LabProgressHeading->setText(heading);
  ui_->LabProgressHeading->setAccessibleName(heading);
}

void FormProgress::ShowReport(ProgressReport report) {
  report_ = std::move(report);
  report_.goals = ReadGoals(cx_, report_.student);
  reading_ = false;
  ShowHeading();
  ui_->BarProgressReading->setVisible(false);
  ui_->LabProgressNote->setText(Text(report_.note));
  ui_->LabProgressNote->setAccessibleName(ui_->LabProgressNote->text());
  ui_->LabProgressNote->setVisible(!report_.note.empty());
  if (report_.HasRecords()) {
    ShowRecords();
  } else {
    ui_->LabProgressPeriod->setText(Text(NoRecordsText(report_)));
  }
  ui_->LabProgressPeriod->setAccessibleName(ui_->LabProgressPeriod->text());
}

void FormProgress::ShowRecords() {
  ShowChoices(true);
  for (QDateEdit* edit : {ui_->DateProgressFrom, ui_->DateProgressTo}) {
    const QSignalBlocker quiet(edit);
    edit->setDateRange(DateOf(report_.tableFirst), DateOf(report_.tableLast));
  }
  {
    const QSignalBlocker from(ui_->DateProgressFrom), to(ui_->DateProgressTo);
    ui_->DateProgressFrom->setDate(DateOf(report_.choices.from.value_or(report_.tableFirst)));
    ui_->DateProgressTo->setDate(DateOf(report_.choices.to.value_or(report_.tableLast)));
  }
  QListWidget* list = ui_->ListProgressActivities;
  // Wide enough for the usual entries, up to a quarter of the smallest screen; longer ones
  // are cut short with "…" and whole in their tooltip.
  list->setWordWrap(false);
  list->setTextElideMode(Qt::ElideRight);
  list->setFixedWidth(260);
  list->setFocus();
  ChoicesChanged();
}

void FormProgress::ChoicesChanged() {
  if (!report_.HasRecords()) return;
  QDate from = ui_->DateProgressFrom->date(), to = ui_->DateProgressTo->date();
  if (from > to) {
    // The date just moved takes the other along.
    const QSignalBlocker a(ui_->DateProgressFrom), b(ui_->DateProgressTo);
    if (sender() == ui_->DateProgressFrom) {
      ui_->DateProgressTo->setDate(from);
      to = from;
    } else {
      ui_->DateProgressFrom->setDate(to);
      from = to;
    }
  }
  ProgressChoices choices;
  if (from != DateOf(report_.tableFirst)) choices.from = DayOf(from);
  if (to != DateOf(report_.tableLast)) choices.to = DayOf(to);
  choices.dayPoints = ui_->CheckProgressDays->isChecked();
  const ActivityProgress* shown = CurrentActivity();
  const std::string title = shown ? shown->title : std::string();
  // The report comes summarised for every date and session.
  if (!(choices == report_.choices)) report_.Choose(choices);
  ui_->LabProgressPeriod->setText(Text(PeriodText(report_)));
  ui_->LabProgressPeriod->setAccessibleName(ui_->LabProgressPeriod->text());

  QListWidget* list = ui_->ListProgressActivities;
  int current = 0;
  {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const ActivityProgress& activity : report_.progress.activities) {
      if (activity.title == title) current = list->count();
      auto* item = new QListWidgetItem(Text(ActivityEntry(activity)), list);
      item->setToolTip(item->text());
    }
  }
  const bool any = report_.progress.sessions > 0;
  for (QPushButton* b : {ui_->CmdProgressPdf, ui_->CmdProgressPicture, ui_->CmdProgressSummaryTable}) b->setEnabled(any);
  FillTables();
  if (any) {
    list->setCurrentRow(current);
    ShowActivity(current);
  } else {
    QChart* old = ui_->ChartProgress->chart();
    ui_->ChartProgress->setChart(new QChart);
    delete old;
    ui_->LabChartSummary->clear();
  }
}

const ActivityProgress* FormProgress::CurrentActivity() const {
  const int row = ui_->ListProgressActivities->currentRow();
  if (row < 0 || row >= static_cast<int>(report_.progress.activities.size())) return nullptr;
  return &report_.progress.activities[static_cast<std::size_t>(row)];
}

ChartKind FormProgress::CurrentKind() const {
  switch (ui_->ComboProgressChart->currentIndex()) {
    case 1: return ChartKind::Switches;
    case 2: return ChartKind::Evidence;
    default: return ChartKind::Presses;
  }
}

void FormProgress::ShowActivity(int row) {
  if (row < 0 || row >= static_cast<int>(report_.progress.activities.size())) return;
  const ActivityProgress& activity = report_.progress.activities[static_cast<std::size_t>(row)];
  QChart* old = ui_->ChartProgress->chart();
  const ChartEvidence evidence = ChartEvidenceOf(report_, activity);
  ui_->ChartProgress->setChart(MakeProgressChart(activity, CurrentKind(), font().pointSizeF(), &evidence));
  delete old;
  // The words say what the chart shows; the press log's, how the goals stand too.
  std::string words = ChartSummary(activity);
  if (CurrentKind() == ChartKind::Evidence) {
    words = ActivityEvidenceText(report_, activity.title);
    if (const std::string goals = ActivityGoalsText(report_, activity.title); !goals.empty()) words += "\n" + goals;
  }
  const QString summary = Text(words);
  ui_->LabChartSummary->setText(summary);
  ui_->ChartProgress->setAccessibleName(tr("Chart of %1").arg(Text(ChartTitle(activity))));
  ui_->ChartProgress->setAccessibleDescription(summary);
}

void FormProgress::SaveAuthor() {
  const ReportAuthor typed{AuthorText(ui_->EditProgressTeacher->text().toStdString()),
                           AuthorText(ui_->EditProgressSchool->text().toStdString())};
  if (typed == author_) return;
  if (!WriteReportAuthor(*cx_.platform.files, cx_.DataFolder, typed)) {
    cx_.platform.dialogs->ShowMessage(
        tr("The teacher's name and school could not be saved in the data folder \"%1\"; they are used for "
           "this report only.")
            .arg(Text(cx_.DataFolder))
            .toStdString(),
        kProgramTitle);
  }
  author_ = typed;
}

QString FormProgress::ChosenPath(const QString& caption, const std::string& offeredName, const QString& filter,
                                 const QString& extension) {
  const QString offered = QDir(Text(cx_.DataFolder)).filePath(Text(offeredName));
  QString path = chooseFile_(caption, offered, filter);
  if (path.isEmpty()) return {};
  if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
  if (QFileInfo::exists(path) &&
      !cx_.platform.dialogs->AskOkCancel(
          tr("The file \"%1\" exists already. Do you want to replace it?").arg(QFileInfo(path).fileName()).toStdString(),
          kProgramTitle)) {
    return {};
  }
  return path;
}

void FormProgress::SaveFailed(const QString& text, const QString& path, const QString& reason) {
  cx_.platform.dialogs->ShowMessage(text.arg(QDir::toNativeSeparators(path), reason).toStdString(), kProgramTitle);
}

// Every file is written beside the file it replaces and put in its place only when complete.
void FormProgress::SaveReport() {
  SaveAuthor();
  const QString path = ChosenPath(tr("Save the progress report as PDF"), ReportFileName(report_.student),
                                  tr("PDF documents (*.pdf)"), ".pdf");
  const QString failed = tr("The report could not be saved as \"%1\" (%2).");
  if (path.isEmpty()) return;
  QSaveFile file(path);
  QString error;
  if (!file.open(QIODevice::WriteOnly)) {
    SaveFailed(failed, path, file.errorString());
  } else if (!WriteProgressPdf(report_, author_, file, error)) {
    file.cancelWriting();
    SaveFailed(failed, path, error);
  } else if (!file.commit()) {
    SaveFailed(failed, path, file.errorString());
  }
}

void FormProgress::SaveChartPicture() {
  const ActivityProgress* activity = CurrentActivity();
  if (!activity) return;
  const QString path = ChosenPath(tr("Save the chart as a picture"), ChartFileName(report_.student, *activity),
                                  tr("PNG pictures (*.png)"), ".png");
  if (path.isEmpty()) return;
  const ChartEvidence evidence = ChartEvidenceOf(report_, *activity);
  const QImage picture = ProgressChartPicture(report_.student, *activity, CurrentKind(), &evidence);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
    SaveFailed(tr("The chart could not be saved as \"%1\" (%2)."), path,
               file.errorString().isEmpty() ? tr("the picture could not be made") : file.errorString());
  }
}

void FormProgress::SaveSummaryTable() {
  const QString path = ChosenPath(tr("Save the summary as a table"), SummaryFileName(report_.student),
                                  tr("Comma-separated tables (*.csv)"), ".csv");
  if (path.isEmpty()) return;
  const std::string table = SummaryTable(report_);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(table.data(), static_cast<qint64>(table.size())) != static_cast<qint64>(table.size()) || !file.commit()) {
    SaveFailed(tr("The summary could not be saved as \"%1\" (%2)."), path, file.errorString());
  }
}

void FormProgress::FillTables() {
  Fill(ui_->TableProgressSummary, kSummaryColumns, SummaryRows(report_.progress));
  Fill(ui_->TableProgressLessons, kLessonColumns, LessonRows(report_.progress));
  const QString goals = Text(LessonGoalsText(report_));
  lessonGoals_->setText(goals);
  lessonGoals_->setAccessibleName(goals);
  lessonGoals_->setVisible(!goals.isEmpty());
}

}  // namespace pv

QDialog* pv_make_progress_window(pv::Context& cx, const std::string& student, QWidget* parent) {
  return new pv::FormProgress(cx, student, parent);
}
