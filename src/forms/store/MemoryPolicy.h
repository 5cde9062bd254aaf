#pragma once

#include <cstddef>
#include <memory>

namespace torvane::store {

class ContextTable;
struct StoreContext;

// How a destroyed context's modules go.
enum class ContextEnd {
  TakenApart,
  TakenApartAndTrimmed,  // and the memory freed goes back to the system
  Retired,               // no handle names them; taken apart when the next context is created
};

// When a destroyed context's modules are taken apart, and when their memory goes back to the
// system: at once, or left for later so that a process that ends after its work, and leaves
// the store to the system, does not spend its last moments freeing its modules.
class MemoryPolicy {
 public:
  // A worker is a store made for a walk over many modules, which holds few at once.
  MemoryPolicy(bool lastContextsLeftToProcessEnd, bool worker)
      : lastContextsLeftToProcessEnd_(lastContextsLeftToProcessEnd), worker_(worker) {}

  // How a destroyed context whose modules were read from files of that many bytes ends.
  ContextEnd endOf(std::size_t moduleFileBytes) const;
  // The contexts retired are taken apart before another is created.
  void beforeContextCreated(ContextTable& contexts) const;
  // The context, no longer in the table, is taken apart or retired into it.
  void contextDestroyed(std::unique_ptr<StoreContext> context, ContextTable& contexts) const;

 private:
  bool lastContextsLeftToProcessEnd_;
  bool worker_;
};

}  // namespace torvane::store
