// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The progress window is a module of its own (frontend/progress/), linked with Qt Charts and
// the OpenGL libraries that Qt Charts brings. The program opens it the first time the teacher
// asks for the window, so that it starts without them. The module holds only the window's own
// code and uses the program's for everything else (the program exports its symbols), so there
// is one copy of every piece of state.

#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace pv {

struct Context;

// What the module offers: the window of a student, whose table it reads meanwhile.
using ProgressWindowMaker = QDialog* (*)(Context& cx, const std::string& student, QWidget* parent);
inline constexpr const char* kProgressWindowMakerName = "pv_make_progress_window";
inline constexpr const char* kProgressWindowModuleName = "parvendal_progress.so";

struct ProgressWindowModule {
  ProgressWindowMaker make = nullptr;  // none when it cannot be opened
  std::string problem;                 // then why
};

// Where the program looks for the module: beside the executable (the build's program folder
// and copies of it), then where it is installed for <prefix>/bin.
std::vector<std::string> ProgressWindowModulePlaces(const std::string& executableFolder);

// The module in the first of the places that holds the file, opened and kept open.
ProgressWindowModule OpenProgressWindowModule(const std::vector<std::string>& places);

// The program's: the window's code itself where it is linked in (the tests and benchmarks of
// the window), otherwise the module found from the executable's folder, opened at the first
// call that finds it.
const ProgressWindowModule& ProgressWindows();

}  // namespace pv

// Defined by the window's code (frontend/progress/form_progress.cpp).
extern "C" QDialog* pv_make_progress_window(pv::Context& cx, const std::string& student, QWidget* parent);
