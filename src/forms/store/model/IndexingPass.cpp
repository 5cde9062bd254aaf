#include "forms/store/model/IndexingPass.h"

#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {
constexpr std::size_t kMostNamesSeen = 64;
constexpr std::size_t kUsualNamesOfAKind = 16;
}  // namespace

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

AttributeName IndexingPass::ElementNames::seenOrLookedUp(std::string_view localName) {
  // A name left out by the last element, or one written before the last name told: each name
  // of the kind is looked up only once in a pass.
  const std::size_t count = ofKind_.size();
  for (std::size_t looked = 0, i = next_ < count ? next_ : 0; looked < count;
       ++looked, i = i + 1 == count ? 0 : i + 1)
    if (sameName(ofKind_[i].localName, localName)) {
      next_ = i + 1;
      return ofKind_[i].number;
    }
  const AttributeName number = attributeNameOf(localName);
  // Only so many names are kept, so that a kind written with ever new names costs no more than
  // its look-ups.
  if (count < kMostNamesSeen) {
    if (count == 0) ofKind_.reserve(kUsualNamesOfAKind);
    ofKind_.insert(ofKind_.begin() + static_cast<std::ptrdiff_t>(next_), {localName, number});
    ++next_;
  }
  return number;
}

}  // namespace torvane::store
