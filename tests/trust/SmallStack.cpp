/*
 * Runs a callable on a new POSIX thread with a chosen stack size, which std::thread cannot set,
 * and blocks until it ends, so passing the callable's address without a copy is enough.
 */
#include "trust/SmallStack.h"

#include <pthread.h>

#include <stdexcept>

namespace torvane::testing {

namespace {

void* runWork(void* work) {
  (*static_cast<const std::function<void()>*>(work))();
  return nullptr;
}

}  // namespace

void runOnStackOf(std::size_t bytes, const std::function<void()>& work) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, bytes);
  pthread_t thread;
  int created = pthread_create(&thread, &attributes, runWork, const_cast<std::function<void()>*>(&work));
  pthread_attr_destroy(&attributes);
  if (created != 0) throw std::runtime_error("cannot start a thread");
  pthread_join(thread, nullptr);
}

}  // namespace torvane::testing
