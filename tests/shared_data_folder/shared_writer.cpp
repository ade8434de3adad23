// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for a copy of the program on one computer of a classroom whose data folder is
// shared: it adds records to one student's files through the statistics writer, under the
// desktop lock.
//
//   pv_shared_writer append FOLDER STUDENT TAG COUNT
//     adds COUNT records named "TAG 0001" and so on, a short pause between them; for each it
//     prints its name and the steady clock's nanoseconds at the moment its date was taken,
//     which is while the lock is held. Exit status 1 if any record was not saved.
//   pv_shared_writer hold FOLDER STUDENT
//     takes the student's lock and ends at once without releasing it, as a crash would.
//   pv_shared_writer append FOLDER STUDENT TAG COUNT HOST MACHINE BOOT PID
//     the same on a computer that presents that host name, machine id, boot id and process
//     id in its locks: a clone of another made from one disk image.

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/desktop/desktop_clock.h"
#include "platform/desktop/desktop_file_locks.h"
#include "platform/desktop/desktop_files.h"
#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "state/context.h"
#include "students/student_lock.h"

namespace {

long long SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The desktop clock, noting when it last dated a record.
class NotingClock : public pv::DesktopClock {
 public:
  pv::LocalDateTime LocalTime() override {
    datedAt = SteadyNanoseconds();
    return DesktopClock::LocalTime();
  }
  long long datedAt = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!((mode == "append" && (argc == 6 || argc == 10)) || (mode == "hold" && argc == 4))) {
    std::fprintf(stderr, "usage: pv_shared_writer append FOLDER STUDENT TAG COUNT [HOST MACHINE BOOT PID] | hold FOLDER STUDENT\n");
    return 2;
  }
  pv::LockHolder self = pv::ThisProgramRun();
  if (argc == 10) {
    self.host = argv[6];
    self.machineId = argv[7];
    self.bootId = argv[8];
    self.pid = std::atoll(argv[9]);
  }
  NotingClock clock;
  pv::DesktopFileLocks locks(self);
  pv::DesktopFiles files;
  pv::Context cx;
  cx.platform.clock = &clock;
  cx.platform.locks = &locks;
  cx.platform.files = &files;
  cx.MediaFolder = cx.DataFolder = argv[2];
  cx.CurrentStudent = argv[3];

  if (mode == "hold") {
    const pv::LockResult lock = pv::LockStudent(cx, cx.CurrentStudent);
    std::printf("%s\n", lock.Had() ? "held" : lock.error.c_str());
    std::fflush(stdout);
    _exit(lock.Had() ? 0 : 1);
  }

  const std::string tag = argv[4];
  const int count = std::atoi(argv[5]);
  std::mt19937 random(static_cast<unsigned>(getpid()));
  std::uniform_int_distribution<int> pause(2, 12);
  for (int i = 1; i <= count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "%s %04d", tag.c_str(), i);
    pv::BeginActivityRecord(cx, name);
    cx.run.LeftPresses = 1;
    pv::WriteActivityStatistics(cx);
    std::printf("%s %lld\n", name, clock.datedAt);
    // The time between two activities, much shortened.
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
  }
  std::fflush(stdout);
  if (!cx.run.StatisticsFailure.empty()) {
    std::fprintf(stderr, "%s\n", pv::UnsavedRecordsMessage(cx.run.StatisticsFailure).c_str());
    return 1;
  }
  return 0;
}
