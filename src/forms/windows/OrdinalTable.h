#pragma once

#include <optional>
#include <string_view>

#include "forms/ObjectKind.h"

namespace torvane {

// The Forms 6.0 library exports its operations by ordinal only; these are the ones
// that exist once per object kind.
enum class KindOperation {
  Create,  // for attached libraries the library's create is attach, with attach's arguments
  Destroy,
  Copy,
  GetBool,
  GetNum,
  GetObj,
  GetText,
  IsSubclassed,
  Subclass,
  IsPropInherited,
};
inline constexpr int kKindOperationCount = static_cast<int>(KindOperation::IsPropInherited) + 1;

// The operations that exist once for the whole library.
enum class GlobalOperation {
  CreateContext,
  DestroyContext,
  LoadForm,
  SaveForm,
  LoadLibrary,
  PropertyName,
  PropertyType,
};
inline constexpr int kGlobalOperationCount = static_cast<int>(GlobalOperation::PropertyType) + 1;

// The export ordinal of that operation for that kind; none when the library has no such
// operation for the kind, which is then never bound.
std::optional<int> kindOrdinal(ObjectKind kind, KindOperation operation);

int globalOrdinal(GlobalOperation operation);

std::string_view kindOperationName(KindOperation operation);
std::string_view globalOperationName(GlobalOperation operation);

}  // namespace torvane
