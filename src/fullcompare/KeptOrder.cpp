#include "fullcompare/KeptOrder.h"

#include <tuple>

namespace torvane::full {

namespace {

// The best chain of pairs kept in order that ends at a pair: the pairs of a common
// subsequence are increasing in Form B's rank as they are in Form A's order.
struct Chain {
  int length = 0;
  int samePlaces = 0;
  int last = -1;  // the pair it ends at; -1 for none

  bool operator>(const Chain& other) const {
    return std::tie(length, samePlaces, last) > std::tie(other.length, other.samePlaces, other.last);
  }
};

// The best chain ending below a rank, over ranks in a Fenwick tree: n log n for a block of
// thousands of items.
class BestChains {
 public:
  explicit BestChains(std::size_t ranks) : tree_(ranks + 1) {}

  Chain below(std::size_t rank) const {
    Chain best;
    for (std::size_t at = rank; at > 0; at -= at & (~at + 1))
      if (tree_[at] > best) best = tree_[at];
    return best;
  }

  void endAt(std::size_t rank, const Chain& chain) {
    for (std::size_t at = rank + 1; at < tree_.size(); at += at & (~at + 1))
      if (chain > tree_[at]) tree_[at] = chain;
  }

 private:
  std::vector<Chain> tree_;
};

}  // namespace

std::vector<bool> keptInOrder(const std::vector<OrderedPair>& pairs) {
  BestChains chains(pairs.size());
  std::vector<int> previous(pairs.size(), -1);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Chain before = chains.below(pairs[i].rankInB);
    previous[i] = before.last;
    chains.endAt(pairs[i].rankInB,
                 {before.length + 1, before.samePlaces + (pairs[i].samePlace ? 1 : 0), static_cast<int>(i)});
  }
  std::vector<bool> kept(pairs.size(), false);
  for (int at = chains.below(pairs.size()).last; at >= 0; at = previous[static_cast<std::size_t>(at)])
    kept[static_cast<std::size_t>(at)] = true;
  return kept;
}

}  // namespace torvane::full
