/*
 * Checks how a CPU quota becomes a whole number of cores and, on Linux, that the count from
 * usableCores follows the affinity mask of the process.
 */
#include "operation/UsableCores.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#ifdef __linux__
#include <sched.h>
#endif

namespace torvane {
namespace {

TEST(UsableCoresTest, CoresOfAQuotaRoundUpAndNoLimitIsNone) {
  struct Case {
    std::string_view cpuMax;
    std::optional<unsigned> cores;
  };
  // Part of a core counts as a whole one: 150000 of 100000 is 1.5 and gives 2. Text that cannot be
  // read and a quota of zero give no limit.
  for (const Case& c :
       {Case{"max 100000", std::nullopt}, Case{"200000 100000", 2U}, Case{"150000 100000", 2U},
        Case{"50000 100000", 1U}, Case{"1600000 100000", 16U}, Case{"", std::nullopt},
        Case{"garbage", std::nullopt}, Case{"0 100000", std::nullopt}})
    EXPECT_EQ(coresOfCpuMax(c.cpuMax), c.cores) << c.cpuMax;
  EXPECT_EQ(coresOfQuota(-1, 100000), std::nullopt);
  EXPECT_EQ(coresOfQuota(250000, 100000), 3U);
}

#ifdef __linux__
// Under `taskset -c 0`, a machine of many cores has one for the process.
TEST(UsableCoresTest, FollowsTheAffinityMask) {
  cpu_set_t before;
  ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
  int first = 0;
  while (!CPU_ISSET(first, &before)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  const unsigned cores = usableCores();
  // The old mask is restored before the count is checked, so a wrong count does not leave later
  // tests on one core.
  ASSERT_EQ(::sched_setaffinity(0, sizeof before, &before), 0);
  EXPECT_EQ(cores, 1U);
  EXPECT_LE(usableCores(), static_cast<unsigned>(CPU_COUNT(&before)));
}
#endif

}  // namespace
}  // namespace torvane
