#pragma once

namespace torvane::store {

class StoreObject;

// One list of an object: its code, its first and last objects, and the object's next list.
struct ObjectList {
  int code;
  StoreObject* first;
  StoreObject* last;
  ObjectList* next;
};

}  // namespace torvane::store
