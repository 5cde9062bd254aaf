#pragma once

#include <string>

#include "forms/store/model/StoreModule.h"

namespace torvane::store {

// The module's document as module files write it: the frame as it was read, every node as it
// stands, values and the blanks between attributes as the file had them, self-closed empty elements.
std::string writeDocument(const StoreModule& module);

}  // namespace torvane::store
