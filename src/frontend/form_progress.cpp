// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/form_progress.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSaveFile>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

#include "frontend/progress_chart.h"
#include "frontend/progress_pdf.h"
#include "frontend/window_support.h"
#include "state/context.h"
#include "ui_form_progress.h"

namespace pv {

namespace {

// The body text of the window and its charts, larger than the desktop's for reading at a
// glance.
qreal ReadingPoints(const QFont& font) { return std::max<qreal>(font.pointSizeF() * 1.25, 13); }

template <std::size_t N>
void Fill(QTableWidget* table, const std::array<const char*, N>& columns,
          const std::vector<std::array<std::string, N>>& rows) {
  table->setColumnCount(static_cast<int>(N));
  table->setRowCount(static_cast<int>(rows.size()));
  QStringList headings;
  for (const char* column : columns) headings << column;
  table->setHorizontalHeaderLabels(headings);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < N; ++c) {
      auto* item = new QTableWidgetItem(Text(rows[r][c]));
      if (c > 0) item->setTextAlignment(Qt::AlignCenter);
      table->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
}

}  // namespace

FormProgress::FormProgress(Context& cx, ProgressReport report, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::FormProgress>()), cx_(cx), report_(std::move(report)) {
  ui_->setupUi(this);
  QFont reading = font();
  reading.setPointSizeF(ReadingPoints(reading));
  setFont(reading);
  QFont heading = reading;
  heading.setPointSizeF(reading.pointSizeF() * 1.4);
  heading.setBold(true);
  ui_->LabProgressHeading->setFont(heading);
  setWindowTitle(Text(ProgressHeading(report_.student)));
  ui_->LabProgressHeading->setText(Text(ProgressHeading(report_.student)));
  ui_->LabProgressNote->setText(Text(report_.note));
  ui_->LabProgressNote->setVisible(!report_.note.empty());
  ui_->LabProgressNote->setStyleSheet("color: #000000; background-color: #FFF3C4; padding: 4px;");
  ui_->ChartProgress->setRenderHint(QPainter::Antialiasing);
  ui_->ChartProgress->setMinimumSize(600, 420);
  connect(ui_->CmdProgressClose, &QPushButton::clicked, this, &QDialog::close);
  connect(ui_->CmdProgressPdf, &QPushButton::clicked, this, &FormProgress::SaveReport);
  connect(ui_->CmdProgressPicture, &QPushButton::clicked, this, &FormProgress::SaveChartPicture);
  chooseFile_ = [this](const QString& caption, const QString& offered, const QString& filter) {
    // Replacing a file is asked by the window itself, in the program's own words.
    return QFileDialog::getSaveFileName(this, caption, offered, filter, nullptr, QFileDialog::DontConfirmOverwrite);
  };
  if (report_.HasRecords()) {
    ShowRecords();
  } else {
    ui_->LabProgressPeriod->setText(Text(NoRecordsText(report_.student)));
    ui_->TabsProgress->setVisible(false);
    ui_->CmdProgressPdf->setEnabled(false);
    ui_->CmdProgressPicture->setEnabled(false);
  }
  // As large as the smallest screen the program runs on allows.
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableSize() - QSize(40, 60);
    setMinimumSize(std::min(980, room.width()), std::min(700, room.height()));
  }
  PrepareForKeyboardAndScreenReaders(this);
  ui_->TableProgressSummary->setAccessibleName("Summary of every activity");
  ui_->TableProgressLessons->setAccessibleName("Lessons played");
}

FormProgress::~FormProgress() = default;

void FormProgress::ShowRecords() {
  ui_->LabProgressPeriod->setText(Text(PeriodText(report_.progress)));
  QListWidget* list = ui_->ListProgressActivities;
  for (const ActivityProgress& activity : report_.progress.activities) list->addItem(Text(ActivityEntry(activity)));
  list->setAccessibleName("Activities played");
  // Wide enough for every entry, up to a quarter of the smallest screen; longer ones wrap.
  list->setWordWrap(true);
  list->setFixedWidth(std::min(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24, 260));
  connect(list, &QListWidget::currentRowChanged, this, &FormProgress::ShowActivity);
  list->setCurrentRow(0);
  list->setFocus();
  FillTables();
}

void FormProgress::ShowActivity(int row) {
  if (row < 0 || row >= static_cast<int>(report_.progress.activities.size())) return;
  const ActivityProgress& activity = report_.progress.activities[static_cast<std::size_t>(row)];
  QChart* old = ui_->ChartProgress->chart();
  ui_->ChartProgress->setChart(MakeProgressChart(activity, font().pointSizeF()));
  delete old;
  const QString summary = Text(ChartSummary(activity));
  ui_->LabChartSummary->setText(summary);
  ui_->ChartProgress->setAccessibleName(Text("Chart of " + ChartTitle(activity)));
  ui_->ChartProgress->setAccessibleDescription(summary);
}

QString FormProgress::ChosenPath(const QString& caption, const std::string& offeredName, const QString& filter,
                                 const QString& extension) {
  const QString offered = QDir(Text(cx_.DataFolder)).filePath(Text(offeredName));
  QString path = chooseFile_(caption, offered, filter);
  if (path.isEmpty()) return {};
  if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
  if (QFileInfo::exists(path) && cx_.platform.dialogs &&
      !cx_.platform.dialogs->AskOkCancel("The file \"" + QFileInfo(path).fileName().toStdString() +
                                             "\" exists already. Do you want to replace it?",
                                         kProgramTitle)) {
    return {};
  }
  return path;
}

void FormProgress::SaveFailed(const QString& what, const QString& path, const QString& reason) {
  if (!cx_.platform.dialogs) return;
  cx_.platform.dialogs->ShowMessage(
      (what + " could not be saved as \"" + QDir::toNativeSeparators(path) + "\" (" + reason + ").").toStdString(),
      kProgramTitle);
}

// Both are written beside the file they replace and put in its place only when complete.
void FormProgress::SaveReport() {
  const QString path = ChosenPath("Save the progress report as PDF", ReportFileName(report_.student),
                                  "PDF documents (*.pdf)", ".pdf");
  if (path.isEmpty()) return;
  QSaveFile file(path);
  QString error;
  if (!file.open(QIODevice::WriteOnly)) {
    SaveFailed("The report", path, file.errorString());
  } else if (!WriteProgressPdf(report_, file, error)) {
    file.cancelWriting();
    SaveFailed("The report", path, error);
  } else if (!file.commit()) {
    SaveFailed("The report", path, file.errorString());
  }
}

void FormProgress::SaveChartPicture() {
  const int row = ui_->ListProgressActivities->currentRow();
  if (row < 0 || row >= static_cast<int>(report_.progress.activities.size())) return;
  const ActivityProgress& activity = report_.progress.activities[static_cast<std::size_t>(row)];
  const QString path = ChosenPath("Save the chart as a picture", ChartFileName(report_.student, activity),
                                  "PNG pictures (*.png)", ".png");
  if (path.isEmpty()) return;
  ui_->TabsProgress->setCurrentWidget(ui_->TabActivities);
  const QImage picture = ui_->ChartProgress->grab().toImage();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
    SaveFailed("The chart", path, file.errorString().isEmpty() ? QString("the picture could not be made") : file.errorString());
  }
}

void FormProgress::FillTables() {
  Fill(ui_->TableProgressSummary, kSummaryColumns, SummaryRows(report_.progress));
  Fill(ui_->TableProgressLessons, kLessonColumns, LessonRows(report_.progress));
}

}  // namespace pv
