#include "forms/store/LiveObjects.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace torvane::store {

namespace {

const void* const kRemoved = reinterpret_cast<const void*>(std::uintptr_t{1});
constexpr std::size_t kSmallestTable = 64;
// Fibonacci hashing spreads the addresses, whose low bits are the same for every object.
constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;

}  // namespace

std::size_t LiveObjects::firstSlot(const void* object) const {
  const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
  return static_cast<std::size_t>((address * kSpread) >> 32) & (slots_.size() - 1);
}

void LiveObjects::rebuild(std::size_t size) {
  std::vector<const void*> previous = std::move(slots_);
  slots_.assign(size, nullptr);
  filled_ = live_;
  for (const void* object : previous) {
    if (object == nullptr || object == kRemoved) continue;
    std::size_t slot = firstSlot(object);
    while (slots_[slot] != nullptr) slot = (slot + 1) & (slots_.size() - 1);
    slots_[slot] = object;
  }
}

void LiveObjects::add(const StoreObject* object) {
  // At most half full, markers included, so that probes stay short and always end; rebuilt at
  // least a quarter full, so that the table costs a few slots an object.
  if ((filled_ + 1) * 2 > slots_.size())
    rebuild(std::max(kSmallestTable, std::bit_ceil((live_ + 1) * 2 + 1)));
  std::size_t slot = firstSlot(object);
  while (slots_[slot] != nullptr && slots_[slot] != kRemoved) slot = (slot + 1) & (slots_.size() - 1);
  if (slots_[slot] == nullptr) ++filled_;
  slots_[slot] = object;
  ++live_;
}

void LiveObjects::remove(const StoreObject* object) {
  for (auto& recent : recent_)
    if (recent == object) recent = nullptr;
  if (slots_.empty()) return;
  for (std::size_t slot = firstSlot(object); slots_[slot] != nullptr; slot = (slot + 1) & (slots_.size() - 1))
    if (slots_[slot] == object) {
      slots_[slot] = kRemoved;
      --live_;
      return;
    }
}

bool LiveObjects::contains(const void* object) const {
  if (object == nullptr || object == kRemoved || slots_.empty()) return false;
  if (object == recent_[0] || object == recent_[1]) return true;
  for (std::size_t slot = firstSlot(object); slots_[slot] != nullptr; slot = (slot + 1) & (slots_.size() - 1))
    if (slots_[slot] == object) {
      recent_[1] = recent_[0];
      recent_[0] = object;
      return true;
    }
  return false;
}

}  // namespace torvane::store
