#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

// What identifies an object across the two modules: its report name upper-cased, as Forms matches
// names without regard to case, and the number that the rules match besides. The name is held in
// its two pieces, the prefix that its list shares and its own name, each viewed where it already
// is, and the hash is that of the whole name.
struct MatchKey {
  std::string_view prefix;
  std::string_view own;
  std::int32_t number = 0;
  std::size_t hash = 0;

  bool sameKey(const MatchKey& other) const;
};

// The hash that the keys of the names after an upper-cased prefix go on from.
std::uint64_t prefixHash(std::string_view upperPrefix);

// The key of a name after a prefix, both upper-cased; the views must outlive the key.
MatchKey matchKey(std::string_view upperPrefix, std::uint64_t hashOfPrefix, std::string_view upperOwn,
                  std::int32_t number);

// Whether upper-casing leaves the text as it is: ASCII without a lower-case letter, as nearly
// every Forms name is.
bool upperAlready(std::string_view text);

// Form B's objects by key: each key's objects chained in B's order from the first, in a table
// probed in place, which also records whether an object of Form A had the key.
class KeyIndex {
 public:
  explicit KeyIndex(const std::vector<MatchKey>& keys);

  // The first of B's objects with the key, or kNone; the key is then known to be in Form A.
  int firstMatch(const MatchKey& key);
  int nextMatch(int j) const { return nextSameKey_[static_cast<std::size_t>(j)]; }
  // Whether an object of Form A has the key of B's object.
  bool matched(int j) const { return slots_[find(keys_[static_cast<std::size_t>(j)])].matched; }

  static constexpr int kNone = -1;

 private:
  struct Slot {
    int first = kNone;
    bool matched = false;
  };

  // The slot of the key, or the empty slot where it would go.
  std::size_t find(const MatchKey& key) const;

  const std::vector<MatchKey>& keys_;
  std::vector<int> nextSameKey_;
  std::vector<Slot> slots_;
};

}  // namespace torvane
