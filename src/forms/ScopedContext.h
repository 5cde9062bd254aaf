#pragma once

#include "forms/FormsApi.h"

namespace torvane {

// A Forms API context that lives as long as this object: destroying the context releases every
// module loaded into it, on every way out of its scope.
class ScopedContext {
 public:
  explicit ScopedContext(FormsApi& api) : api_(api) {
    api_.createContext(context_, ContextAttributes{}).ignore();
  }
  ~ScopedContext() {
    if (context_ != nullptr) api_.destroyContext(context_).ignore();
  }
  ScopedContext(const ScopedContext&) = delete;
  ScopedContext& operator=(const ScopedContext&) = delete;

  ContextHandle get() const { return context_; }

 private:
  FormsApi& api_;
  ContextHandle context_ = nullptr;
};

}  // namespace torvane
