#include "forms/store/MemoryPolicy.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <utility>

#include "forms/store/ContextTable.h"

namespace torvane::store {

namespace {

// A run loads module after module, each on whichever thread is free: the memory of a large one
// goes back to the system when it is destroyed, or every thread's heap would keep its own
// largest module and a run's memory would grow with its modules.
constexpr std::size_t kTrimAfterBytes = std::size_t{4} << 20;

void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

ContextEnd MemoryPolicy::endOf(std::size_t moduleFileBytes) const {
  const bool large = moduleFileBytes >= kTrimAfterBytes;
  // A worker's large module goes at once, and gives its memory back, whatever the options: left
  // for later, it would stay outside the budget of the modules that the workers hold at once.
  if (lastContextsLeftToProcessEnd_ && !(large && worker_)) return ContextEnd::Retired;
  return large ? ContextEnd::TakenApartAndTrimmed : ContextEnd::TakenApart;
}

void MemoryPolicy::beforeContextCreated(ContextTable& contexts) const { contexts.takeApartRetired(); }

void MemoryPolicy::contextDestroyed(std::unique_ptr<StoreContext> context, ContextTable& contexts) const {
  const ContextEnd end = endOf(context->fileBytes());
  if (end == ContextEnd::Retired) {
    contexts.keepRetired(std::move(context));
    return;
  }
  context.reset();
  if (end == ContextEnd::TakenApartAndTrimmed) returnFreedMemory();
}

}  // namespace torvane::store
