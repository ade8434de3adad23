#pragma once
// The progress window: a student's records as charts over the sessions of each activity, a
// summary table and a lesson overview. It only reads the student's files.

#include <QDialog>
#include <memory>

#include "frontend/model/progress_report.h"

namespace Ui {
class FormProgress;
}

namespace pv {

struct Context;

class FormProgress : public QDialog {
  Q_OBJECT

 public:
  FormProgress(Context& cx, ProgressReport report, QWidget* parent = nullptr);
  ~FormProgress() override;

  const ProgressReport& Report() const { return report_; }

 private:
  void ShowRecords();
  void ShowActivity(int row);
  void FillTables();

  std::unique_ptr<Ui::FormProgress> ui_;
  Context& cx_;
  ProgressReport report_;
};

}  // namespace pv
