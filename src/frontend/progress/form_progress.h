// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window: a student's records as charts over the sessions of each activity, a
// summary table and a lesson overview, over the period the teacher chooses. It only reads
// the student's files; the teacher's name and school for the reports are kept in the data
// folder.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "frontend/model/progress_report.h"
#include "frontend/model/report_author.h"

namespace Ui {
class FormProgress;
}

class QLabel;

namespace pv {

struct Context;
struct ActivityProgress;
enum class ChartKind;

class FormProgress : public QDialog {
  Q_OBJECT

 public:
  // The window of a report already read.
  FormProgress(Context& cx, ProgressReport report, QWidget* parent = nullptr);
  // The window of a student whose table is read on another thread meanwhile, so that the
  // window answers however large the table is.
  FormProgress(Context& cx, const std::string& student, QWidget* parent = nullptr);
  ~FormProgress() override;

  const ProgressReport& Report() const { return report_; }
  // True while the table is being read.
  bool Reading() const { return reading_; }

  // Asks where to save a file: the caption, the path offered, the file type's filter; an
  // empty path when the teacher cancels. The desktop's dialog unless the tests give one.
  using SaveFileChooser = std::function<QString(const QString& caption, const QString& offered, const QString& filter)>;
  void ChooseFilesWith(SaveFileChooser chooser) { chooseFile_ = std::move(chooser); }

  void done(int result) override;

 private:
  void Prepare();
  void ShowHeading();
  void ShowChoices(bool shown);
  void ShowReport(ProgressReport report);
  void SaveReport();
  void SaveChartPicture();
  void SaveSummaryTable();
  void SaveAuthor();
  void ChoicesChanged();
  // Where to write a file of the given kind: chosen by the teacher, with its extension, and
  // an existing file only once the teacher agreed to replace it. Empty to write nothing.
  QString ChosenPath(const QString& caption, const std::string& offeredName, const QString& filter, const QString& extension);
  // Tells the teacher what could not be saved: `text` with %1 for the path, %2 the reason.
  void SaveFailed(const QString& text, const QString& path, const QString& reason);
  void ShowRecords();
  void ShowActivity(int row);
  void FillTables();
  const ActivityProgress* CurrentActivity() const;
  ChartKind CurrentKind() const;

  std::unique_ptr<Ui::FormProgress> ui_;
  Context& cx_;
  ProgressReport report_;
  ReportAuthor author_;
  bool reading_ = false;
  QLabel* lessonGoals_ = nullptr;  // under the lesson overview: the lessons' goals
  SaveFileChooser chooseFile_;
};

}  // namespace pv
