#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace torvane::testing {

// The directory of the real modules exported by the Forms converter: TORVANE_REAL_EXPORTS_DIR
// from the environment when set, else the build's value of that name. A relative path is taken
// from the source tree.
std::filesystem::path realExportsDir();

// Why the real exports cannot be read, and how to point at them; empty when they can.
std::string realExportsMissing();

// TORVANE_REQUIRE_REAL_EXPORTS=1: a missing directory fails the tests that need it.
bool realExportsRequired();

}  // namespace torvane::testing

// First statement of a test (or of SetUp) that reads the real exports: without them the test
// is skipped, or fails when they are required.
#define TORVANE_NEED_REAL_EXPORTS()                                                        \
  do {                                                                                     \
    if (const auto missing = ::torvane::testing::realExportsMissing(); !missing.empty()) { \
      if (::torvane::testing::realExportsRequired())                                       \
        FAIL() << missing << " (TORVANE_REQUIRE_REAL_EXPORTS=1 requires them)";            \
      GTEST_SKIP() << missing;                                                             \
    }                                                                                      \
  } while (false)
