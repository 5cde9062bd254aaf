#include "compare/MatchKeys.h"

#include <functional>
#include <utility>

namespace torvane {

namespace {

// FNV-1a, which goes on byte by byte: a name's hash goes on from its prefix's.
constexpr std::uint64_t kHashStart = 14695981039346656037ULL;
constexpr std::uint64_t kHashPrime = 1099511628211ULL;

std::uint64_t hashOn(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kHashPrime;
  return hash;
}

// Whether headA + tailA is headB + tailB, where the pieces may split the texts at different places.
bool sameJoined(std::string_view headA, std::string_view tailA, std::string_view headB,
                std::string_view tailB) {
  if (headA.size() + tailA.size() != headB.size() + tailB.size()) return false;
  if (headA.size() > headB.size()) {
    std::swap(headA, headB);
    std::swap(tailA, tailB);
  }
  const std::size_t overlap = headB.size() - headA.size();
  return headB.substr(0, headA.size()) == headA && headB.substr(headA.size()) == tailA.substr(0, overlap) &&
         tailA.substr(overlap) == tailB;
}

}  // namespace

bool MatchKey::sameKey(const MatchKey& other) const {
  return hash == other.hash && number == other.number && sameJoined(prefix, own, other.prefix, other.own);
}

std::uint64_t prefixHash(std::string_view upperPrefix) { return hashOn(kHashStart, upperPrefix); }

MatchKey matchKey(std::string_view upperPrefix, std::uint64_t hashOfPrefix, std::string_view upperOwn,
                  std::int32_t number) {
  const auto h = static_cast<std::size_t>(hashOn(hashOfPrefix, upperOwn));
  return {upperPrefix, upperOwn, number,
          h ^ (std::hash<std::int32_t>{}(number) + 0x9e3779b9 + (h << 6) + (h >> 2))};
}

bool upperAlready(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z')) return false;
  return true;
}

KeyIndex::KeyIndex(const std::vector<MatchKey>& keys) : keys_(keys), nextSameKey_(keys.size(), kNone) {
  std::size_t size = 16;
  while (size < keys.size() * 2) size *= 2;
  slots_.assign(size, Slot{});
  std::vector<int> lastOfKey(size, kNone);
  for (int j = 0; j < static_cast<int>(keys.size()); ++j) {
    const std::size_t slot = find(keys[static_cast<std::size_t>(j)]);
    if (slots_[slot].first == kNone) {
      slots_[slot].first = j;
    } else {
      nextSameKey_[static_cast<std::size_t>(lastOfKey[slot])] = j;
    }
    lastOfKey[slot] = j;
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
