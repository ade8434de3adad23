// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's log: one whole line a message, "parvendal:" first, from any thread.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/text_lines.h"
#include "platform/desktop/standard_error_log.h"

namespace pv {
namespace {

TEST(StandardErrorLog, EachMessageIsOneLineWithTheProgramsPrefixAndItsLevel) {
  const struct Case {
    LogLevel level;
    const char* line;
  } cases[] = {
      {LogLevel::Info, "parvendal: sound is on\n"},
      {LogLevel::Warning, "parvendal: warning: sound is on\n"},
      {LogLevel::Error, "parvendal: error: sound is on\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogLine(c.level, "sound is on"), c.line);
}

TEST(StandardErrorLog, MessagesFromManyThreadsAtOnceComeOutAsWholeLines) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
  ASSERT_NE(file, nullptr);
  StandardErrorLog log(file.get());
  constexpr int kThreads = 8, kEach = 300;
  const std::string tail(200, 'x');  // long enough that a torn write would show
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        for (int i = 0; i < kEach; ++i) log.Write(LogLevel::Warning, std::to_string(t) + "/" + std::to_string(i) + " " + tail);
      });
    }
  }
  std::rewind(file.get());
  std::string written;
  for (int c; (c = std::fgetc(file.get())) != EOF;) written += static_cast<char>(c);
  std::set<std::string> expected, seen;
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kEach; ++i) expected.insert("parvendal: warning: " + std::to_string(t) + "/" + std::to_string(i) + " " + tail);
  }
  const std::vector<std::string> lines = SplitLines(written);
  EXPECT_EQ(lines.size(), expected.size());
  for (const std::string& line : lines) {
    EXPECT_TRUE(expected.contains(line)) << line;
    seen.insert(line);
  }
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace pv
