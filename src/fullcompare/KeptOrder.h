#pragma once

#include <cstddef>
#include <vector>

namespace torvane::full {

// A matched object of an ordered kind, in Form A's order.
struct OrderedPair {
  std::size_t rankInB = 0;  // its place among the matched objects of its kind in Form B's order, from 0
  bool samePlace = false;   // it stands at the same position on both sides
};

// Which pairs keep their order: a longest common subsequence of the two orders, and of those the
// one that keeps the most objects at their places (of equal ones, the one that keeps the later
// objects of Form A). The others moved.
std::vector<bool> keptInOrder(const std::vector<OrderedPair>& pairs);

}  // namespace torvane::full
