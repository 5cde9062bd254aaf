#include "compare/MatchKeys.h"

#include <gtest/gtest.h>

#include <vector>

namespace torvane {
namespace {

// B's objects of each key in B's order, and which of B's keys an object of A had.
TEST(KeyIndex, ChainsEachKeysObjectsInOrderAndTellsWhichWereMatched) {
  const std::vector<MatchKey> keysOfB = {{"X.A", 0}, {"X.B", 0}, {"X.A", 0}, {"C", 0}, {"X.A", 7}};
  KeyIndex index(keysOfB);
  const int first = index.firstMatch({"X.A", 0});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(index.nextMatch(first), 2);
  EXPECT_EQ(index.nextMatch(2), KeyIndex::kNone);
  EXPECT_EQ(index.firstMatch({"X.A", 7}), 4) << "the number is part of the key";
  EXPECT_EQ(index.firstMatch({"X.D", 0}), KeyIndex::kNone);
  const std::vector<bool> matched = {index.matched(0), index.matched(1), index.matched(2), index.matched(3),
                                     index.matched(4)};
  EXPECT_EQ(matched, (std::vector<bool>{true, false, true, false, true}));
}

}  // namespace
}  // namespace torvane
