#pragma once

#include <cstdint>
#include <vector>

#include "forms/store/model/ObjectBlock.h"

namespace torvane::store {

// The blocks of every module held, so that a stale or foreign handle is refused. Every
// property read checks its handle here: a search of the few blocks, by address, and a look
// at the object whether it was released, rather than a probe of a table of every object. Each
// thread remembers the last blocks that it found, which hold the next handle nearly always; the
// check changes nothing that another thread reads, so that modules may be read on several
// threads at once.
class LiveObjects {
 public:
  LiveObjects();

  void add(const ObjectBlock& block);
  void remove(const ObjectBlock& block);
  bool contains(const void* object) const;

 private:
  // Each block beside where it begins, in the order of their addresses: a search reads the
  // addresses in one array, never the blocks it passes.
  struct Placed {
    const void* begin;
    const ObjectBlock* block;
  };
  const ObjectBlock* search(const void* object) const;

  std::vector<Placed> blocks_;
  // Changed whenever a block comes or goes, and unique to this table at that moment: the blocks
  // that a thread remembers are those of this table while it is the same.
  std::uint64_t generation_;
};

}  // namespace torvane::store
