#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace torvane {

// What identifies an object across the two modules: its report name upper-cased, as Forms matches
// names without regard to case, and the number that the rules match besides.
struct MatchKey {
  MatchKey(std::string_view upperName, std::int32_t number);

  std::string_view upperName;  // must outlive the key
  std::int32_t number;
  std::size_t hash;

  bool sameKey(const MatchKey& other) const {
    return hash == other.hash && number == other.number && upperName == other.upperName;
  }
};

// Form B's objects by key: each key's objects chained in B's order from the first, in a table
// probed in place, which also records whether an object of Form A had the key.
class KeyIndex {
 public:
  explicit KeyIndex(const std::vector<MatchKey>& keys);

  // The first of B's objects with the key, or kNone; the key is then known to be in Form A.
  int firstMatch(const MatchKey& key);
  int nextMatch(int j) const { return nextSameKey_[static_cast<std::size_t>(j)]; }
  // Whether an object of Form A has the key of B's object.
  bool matched(int j) const { return slots_[slotOfKey_[static_cast<std::size_t>(j)]].matched; }

  static constexpr int kNone = -1;

 private:
  struct Slot {
    int first = kNone;
    int last = kNone;
    bool matched = false;
  };

  // The slot of the key, or the empty slot where it would go.
  std::size_t find(const MatchKey& key) const;

  const std::vector<MatchKey>& keys_;
  std::vector<int> nextSameKey_;
  std::vector<std::size_t> slotOfKey_;  // of each of B's objects
  std::vector<Slot> slots_;
};

}  // namespace torvane
