// Started without a usable display, the program says so in one line and exits with 1.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Outcome {
  bool exited = false;
  int status = -1;
  std::string output;
};

Outcome RunProgram(std::vector<std::string> environment) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv{const_cast<char*>(PV_PROGRAM), nullptr};
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, PV_PROGRAM, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  Outcome outcome;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) outcome.output.append(buffer, n);
  close(pipeEnds[0]);
  if (spawned != 0) return outcome;
  int status = 0;
  waitpid(pid, &status, 0);
  outcome.exited = WIFEXITED(status);
  outcome.status = outcome.exited ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(NoDisplay, ProgramSaysSoInOneLineAndExitsWithOne) {
  struct Case {
    std::vector<std::string> environment;
    std::string line;
  };
  const Case cases[] = {
      {{}, "Parvendal needs a graphical display; none was found.\n"},
      {{"DISPLAY=", "WAYLAND_DISPLAY="}, "Parvendal needs a graphical display; none was found.\n"},
      // A display that is named but cannot be reached: Qt would end with a core dump.
      {{"DISPLAY=:9876", "XDG_RUNTIME_DIR=/nonexistent"},
       "Parvendal needs a graphical display; it could not be opened.\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = RunProgram(c.environment);
    EXPECT_TRUE(outcome.exited) << "ended by a signal";
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output, c.line);
  }
}

}  // namespace
