/*
 * Answers the questions an indexing walk asks about prefixes, places and attribute names, and
 * keeps each kind of answer to spare later look-ups. Once an element below the root declares a
 * namespace, the answers kept for prefixes are bypassed and the element itself is asked.
 */
#include "forms/store/model/IndexingPass.h"

#include <algorithm>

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
  // The element name alone does not settle the place here, so the result is not kept: the next
  // sibling may have another Type.
  if (needsType(name)) {
    for (const auto& [attribute, attributeName] : element.attributes)
      if (attributeName.local == "Type") return listPlaceOf(owner, name, attribute.value());
    return listPlaceOf(owner, name, {});
  }
  auto& last = lastUnderKind_[static_cast<std::size_t>(owner)];
  // An empty place is kept too, so a run of elements that are no objects is also looked up once.
  if (!last || !sameName(last->localName, name)) last = PlacedName{name, listPlaceOf(owner, name, {})};
  return last->place;
}

AttributeName IndexingPass::ElementNames::seenOrLookedUp(std::string_view localName) {
  // A name left out by the last element, or one written before the last name told: each name
  // of the kind is looked up only once in a pass.
  const std::size_t count = count_;
  for (std::size_t looked = 0, i = next_ < count ? next_ : 0; looked < count;
       ++looked, i = i + 1 == count ? 0 : i + 1)
    if (ofKind_[i].is(localName)) {
      next_ = i + 1;
      return ofKind_[i].number;
    }
  const AttributeName number = attributeNameOf(localName);
  if (count < kMostNamesOfAKind) {
    // The new name goes in where it was met, so the kept order follows the document: with A, C
    // kept and A just told, B gives A, B, C and next_ becomes 2.
    std::copy_backward(ofKind_ + next_, ofKind_ + count, ofKind_ + count + 1);
    ofKind_[next_++] = {localName.data(), localName.size(), number};
    ++count_;
  }
  return number;
}

}  // namespace torvane::store
