#include "report/LogTarget.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace torvane {
namespace {

using testing::TempDir;

// A list long enough to be read in several shares, with what each share must tell placed late
// in the list: a module that grants the group less, the log's file twice (the first is the one
// named), and then a module that is gone.
TEST(LogAgainstModules, ALongListReadInSharesTellsWhatOneReadingTells) {
  TempDir dir;
  constexpr std::size_t kModules = 2'000;
  std::vector<std::string> read;
  for (std::size_t i = 0; i < kModules; ++i) {
    read.push_back(dir.file("M" + std::to_string(i) + ".fmb"));
    testing::writeFile(read.back(), std::string(i % 7, 'x'));
    ::chmod(read.back().c_str(), i == 1'900 ? 0640 : 0664);
  }
  const std::string log = read[1'300];
  read[1'600] = dir.path().string() + "/./M1300.fmb";
  const std::vector<std::string> written = {dir.file("M5.fmb.bak")};

  const auto expectSharesAgree = [&](const LogAgainstModules& alone) {
    for (const std::size_t threads : {2, 3, 16}) {
      const LogAgainstModules shared = logAgainstModules(log, read, written, threads);
      EXPECT_EQ(shared.mode.bits, alone.mode.bits) << threads;
      EXPECT_EQ(shared.moduleNamed, alone.moduleNamed) << threads;
      EXPECT_EQ(shared.readSizes, alone.readSizes) << threads;
    }
  };
  const LogAgainstModules alone = logAgainstModules(log, read, written, 1);
  EXPECT_EQ(alone.mode.bits, 0640u);
  EXPECT_EQ(alone.moduleNamed, read[1'300]);
  ASSERT_EQ(alone.readSizes.size(), kModules);
  EXPECT_EQ(alone.readSizes[1'999], 1'999u % 7);
  expectSharesAgree(alone);

  // A module gone grants nothing and measures 0.
  std::filesystem::remove(read[1'700]);
  const LogAgainstModules gone = logAgainstModules(log, read, written, 1);
  EXPECT_EQ(gone.mode.bits, 0600u);
  EXPECT_EQ(gone.readSizes[1'700], 0u);
  expectSharesAgree(gone);
}

}  // namespace
}  // namespace torvane
