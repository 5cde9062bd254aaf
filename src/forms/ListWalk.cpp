/*
 * Steps through a chain of objects, reading the first from a list property of the owner and the
 * others from each object's Next property.
 */
#include "forms/ListWalk.h"

#include "forms/PropertyCodes.h"

namespace torvane {

ListWalk::ListWalk(FormsApi& api, ContextHandle context, ObjectKind ownerKind, ObjectHandle owner,
                   int listCode, ObjectKind kind)
    : api_(api), context_(context), kind_(kind) {
  api_.getObjProp(ownerKind, context_, owner, listCode, current_).ignore();
  next_ = nextOf(current_);
}

void ListWalk::advance() {
  current_ = next_;
  next_ = nextOf(current_);
}

ObjectHandle ListWalk::nextOf(ObjectHandle object) {
  ObjectHandle next = nullptr;
  // A null object has no next, so an empty list and the step past the last object need no API
  // call.
  if (object != nullptr) api_.getObjProp(kind_, context_, object, prop::Next, next).ignore();
  return next;
}

const char* objectName(FormsApi& api, ContextHandle context, ObjectKind kind, ObjectHandle object) {
  const char* name = nullptr;
  api.getTextProp(kind, context, object, prop::Name, name).ignore();
  return name;
}

}  // namespace torvane
