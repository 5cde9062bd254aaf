#include "compare/MatchKeys.h"

#include <functional>

namespace torvane {

MatchKey::MatchKey(std::string_view upperName, std::int32_t number) : upperName(upperName), number(number) {
  const std::size_t h = std::hash<std::string_view>{}(upperName);
  hash = h ^ (std::hash<std::int32_t>{}(number) + 0x9e3779b9 + (h << 6) + (h >> 2));
}

KeyIndex::KeyIndex(const std::vector<MatchKey>& keys)
    : keys_(keys), nextSameKey_(keys.size(), kNone), slotOfKey_(keys.size()) {
  std::size_t size = 16;
  while (size < keys.size() * 2) size *= 2;
  slots_.assign(size, Slot{});
  for (int j = 0; j < static_cast<int>(keys.size()); ++j) {
    const std::size_t at = find(keys[static_cast<std::size_t>(j)]);
    Slot& slot = slots_[at];
    if (slot.first == kNone) {
      slot.first = j;
    } else {
      nextSameKey_[static_cast<std::size_t>(slot.last)] = j;
    }
    slot.last = j;
    slotOfKey_[static_cast<std::size_t>(j)] = at;
  }
}

int KeyIndex::firstMatch(const MatchKey& key) {
  Slot& slot = slots_[find(key)];
  if (slot.first != kNone) slot.matched = true;
  return slot.first;
}

std::size_t KeyIndex::find(const MatchKey& key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = key.hash & mask;; slot = (slot + 1) & mask)
    if (slots_[slot].first == kNone || keys_[static_cast<std::size_t>(slots_[slot].first)].sameKey(key))
      return slot;
}

}  // namespace torvane
