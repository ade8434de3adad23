// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Presentation" page of the options window, a view of the OptionsWindow model's profile
// controls: how long each picture of an animation stays, a black stage, the loudness of
// speech, music and effects, and automatic scanning for the scanning games.

#include <QWidget>

#include "frontend/model/options_window.h"

class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace pv {

class PresentationPage : public QObject {
  Q_OBJECT

 public:
  PresentationPage(OptionsWindow& model, QWidget* parent);

  QWidget* Panel() const;
  QPushButton* DoneButton() const { return done_; }

  // The model changed (another student, the page shown): show it.
  void Refresh();

 private:
  QSpinBox* AddVolume(QGridLayout* grid, int row, const QString& name, const QString& caption,
                      int PresentationProfile::*field);
  void ShowScanning();

  OptionsWindow& model_;
  QGroupBox* panel_;
  QSpinBox* pace_;
  QLabel* paceText_;
  QCheckBox* blackStage_;
  std::vector<std::pair<QSpinBox*, int PresentationProfile::*>> volumes_;
  QCheckBox* automatic_;
  QDoubleSpinBox* scanSeconds_;
  QPushButton* done_;
};

}  // namespace pv
