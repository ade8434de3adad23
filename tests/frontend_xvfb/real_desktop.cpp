// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "real_desktop.h"

#include <QPaintEvent>
#include <QWidget>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "timing_sound/killtime.h"

namespace pv::test {

std::string gNoXServer;

void RealDesktop::SetUp() {
  if (gNoXServer == "Xvfb is not installed") GTEST_SKIP() << gNoXServer;
  ASSERT_TRUE(gNoXServer.empty()) << gNoXServer;
  namespace fs = std::filesystem;
  const char* media = std::getenv("PARVENDAL_PROGRAM_DIR");
  ASSERT_TRUE(media && fs::is_directory(media)) << "PARVENDAL_PROGRAM_DIR names no folder";
  for (const fs::directory_entry& file : fs::directory_iterator(media)) {
    if (file.path().extension() != ".lgn") fs::create_symlink(file.path(), h.folder / file.path().filename());
  }
  platform = std::make_unique<DesktopPlatform>();
  platform->Install(h.cx.platform);
  h.cx.platform.dialogs = &h.dialogs;
  h.cx.platform.audio = &h.audio;
  h.cx.platform.view = &h.cx.noWindow;  // the activity window puts itself here when it opens
}

double RealDesktop::CalibratedCount() {
  // The fastest of many short probes: one probe that another program's burst of work slowed
  // would make every step of the activity afterwards run several times too fast.
  constexpr double kProbe = 2e6;
  constexpr double kProbingSeconds = 0.2;
  double fastest = std::numeric_limits<double>::infinity();
  const double end = MonotonicNow() + kProbingSeconds;
  do {
    const double start = MonotonicNow();
    Delay(kProbe);
    fastest = std::min(fastest, MonotonicNow() - start);
  } while (MonotonicNow() < end);
  return kProbe * (0.12 / 200) / fastest;
}

PaintLog::PaintLog(QWidget* widget) { widget->installEventFilter(this); }

bool PaintLog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) paints.push_back({MonotonicNow(), static_cast<QPaintEvent*>(event)->rect()});
  return QObject::eventFilter(watched, event);
}

double MonotonicNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool PointerIsBlank() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  bool blank = image != nullptr;
  for (int i = 0; image && i < image->width * image->height; ++i) blank &= (image->pixels[i] >> 24) == 0;
  if (image) XFree(image);
  XCloseDisplay(display);
  return blank;
}

std::string TitleOnTheDesktop(QWidget* window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return {};
  const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long length = 0, left = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window->winId(), name, 0, 1024, False, utf8, &type, &format, &length, &left, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<const char*>(data), length);
  }
  if (data) XFree(data);
  XCloseDisplay(display);
  return title;
}

}  // namespace pv::test
