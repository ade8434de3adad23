// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "base/quoting.h"

namespace pv {
namespace {

TEST(OuterQuote, WrapsTheTextInQuotesOnce) {
  const struct {
    const char* text;
    const char* quoted;
  } cases[] = {{"abc", "\"abc\""},       {"\"abc\"", "\"abc\""}, {"", "\"\""},        {"\"", "\"\""},
               {"\"abc", "\"abc\""},     {"abc\"", "\"abc\""},   {"a, b", "\"a, b\""}, {"\"\"", "\"\""}};
  for (const auto& c : cases) EXPECT_EQ(outerQuote(c.text), c.quoted) << c.text;
}

}  // namespace
}  // namespace pv
