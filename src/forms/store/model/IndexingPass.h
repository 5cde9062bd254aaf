#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "forms/ObjectKind.h"
#include "forms/store/model/ModuleMemory.h"
#include "forms/store/xml/AttributeNames.h"
#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

// What one pass that indexes a module's objects, a load or the indexing after a change, keeps
// from one element to the next. It points into the document, so it holds only while the
// document does not change.
class IndexingPass {
 public:
  explicit IndexingPass(const ModuleMemory& memory) : memory_(memory) {}

  // Whether a prefix (empty: the default namespace) means the Forms namespace at the element.
  // While no element below the root declares a namespace the answer is the root's, kept for
  // each prefix.
  bool inFormsNamespace(pugi::xml_node element, std::string_view prefix);

  // The number of the attribute name at that place among an element's attributes. Elements of
  // one kind write the same attributes in the same order, so a name is most often told by the
  // one at its place in the last element of the kind, rather than looked up.
  AttributeName numberOf(ObjectKind kind, std::size_t place, std::string_view localName) {
    const auto& last = lastOfKind_[static_cast<std::size_t>(kind)];
    if (place < last.size() && sameName(last[place].localName, localName)) return last[place].number;
    return lookedUp(kind, place, localName);
  }

  // The place of an element in the Forms namespace under an owner of that kind, none when it is
  // no object there. Siblings mostly share their name: the place of the last one under an owner
  // of the kind is kept, unless the element is placed by its Type attribute.
  std::optional<ListPlace> placeOf(ObjectKind owner, const SplitElement& element);

 private:
  AttributeName lookedUp(ObjectKind kind, std::size_t place, std::string_view localName);

  struct PrefixMeaning {
    std::string_view prefix;
    bool forms;
  };
  struct NumberedName {
    std::string_view localName;
    AttributeName number;
  };
  struct PlacedName {
    std::string_view localName;
    std::optional<ListPlace> place;
  };

  const ModuleMemory& memory_;
  std::vector<PrefixMeaning> atRoot_;
  std::array<std::vector<NumberedName>, kObjectKindCount> lastOfKind_;
  std::array<std::optional<PlacedName>, kObjectKindCount> lastUnderKind_;
};

}  // namespace torvane::store
