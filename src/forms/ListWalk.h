#pragma once

#include "forms/FormsApi.h"

namespace torvane {

// Walks one list of an owner: its first object, then each next object until null.
// The next object is taken before the current one is visited, so that a visit may
// destroy the current object.
class ListWalk {
 public:
  ListWalk(FormsApi& api, ContextHandle context, ObjectKind ownerKind, ObjectHandle owner, int listCode,
           ObjectKind kind);

  bool done() const { return current_ == nullptr; }
  ObjectHandle current() const { return current_; }
  void advance();

 private:
  ObjectHandle nextOf(ObjectHandle object);

  FormsApi& api_;
  ContextHandle context_;
  ObjectKind kind_;
  ObjectHandle current_ = nullptr;
  ObjectHandle next_ = nullptr;
};

// The name of the object (code 300), owned by the API; null when it has none.
const char* objectName(FormsApi& api, ContextHandle context, ObjectKind kind, ObjectHandle object);

}  // namespace torvane
