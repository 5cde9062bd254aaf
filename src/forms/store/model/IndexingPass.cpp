#include "forms/store/model/IndexingPass.h"

#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

bool IndexingPass::inFormsNamespace(pugi::xml_node element, std::string_view prefix) {
  if (memory_.declaresBelowRoot()) return inNamespace(element, prefix, kFormsNamespace);
  for (const auto& known : atRoot_)
    if (known.prefix == prefix) return known.forms;
  const bool forms = inNamespace(memory_.document().document_element(), prefix, kFormsNamespace);
  atRoot_.push_back({prefix, forms});
  return forms;
}

std::optional<ListPlace> IndexingPass::placeOf(ObjectKind owner, const SplitElement& element) {
  const std::string_view name = element.name.local;
  if (needsType(name)) {
    for (const auto& [attribute, attributeName] : element.attributes)
      if (attributeName.local == "Type") return listPlaceOf(owner, name, attribute.value());
    return listPlaceOf(owner, name, {});
  }
  auto& last = lastUnderKind_[static_cast<std::size_t>(owner)];
  if (!last || !sameName(last->localName, name)) last = PlacedName{name, listPlaceOf(owner, name, {})};
  return last->place;
}

AttributeName IndexingPass::lookedUp(ObjectKind kind, std::size_t place, std::string_view localName) {
  auto& last = lastOfKind_[static_cast<std::size_t>(kind)];
  const AttributeName number = attributeNameOf(localName);
  if (place >= last.size()) last.resize(place + 1);
  last[place] = {localName, number};
  return number;
}

}  // namespace torvane::store
