#include "forms/store/model/LiveObjects.h"

#include <algorithm>
#include <functional>

namespace torvane::store {

namespace {

bool before(const ObjectBlock* block, const void* address) { return std::less<>{}(block->begin(), address); }

}  // namespace

void LiveObjects::add(const ObjectBlock& block) {
  blocks_.insert(std::lower_bound(blocks_.begin(), blocks_.end(), block.begin(), before), &block);
}

void LiveObjects::remove(const ObjectBlock& block) {
  auto found = std::lower_bound(blocks_.begin(), blocks_.end(), block.begin(), before);
  if (found != blocks_.end() && *found == &block) blocks_.erase(found);
}

bool LiveObjects::contains(const void* object) const {
  if (object == nullptr) return false;
  // The last block that begins at or before the address.
  auto after = std::upper_bound(
      blocks_.begin(), blocks_.end(), object,
      [](const void* address, const ObjectBlock* block) { return std::less<>{}(address, block->begin()); });
  if (after == blocks_.begin() || !(*std::prev(after))->holds(object)) return false;
  return !static_cast<const StoreObject*>(object)->released();
}

}  // namespace torvane::store
