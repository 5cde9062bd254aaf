#include "forms/store/model/LiveObjects.h"

#include <algorithm>
#include <functional>

namespace torvane::store {

namespace {

template <typename Placed>
bool before(const Placed& placed, const void* address) {
  return std::less<>{}(placed.begin, address);
}

}  // namespace

void LiveObjects::add(const ObjectBlock& block) {
  blocks_.insert(std::lower_bound(blocks_.begin(), blocks_.end(), block.begin(), before<Placed>),
                 Placed{block.begin(), &block});
}

void LiveObjects::remove(const ObjectBlock& block) {
  auto found = std::lower_bound(blocks_.begin(), blocks_.end(), block.begin(), before<Placed>);
  if (found != blocks_.end() && found->block == &block) blocks_.erase(found);
}

bool LiveObjects::contains(const void* object) const {
  if (object == nullptr) return false;
  // The last block that begins at or before the address.
  auto after = std::upper_bound(
      blocks_.begin(), blocks_.end(), object,
      [](const void* address, const Placed& placed) { return std::less<>{}(address, placed.begin); });
  if (after == blocks_.begin() || !std::prev(after)->block->holds(object)) return false;
  return !static_cast<const StoreObject*>(object)->released();
}

}  // namespace torvane::store
