#include "fullcompare/DirectoryModules.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

using Paths = std::vector<std::string>;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(DirectoryModules, PairNamesAlikeExactlyFirstAndLoseNone) {
  const struct {
    const char* name;
    Paths a, b;
    Pairs pairs;
    Paths onlyInA, onlyInB;
  } cases[] = {
      {"exactly alike before alike in any case",
       {"a/ORDERS.fmb", "a/orders.fmb"},
       {"b/orders.fmb"},
       {{"a/orders.fmb", "b/orders.fmb"}},
       {"a/ORDERS.fmb"},
       {}},
      {"alike in any case, the first in byte order",
       {"a/orders.fmb", "a/ORDERS.fmb"},
       {"b/Orders.fmb"},
       {{"a/ORDERS.fmb", "b/Orders.fmb"}},
       {"a/orders.fmb"},
       {}},
      {"one exactly, the others in any case",
       {"a/orders.fmb", "a/ORDERS.fmb"},
       {"b/orders.FMB", "b/ORDERS.fmb"},
       {{"a/ORDERS.fmb", "b/ORDERS.fmb"}, {"a/orders.fmb", "b/orders.FMB"}},
       {},
       {}},
      {"in the order of the upper-cased names",
       {"a/b.fmb", "a/C.pll", "a/A.fmb", "a/d.fmb"},
       {"b/c.pll", "b/B.FMB", "b/a.fmb", "b/E.fmb"},
       {{"a/A.fmb", "b/a.fmb"}, {"a/b.fmb", "b/B.FMB"}, {"a/C.pll", "b/c.pll"}},
       {"a/d.fmb"},
       {"b/E.fmb"}},
  };
  for (const auto& c : cases) {
    const auto pairing = pairModules(c.a, c.b);
    EXPECT_EQ(pairing.pairs, c.pairs) << c.name;
    EXPECT_EQ(pairing.onlyInA, c.onlyInA) << c.name;
    EXPECT_EQ(pairing.onlyInB, c.onlyInB) << c.name;
  }
}

}  // namespace
}  // namespace torvane
