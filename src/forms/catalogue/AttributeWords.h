#pragma once

#include <span>
#include <string_view>

#include "forms/catalogue/PropertyRegistry.h"

namespace torvane {

// The words of an enumerated attribute that no property code reads (a graphic's type, the
// coordinate system's unit, a frame title's font); empty for any other attribute.
std::span<const EnumWord> attributeWords(std::string_view attribute);

}  // namespace torvane
