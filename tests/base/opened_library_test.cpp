// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>

#include "base/opened_library.h"

namespace pv {
namespace {

// The C library stands in for any library: it is always there, with calls known to be in it.
TEST(OpenedLibrary, FindsEachCallInOrderAndNamesTheMissingOnes) {
  const char* const calls[] = {"strlen", "parvendal_no_such_call", "abs", "parvendal_nor_this"};
  const OpenedLibrary library = OpenLibrary("libc.so.6", calls);
  ASSERT_TRUE(library.opened) << library.whyNot;
  EXPECT_FALSE(library.Complete());
  ASSERT_EQ(library.calls.size(), 4u);
  EXPECT_EQ(reinterpret_cast<std::size_t (*)(const char*)>(library.calls[0])("four"), 4u);
  EXPECT_EQ(library.calls[1], nullptr);
  EXPECT_EQ(reinterpret_cast<int (*)(int)>(library.calls[2])(-3), 3);
  EXPECT_EQ(library.MissingNames(), "parvendal_no_such_call, parvendal_nor_this");

  const char* const present[] = {"strlen"};
  EXPECT_TRUE(OpenLibrary("libc.so.6", present).Complete());
}

TEST(OpenedLibrary, OneThatCannotBeOpenedSaysWhyInTheSystemsWords) {
  const char* const calls[] = {"strlen"};
  const OpenedLibrary library = OpenLibrary("libparvendal-nowhere.so.7", calls);
  EXPECT_FALSE(library.opened);
  EXPECT_FALSE(library.Complete());
  EXPECT_NE(library.whyNot.find("libparvendal-nowhere.so.7"), std::string::npos) << library.whyNot;
  EXPECT_TRUE(library.calls.empty());
}

}  // namespace
}  // namespace pv
