#pragma once

#include <vector>

#include "forms/store/model/ObjectBlock.h"

namespace torvane::store {

// The blocks of every module held, so that a stale or foreign handle is refused. Every
// property read checks its handle here: a search of the few blocks, by address, and a look
// at the object whether it was released, rather than a probe of a table of every object. The
// check changes nothing, so that modules may be read on several threads at once.
class LiveObjects {
 public:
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
  std::vector<Placed> blocks_;
};

}  // namespace torvane::store
