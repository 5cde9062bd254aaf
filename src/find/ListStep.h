#pragma once

#include "forms/FormsApi.h"
#include "forms/ObjectLists.h"
#include "operation/ObjectTypes.h"

namespace torvane {

// One step down: the list on the owner and the kind of the objects in it.
struct ListStep {
  ObjectKind kind;
  int listCode;
  // The list is read only on an owner whose number property has this value; 0: on every owner.
  int onlyWhenProperty = 0;
  int onlyWhenValue = 0;
};

// The form's list of the type's objects.
constexpr ListStep formList(ObjectType type) {
  const ObjectTypeRow& row = objectTypeRow(type);
  return {row.kind, row.listCode};
}

// The owner's list of objects of that kind, for the lists that are not a type's on the form.
constexpr ListStep ownerList(ObjectKind owner, ObjectKind kind) { return {kind, listCodeOf(owner, kind)}; }

// Whether the step's list is read on this owner.
bool listReadOn(const ListStep& step, FormsApi& api, ContextHandle context, ObjectKind ownerKind,
                ObjectHandle owner);

}  // namespace torvane
