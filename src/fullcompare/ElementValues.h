#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/FormsApi.h"
#include "forms/ModuleElementView.h"
#include "forms/catalogue/PropertyRegistry.h"

namespace torvane::full {

// The registry's entry for an attribute of an element: for an object, the code its kind
// reads under that attribute; otherwise the first code that names the attribute.
const PropertyInfo* propertyOfAttribute(const InspectedElement& element, std::string_view attribute);

// One module of a full comparison, and the Forms API through which its objects are read.
struct ModuleSide {
  FormsApi* api = nullptr;
  ContextHandle context = nullptr;
};

// The value of one property of an element as the comparison sees it: the Forms API's typed
// value for an object's registered property (so Forms' default stands for an absent one),
// the file's text otherwise; an empty text is NULL (nullopt); an enumeration reads as its word;
// a boolean reads TRUE or FALSE.
std::optional<std::string> propertyValue(const ModuleSide& side, const InspectedElement& element,
                                         std::string_view attribute, const PropertyInfo* info);

// Forms' default of the property for the element's kind (its table of defaults, else the
// registry's), as propertyValue reads it; none for NULL and for an attribute without a property.
std::optional<std::string> formsDefault(const ModuleSide& side, const InspectedElement& element,
                                        const PropertyInfo* info);

// The attribute of that local name; null when the element does not write it.
const InspectedAttribute* findAttribute(const InspectedElement& element, std::string_view attribute);

// The word of an enumeration's number, or the text as it is.
std::string enumerationWord(std::span<const EnumWord> words, std::string text);

}  // namespace torvane::full
