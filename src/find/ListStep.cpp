/*
 * Decides whether a step's list applies to an owner by comparing one number property of the owner
 * with a wanted value.
 */
#include "find/ListStep.h"

#include <cstdint>

namespace torvane {

bool listReadOn(const ListStep& step, FormsApi& api, ContextHandle context, ObjectKind ownerKind,
                ObjectHandle owner) {
  if (step.onlyWhenProperty == 0) return true;
  std::int32_t value = 0;
  api.getNumProp(ownerKind, context, owner, step.onlyWhenProperty, value).ignore();
  return value == step.onlyWhenValue;
}

}  // namespace torvane
