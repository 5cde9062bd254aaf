#pragma once

#include <span>

#include "forms/ObjectKind.h"

namespace torvane {

// Forms' default of one property on an object of one kind that does not set it.
struct KindDefault {
  ObjectKind kind;
  int code;
  const char* value;  // as a Dump="All" export writes it: a number for an enumeration, true or false
  int sameAs = 0;     // not 0: the default is the value of this other property of the object
};

// Null when the table does not know Forms' default of that property for that kind; the property
// registry's default then applies.
const KindDefault* findKindDefault(ObjectKind kind, int code);

// Every entry, ordered by kind, then by code.
std::span<const KindDefault> allKindDefaults();

}  // namespace torvane
