#include "frontend/form_progress.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableWidget>

#include "frontend/progress_chart.h"
#include "frontend/window_support.h"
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
  if (report_.HasRecords()) {
    ShowRecords();
  } else {
    ui_->LabProgressPeriod->setText(Text(NoRecordsText(report_.student)));
    ui_->TabsProgress->setVisible(false);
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
  for (const ActivityProgress& activity : report_.progress.activities) {
    ui_->ListProgressActivities->addItem(Text(ActivityEntry(activity)));
  }
  QListWidget* list = ui_->ListProgressActivities;
  list->setAccessibleName("Activities played");
  // Wide enough for every entry, up to a quarter of the smallest screen; longer ones wrap.
  list->setWordWrap(true);
  list->setFixedWidth(std::min(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24, 260));
  connect(ui_->ListProgressActivities, &QListWidget::currentRowChanged, this, &FormProgress::ShowActivity);
  ui_->ListProgressActivities->setCurrentRow(0);
  ui_->ListProgressActivities->setFocus();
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

void FormProgress::FillTables() {
  Fill(ui_->TableProgressSummary, kSummaryColumns, SummaryRows(report_.progress));
  Fill(ui_->TableProgressLessons, kLessonColumns, LessonRows(report_.progress));
}

}  // namespace pv
