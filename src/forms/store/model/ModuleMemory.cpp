/*
 * Tells whether a text still lies in the parsed file's bytes, and whether an attribute's prefix
 * means the Forms namespace.
 */
#include "forms/store/model/ModuleMemory.h"

#include <cstdint>

#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

bool ModuleMemory::inBuffer(const char* text) const {
  const auto at = reinterpret_cast<std::uintptr_t>(text);
  const auto begin = reinterpret_cast<std::uintptr_t>(buffer_.data());
  // The lower bound is tested first so that the subtraction cannot wrap; the end is exclusive, so
  // an empty buffer holds nothing.
  return at >= begin && at - begin < buffer_.size();
}

bool ModuleMemory::inFormsNamespace(pugi::xml_node element, std::string_view attributeName) const {
  std::string_view prefix = prefixOf(attributeName);
  return prefix.empty() ||
         inNamespace(declaresBelowRoot_ ? element : document_.document_element(), prefix, kFormsNamespace);
}

}  // namespace torvane::store
