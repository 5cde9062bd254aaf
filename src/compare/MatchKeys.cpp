#include "compare/MatchKeys.h"

#include <cstring>

namespace torvane {

namespace {

constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15u;

std::uint64_t mixed(std::uint64_t h, std::uint64_t word) {
  h = (h ^ word) * kMultiplier;
  return h ^ (h >> 29);
}

// The index takes the low bits: the high ones are spread onto them.
std::uint64_t finished(std::uint64_t h) {
  h = (h ^ (h >> 32)) * kMultiplier;
  return h ^ (h >> 32);
}

// A name of a few words is hashed eight bytes at a time: the library's hash of a text takes
// several times as many instructions on names this short, and the keys need no more than a
// spread over the index's slots.
std::uint64_t hashOf(std::string_view text, std::int32_t number) {
  std::uint64_t h = mixed(text.size(), static_cast<std::uint32_t>(number));
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    h = mixed(h, word);
  }
  if (at == text.size()) return finished(h);
  // The last bytes: the text's last eight, some of them hashed already, or a short text byte by byte.
  std::uint64_t word = 0;
  if (text.size() >= 8) {
    std::memcpy(&word, text.data() + text.size() - 8, 8);
  } else {
    for (; at < text.size(); ++at) word = word << 8 | static_cast<unsigned char>(text[at]);
  }
  return finished(mixed(h, word));
}

}  // namespace

MatchKey::MatchKey(std::string_view upperName, std::int32_t number)
    : upperName(upperName), number(number), hash(static_cast<std::size_t>(hashOf(upperName, number))) {}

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
