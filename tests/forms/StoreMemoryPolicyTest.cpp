/*
 * Checks which end the memory policy picks for a context from two flags and the size of the module
 * file, one table row for each combination of interest.
 */
#include "forms/store/MemoryPolicy.h"

#include <cstddef>

#include <gtest/gtest.h>

namespace torvane::store {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

TEST(MemoryPolicy, LeavesContextsToTheProcessEndButAWorkersLargeModulesAndTrimsAfterLargeOnes) {
  struct Case {
    const char* what;
    bool leftToProcessEnd;
    bool worker;
    std::size_t fileBytes;
    ContextEnd end;
  };
  // The boundary is inclusive: 4 * kMegabyte, or 4194304 bytes, is large and one byte less is
  // small. Being a worker changes the result only for a large module left to the process end.
  const Case cases[] = {
      {"a small module", false, false, 4 * kMegabyte - 1, ContextEnd::TakenApart},
      {"a large module", false, false, 4 * kMegabyte, ContextEnd::TakenApartAndTrimmed},
      {"a worker's large module", false, true, 4 * kMegabyte, ContextEnd::TakenApartAndTrimmed},
      {"a large module left for later", true, false, 40 * kMegabyte, ContextEnd::Retired},
      {"a worker's small module left for later", true, true, 4 * kMegabyte - 1, ContextEnd::Retired},
      {"a worker's large module left for later", true, true, 4 * kMegabyte, ContextEnd::TakenApartAndTrimmed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MemoryPolicy(c.leftToProcessEnd, c.worker).endOf(c.fileBytes), c.end);
  }
}

}  // namespace
}  // namespace torvane::store
