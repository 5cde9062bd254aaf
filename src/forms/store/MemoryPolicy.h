#pragma once

#include <memory>

namespace torvane::store {

class ContextTable;
struct StoreContext;

// When a destroyed context's modules are taken apart, and when their memory goes back to the
// system: at once, or left for later so that a process that ends after its work, and leaves
// the store to the system, does not spend its last moments freeing its modules.
class MemoryPolicy {
 public:
  // A worker is a store made for a walk over many modules, which holds few at once.
  MemoryPolicy(bool lastContextsLeftToProcessEnd, bool worker)
      : lastContextsLeftToProcessEnd_(lastContextsLeftToProcessEnd), worker_(worker) {}

  // The contexts left for later are taken apart before another is created.
  void beforeContextCreated(ContextTable& contexts) const;
  // The context, no longer in the table, is taken apart or retired into it.
  void contextDestroyed(std::unique_ptr<StoreContext> context, ContextTable& contexts) const;

 private:
  bool lastContextsLeftToProcessEnd_;
  bool worker_;
};

}  // namespace torvane::store
