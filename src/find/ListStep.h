#pragma once

#include "forms/FormsApi.h"

namespace torvane {

// One step down: the list on the owner and the kind of the objects in it.
struct ListStep {
  ObjectKind kind;
  int listCode;
  // The list is read only on an owner whose number property has this value; 0: on every owner.
  int onlyWhenProperty = 0;
  int onlyWhenValue = 0;
};

// Whether the step's list is read on this owner.
bool listReadOn(const ListStep& step, FormsApi& api, ContextHandle context, ObjectKind ownerKind,
                ObjectHandle owner);

}  // namespace torvane
