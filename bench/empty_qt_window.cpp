// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks of startup_bench: a QApplication with one empty window, nothing else; with
// the argument "words", the same window holding one line of text (what showing any words
// costs: the fonts found and the accessibility bridge started).

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  if (argc > 1 && std::strcmp(argv[1], "words") == 0) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Parvendal teaches the use of two switches, step by step."));
  }
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}
