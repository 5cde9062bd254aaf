#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <vector>

#include "forms/store/file/DirectoryListings.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

// While one thread lists a directory, another asking whether it holds a file finds one that is
// there under the name as spelled without waiting; any other answer waits for the listing, and
// every answer is the listing's.
TEST(DirectoryListings, AnswerAFileThereAsSpelledWhileAnotherThreadListsTheDirectory) {
  TempDir dir, elsewhere;
  writeFile(dir.path() / "AppStand.fmb", "");
  fs::create_directory(dir.path() / "Sub.fmb");
  fs::create_directory_symlink(elsewhere.path(), dir.path() / "Linked.fmb");
  writeFile(elsewhere.path() / "target", "");
  fs::create_symlink(elsewhere.path() / "target", dir.path() / "Std.olb");
  const struct {
    const char* name;
    bool held;
    bool withoutWaiting;
  } cases[] = {
      {"AppStand.fmb", true, true}, {"Std.olb", true, true},      {"APPSTAND.FMB", true, false},
      {"Sub.fmb", false, false},    {"Linked.fmb", false, false}, {"Gone.fmb", false, false},
  };
  std::vector<std::future<bool>> answers;
  bool listing = false;
  store::DirectoryListings listings([&](const fs::path&) {
    if (listing) return;
    listing = true;
    for (const auto& c : cases) {
      answers.push_back(std::async(std::launch::async, [&] { return listings.holds(dir.path(), c.name); }));
      if (c.withoutWaiting) {
        EXPECT_EQ(answers.back().wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.name;
      }
    }
  });
  EXPECT_EQ(listings.fileNamed(dir.path(), "appstand.fmb"), "AppStand.fmb");
  ASSERT_EQ(answers.size(), std::size(cases));
  for (std::size_t i = 0; i < answers.size(); ++i)
    EXPECT_EQ(answers[i].get(), cases[i].held) << cases[i].name;
}

}  // namespace
}  // namespace torvane::testing
