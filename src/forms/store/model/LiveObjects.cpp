/*
 * Tells whether an address is a live object without reading through it until a block has confirmed
 * it. Blocks stay sorted by address for a binary search, and each thread tries its two remembered
 * blocks first. The generation ties that memory to one state of one table, so add and remove must
 * both renew it.
 */
#include "forms/store/model/LiveObjects.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

namespace torvane::store {

namespace {

template <typename Placed>
bool before(const Placed& placed, const void* address) {
  return std::less<>{}(placed.begin, address);
}

// One counter serves all the tables, so two tables never share a generation.
std::uint64_t nextGeneration() {
  static std::atomic<std::uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The two blocks that the thread found last, the latest first, in the table of that generation:
// Compare reads two modules' objects in turn.
struct FoundBlocks {
  // Zero is never handed out, so a thread's first check starts with nothing remembered.
  std::uint64_t generation = 0;
  const ObjectBlock* blocks[2] = {nullptr, nullptr};
};
thread_local FoundBlocks found;

}  // namespace

LiveObjects::LiveObjects() : generation_(nextGeneration()) {}

void LiveObjects::add(const ObjectBlock& block) {
  blocks_.insert(std::lower_bound(blocks_.begin(), blocks_.end(), block.begin(), before<Placed>),
                 Placed{block.begin(), &block});
  generation_ = nextGeneration();
}

void LiveObjects::remove(const ObjectBlock& block) {
  auto at = std::lower_bound(blocks_.begin(), blocks_.end(), block.begin(), before<Placed>);
  if (at != blocks_.end() && at->block == &block) blocks_.erase(at);
  generation_ = nextGeneration();
}

const ObjectBlock* LiveObjects::search(const void* object) const {
  // The last block that begins at or before the address.
  auto after = std::upper_bound(
      blocks_.begin(), blocks_.end(), object,
      [](const void* address, const Placed& placed) { return std::less<>{}(address, placed.begin); });
  // With blocks beginning at 100 and 500, address 300 selects the one at 100, and holds then
  // decides. An address below the first block has no candidate.
  if (after == blocks_.begin() || !std::prev(after)->block->holds(object)) return nullptr;
  return std::prev(after)->block;
}

bool LiveObjects::contains(const void* object) const {
  if (object == nullptr) return false;
  FoundBlocks& last = found;
  // This comes before the remembered blocks are used, since one of them may have been removed and
  // destroyed.
  if (last.generation != generation_) last = FoundBlocks{generation_, {nullptr, nullptr}};
  const ObjectBlock* block = nullptr;
  if (last.blocks[0] && last.blocks[0]->holds(object)) {
    block = last.blocks[0];
  } else if (last.blocks[1] && last.blocks[1]->holds(object)) {
    block = last.blocks[1];
    std::swap(last.blocks[0], last.blocks[1]);
  } else {
    block = search(object);
    if (!block) return false;
    // The new block becomes the latest, the former latest moves to second place and the former
    // second is dropped.
    last.blocks[1] = std::exchange(last.blocks[0], block);
  }
  // The cast is valid only because a block has confirmed that an object was made at this address.
  return !static_cast<const StoreObject*>(object)->released();
}

}  // namespace torvane::store
