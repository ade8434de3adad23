// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/progress/progress_pdf.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QIODevice>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "base/translation.h"
#include "frontend/model/progress_report.h"
#include "frontend/model/report_author.h"
#include "frontend/progress/progress_chart.h"
#include "frontend/window_support.h"
#include "platform/platform.h"

namespace pv {

namespace {

// The page is laid out in points.
constexpr int kPointsPerInch = 72;
constexpr qreal kBody = 9;
constexpr qreal kGap = 8;
constexpr qreal kPadding = 3;
constexpr qreal kChart = 7;  // the text of the charts
constexpr qreal kWidestNames = 0.3;  // of the page's width, for the first column of a table
// The least height of an activity's room on a page, and of one of its charts.
constexpr qreal kSmallestRoom = 150;
constexpr qreal kSmallestChart = 60;

QFont Sized(qreal points, bool bold = false) {
  QFont font;
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Lays the report out page by page. It runs twice: once only measuring, to count the pages,
// then drawing, with "page N of M" in every footer.
class Pages {
 public:
  Pages(QPainter& painter, QPdfWriter& writer, bool draw, int total)
      : p_(painter), writer_(writer), draw_(draw), total_(total), page_(0, 0, writer.width(), writer.height()) {
    Begin();
  }

  int Count() const { return number_; }
  QRectF& Area() { return area_; }
  bool Drawing() const { return draw_; }
  QPainter& Painter() { return p_; }

  void NewPage() {
    if (draw_) writer_.newPage();
    Begin();
  }
  // Room for `height` on this page, on a new one when it is not the top of this one already.
  void Need(qreal height) {
    if (area_.height() < height && area_.top() > page_.top() + 1) NewPage();
  }

  // A paragraph at the top of the area.
  void Text(const QString& text, const QFont& font) {
    const qreal height = TextHeight(text, font, area_.width());
    Need(height);
    if (draw_) {
      p_.setFont(font);
      p_.drawText(area_, Qt::AlignLeft | Qt::TextWordWrap, text);
    }
    area_.setTop(area_.top() + height + kGap / 2);
  }

  qreal TextHeight(const QString& text, const QFont& font, qreal width) const {
    return QFontMetricsF(font, &writer_).boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text).height();
  }

  // A table with a shaded heading row; rows that do not fit go on over the next page, under
  // the heading again. A table too wide for the page is written smaller.
  template <std::size_t N>
  void Table(const std::array<const char*, N>& columns, const std::vector<std::array<std::string, N>>& rows) {
    std::array<QString, N> headings;
    for (std::size_t c = 0; c < N; ++c) headings[c] = pv::Text(Translate("ProgressReport", columns[c]));
    qreal points = kBody;
    std::array<qreal, N> widths{};
    qreal headingHeight = 0, rowHeight = 0;
    for (;;) {
      const QFontMetricsF plain(Sized(points), &writer_), strong(Sized(points, true), &writer_);
      headingHeight = 0;
      qreal total = 0;
      for (std::size_t c = 0; c < N; ++c) {
        const QRectF heading = strong.boundingRect(QRectF(0, 0, 1000, 1000), Qt::AlignCenter, headings[c]);
        widths[c] = heading.width();
        headingHeight = std::max(headingHeight, heading.height());
        for (const auto& row : rows) widths[c] = std::max(widths[c], plain.horizontalAdvance(pv::Text(row[c])));
        // A long name is cut short rather than squeeze every other column.
        if (c == 0) widths[c] = std::min(widths[c], area_.width() * kWidestNames);
        total += (widths[c] += 2 * kPadding + 2);
      }
      rowHeight = plain.height() + kPadding;
      if (total <= area_.width() || points <= 5) {
        for (qreal& w : widths) w *= area_.width() / total;
        break;
      }
      points = std::max<qreal>(5, points * area_.width() / total - 0.25);
    }
    headingHeight += kPadding;
    const auto drawRow = [&](qreal height, const std::function<QString(std::size_t)>& textOf, const QFont& font, bool shaded) {
      if (draw_) {
        qreal x = area_.left();
        p_.setFont(font);
        p_.setPen(QPen(Qt::black, 0.5));
        for (std::size_t c = 0; c < N; ++c) {
          const QRectF cell(x, area_.top(), widths[c], height);
          if (shaded) p_.fillRect(cell, QColor(0xE6, 0xE6, 0xE6));
          p_.drawRect(cell);
          const QString text = QFontMetricsF(font, &writer_).elidedText(textOf(c), Qt::ElideRight, widths[c] - 2 * kPadding);
          p_.drawText(cell.adjusted(kPadding, 0, -kPadding, 0),
                      (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, c == 0 ? text : textOf(c));
          x += widths[c];
        }
      }
      area_.setTop(area_.top() + height);
    };
    const auto heading = [&] { drawRow(headingHeight, [&](std::size_t c) { return headings[c]; }, Sized(points, true), true); };
    Need(headingHeight + rowHeight);
    heading();
    for (const auto& row : rows) {
      if (area_.height() < rowHeight) {
        NewPage();
        heading();
      }
      drawRow(rowHeight, [&](std::size_t c) { return pv::Text(row[c]); }, Sized(points), false);
    }
    area_.setTop(area_.top() + kGap);
  }

 private:
  void Begin() {
    ++number_;
    area_ = page_;
    const QFont font = Sized(kBody - 1);
    const qreal footerHeight = QFontMetricsF(font, &writer_).height();
    if (draw_) {
      p_.setFont(font);
      const QString footer = QCoreApplication::translate("ProgressPdf", "Made with %1 on %2; page %3 of %4")
                                 .arg(QString::fromUtf8(kProgramTitle),
                                      QLocale().toString(QDate::currentDate(), QLocale::LongFormat))
                                 .arg(number_)
                                 .arg(total_);
      p_.drawText(QRectF(page_.left(), page_.bottom() - footerHeight, page_.width(), footerHeight), Qt::AlignRight, footer);
    }
    area_.setBottom(page_.bottom() - footerHeight - kGap);
  }

  QPainter& p_;
  QPdfWriter& writer_;
  bool draw_;
  int total_;
  int number_ = 0;
  QRectF page_, area_;
};

void FirstPage(Pages& pages, const ProgressReport& report, const ReportAuthor& author) {
  pages.Text(Text(ProgressHeading(report.student)), Sized(18, true));
  if (const std::string by = AuthorLine(author); !by.empty()) pages.Text(Text(by), Sized(kBody + 1));
  pages.Text(Text(PeriodText(report)), Sized(kBody + 2));
  if (!report.note.empty()) pages.Text(Text(report.note), Sized(kBody));
  pages.Text(Text(MeaningText()), Sized(kBody));
  pages.Text(QCoreApplication::translate("ProgressPdf", "Lessons played"), Sized(kBody + 2, true));
  pages.Table(kLessonColumns, LessonRows(report.progress));
  if (const std::string goals = LessonGoalsText(report); !goals.empty()) pages.Text(Text(goals), Sized(kBody));
  pages.Text(QCoreApplication::translate("ProgressPdf", "Every activity"), Sized(kBody + 2, true));
  pages.Table(kSummaryColumns, SummaryRows(report.progress));
}

// An activity's two charts side by side, its words below them.
void ActivityBlock(Pages& pages, const ProgressReport& report, const ActivityProgress& activity, qreal height) {
  QRectF& area = pages.Area();
  const QFont font = Sized(kBody - 1);
  std::string summary = ChartSummary(activity);
  for (const std::string& more : {ActivityEvidenceText(report, activity.title), ActivityGoalsText(report, activity.title)}) {
    if (!more.empty()) summary += "\n" + more;
  }
  const QString words = Text(summary);
  const qreal wordsHeight = pages.TextHeight(words, font, area.width());
  const qreal chartWidth = (area.width() - kGap) / 2;
  const ChartEvidence evidence = ChartEvidenceOf(report, activity);
  const bool logged = evidence.Logged();
  // The charts take what the words and the gaps leave of the block's height.
  const qreal chartsRoom = height - wordsHeight - kGap * 1.5 - (logged ? kGap / 2 : 0);
  const qreal chartHeight = std::min(std::max(chartsRoom / (logged ? 2 : 1), kSmallestChart), chartWidth * 0.75);
  if (pages.Drawing()) {
    QPainter& p = pages.Painter();
    PaintProgressChart(p, QRectF(area.left(), area.top(), chartWidth, chartHeight), activity, ChartKind::Presses, kChart);
    PaintProgressChart(p, QRectF(area.left() + chartWidth + kGap, area.top(), chartWidth, chartHeight), activity,
                       ChartKind::Switches, kChart);
    if (logged) {
      PaintProgressChart(p, QRectF(area.left(), area.top() + chartHeight + kGap / 2, area.width(), chartHeight), activity,
                         ChartKind::Evidence, kChart, {}, &evidence);
    }
    p.setFont(font);
    const qreal below = (logged ? 2 * chartHeight + kGap / 2 : chartHeight) + kGap / 2;
    p.drawText(QRectF(area.left(), area.top() + below, area.width(), wordsHeight), Qt::AlignLeft | Qt::TextWordWrap, words);
  }
  area.setTop(area.top() + (logged ? 2 * chartHeight + kGap / 2 : chartHeight) + wordsHeight + kGap * 1.5);
}

void LessonPage(Pages& pages, const ProgressReport& report, const ReportPage& page, bool firstOfLesson,
                const std::vector<bool>& logged) {
  const QString lesson = Text(LessonName(page.lesson));
  const auto heading = [&](bool continued) {
    pages.NewPage();
    const QString text = continued ? QCoreApplication::translate("ProgressPdf", "%1: %2 (continued)")
                                   : QCoreApplication::translate("ProgressPdf", "%1: %2");
    pages.Text(text.arg(Text(report.student), lesson), Sized(14, true));
  };
  heading(!firstOfLesson);
  if (firstOfLesson) pages.Table(kSummaryColumns, SummaryRows(report.progress, page.lesson));
  // The charts share what is left by the room they take; after a long table they go on over
  // the next page.
  const auto room = [&] { return pages.Area().height() / static_cast<qreal>(page.rooms); };
  if (room() < kSmallestRoom) heading(true);
  const qreal each = room();
  for (const std::size_t index : page.activities) {
    const qreal height = each * RoomsOf(logged, index);
    pages.Need(height - 1);
    ActivityBlock(pages, report, report.progress.activities[index], std::min(height, pages.Area().height()));
  }
}

int Lay(QPainter& painter, QPdfWriter& writer, const ProgressReport& report, const ReportAuthor& author, bool draw,
        int total) {
  Pages pages(painter, writer, draw, total);
  FirstPage(pages, report, author);
  std::vector<bool> logged;
  for (const ActivityProgress& activity : report.progress.activities) logged.push_back(ChartEvidenceOf(report, activity).Logged());
  int lesson = -1;
  for (const ReportPage& page : ReportPages(report.progress, logged)) {
    LessonPage(pages, report, page, page.lesson != lesson, logged);
    lesson = page.lesson;
  }
  return pages.Count();
}

}  // namespace

void PaintProgressChart(QPainter& painter, const QRectF& target, const ActivityProgress& activity, ChartKind kind,
                        qreal points, const QString& title, const ChartEvidence* evidence) {
  QGraphicsScene scene;
  QChart* chart = MakeProgressChart(activity, kind, points, evidence);
  if (!title.isEmpty()) chart->setTitle(title);
  scene.addItem(chart);
  // The chart lays its text out in pixels of the screen; drawn on a device of other units
  // (the points of a page) it is laid out that much larger and scaled down, so that its
  // fonts keep their size against the page.
  const qreal dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
  const qreal scale = std::max<qreal>(1, 96 / std::max<qreal>(dpi, 1));
  chart->setGeometry(QRectF(QPointF(0, 0), target.size() * scale));
  // The axis titles fit the plot once it is laid out; fitting them lays it out again.
  for (int i = 0; i < 3 && FitAxisTitles(chart); ++i) {
    chart->layout()->invalidate();
    chart->layout()->activate();
  }
  scene.setSceneRect(chart->geometry());
  scene.render(&painter, target, chart->geometry());
}

QImage ProgressChartPicture(const std::string& student, const ActivityProgress& activity, ChartKind kind,
                            const ChartEvidence* evidence) {
  QImage picture(kChartPictureSize, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QString title = Text(PictureTitle(student, activity));
  PaintProgressChart(painter, QRectF(QPointF(0, 0), QSizeF(kChartPictureSize)), activity, kind, 22, title, evidence);
  return picture;
}

bool WriteProgressPdf(const ProgressReport& report, const ReportAuthor& author, QIODevice& device, QString& error) {
  QPdfWriter writer(&device);
  const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  writer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(kPointsPerInch);
  writer.setTitle(Text(ProgressHeading(report.student)));
  writer.setCreator(kProgramTitle);

  QPainter painter;
  if (!painter.begin(&writer)) {
    error = device.errorString().isEmpty() ? QCoreApplication::translate("ProgressPdf", "the file cannot be written") : device.errorString();
    return false;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  const int total = Lay(painter, writer, report, author, false, 0);
  Lay(painter, writer, report, author, true, total);
  painter.end();
  return true;
}

}  // namespace pv
