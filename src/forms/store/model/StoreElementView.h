#pragma once

#include "forms/ModuleElementView.h"
#include "forms/store/model/StoreModule.h"

namespace torvane::store {

// The element tree of a loaded module, with the object of each element that is one.
InspectedElement inspectModule(const StoreModule& module);

}  // namespace torvane::store
