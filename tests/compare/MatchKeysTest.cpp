#include "compare/MatchKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvane {
namespace {

MatchKey keyOf(std::string_view upperPrefix, std::string_view upperOwn, std::int32_t number = 0) {
  return matchKey(upperPrefix, prefixHash(upperPrefix), upperOwn, number);
}

// A key is the whole report name: two names split at different places between the prefix
// and the own name are the same key, and the number must agree as well.
TEST(MatchKey, IsTheWholeNameWhereverItIsSplit) {
  const struct {
    std::string_view prefixA, ownA, prefixB, ownB;
    std::int32_t numberA, numberB;
    bool same;
  } cases[] = {
      {"BLOCK1.", "ITEM1", "BLOCK1.", "ITEM1", 0, 0, true},
      {"A.B.", "C", "A.", "B.C", 0, 0, true},
      {"", "A.B.C", "A.B.", "C", 0, 0, true},
      {"BLOCK1.", "ITEM1", "BLOCK1.", "ITEM2", 0, 0, false},
      {"BLOCK1.", "ITEM1", "BLOCK1", ".ITEM1X", 0, 0, false},
      {"A.", "B", "A.", "B", 1, 2, false},
      {"A.", "B", "A.", "B", 2, 2, true},
  };
  for (const auto& c : cases) {
    const MatchKey a = keyOf(c.prefixA, c.ownA, c.numberA);
    const MatchKey b = keyOf(c.prefixB, c.ownB, c.numberB);
    EXPECT_EQ(a.sameKey(b), c.same) << c.prefixA << c.ownA << " / " << c.prefixB << c.ownB;
    EXPECT_EQ(b.sameKey(a), c.same) << c.prefixB << c.ownB << " / " << c.prefixA << c.ownA;
  }
}

TEST(KeyIndex, ChainsEachKeysObjectsInOrderAndTellsWhichWereMatched) {
  const std::vector<MatchKey> keysOfB = {keyOf("X.", "A"), keyOf("X.", "B"), keyOf("X", ".A"),
                                         keyOf("", "C")};
  KeyIndex index(keysOfB);
  const int first = index.firstMatch(keyOf("", "X.A"));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(index.nextMatch(first), 2);
  EXPECT_EQ(index.nextMatch(2), KeyIndex::kNone);
  EXPECT_EQ(index.firstMatch(keyOf("X.", "D")), KeyIndex::kNone);
  EXPECT_TRUE(index.matched(0));
  EXPECT_FALSE(index.matched(1));
  EXPECT_TRUE(index.matched(2));
  EXPECT_FALSE(index.matched(3));
}

TEST(UpperAlready, HoldsOnlyForAsciiWithoutLowerCase) {
  EXPECT_TRUE(upperAlready("BLOCK_1.ITEM$2"));
  EXPECT_TRUE(upperAlready(""));
  EXPECT_FALSE(upperAlready("Block_1"));
  EXPECT_FALSE(upperAlready("\xc3\x89T\xc3\x89"));  // ÉTÉ: upper-case, but not ASCII
}

}  // namespace
}  // namespace torvane
