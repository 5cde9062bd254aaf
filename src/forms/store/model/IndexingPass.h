#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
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

  // A name as its pass keeps it: no more than a pointer, a length and a number, so that a
  // pass's room for them is taken whole and left unwritten until a name is kept.
  struct NumberedName {
    const char* name;
    std::size_t size;
    AttributeName number;
    bool is(std::string_view other) const { return sameName({name, size}, other); }
  };
  // The numbers of one element's attribute names, told in the element's order. Elements of one
  // kind write their attributes in one order, each leaving out some: a name is most often the
  // one that came after the previous attribute's name in an earlier element of the kind, told
  // without a look-up, and otherwise one of the kind's names already seen.
  class ElementNames {
   public:
    ElementNames(NumberedName* ofKind, std::uint8_t& count) : ofKind_(ofKind), count_(count) {}
    AttributeName numberOf(std::string_view localName) {
      if (next_ < count_ && ofKind_[next_].is(localName)) return ofKind_[next_++].number;
      return seenOrLookedUp(localName);
    }

   private:
    AttributeName seenOrLookedUp(std::string_view localName);
    NumberedName* ofKind_;
    std::uint8_t& count_;
    std::size_t next_ = 0;  // the place in the kind's names after the name last told
  };
  ElementNames namesOf(ObjectKind kind) {
    const auto at = static_cast<std::size_t>(kind);
    return ElementNames(names_.get() + at * kMostNamesOfAKind, namesOfKind_[at]);
  }

  // The place of an element in the Forms namespace under an owner of that kind, none when it is
  // no object there. Siblings mostly share their name: the place of the last one under an owner
  // of the kind is kept, unless the element is placed by its Type attribute.
  std::optional<ListPlace> placeOf(ObjectKind owner, const SplitElement& element);

 private:
  struct PrefixMeaning {
    std::string_view prefix;
    bool forms;
  };
  struct PlacedName {
    std::string_view localName;
    std::optional<ListPlace> place;
  };

  const ModuleMemory& memory_;
  std::vector<PrefixMeaning> atRoot_;
  // The names of each kind's attributes in the order its elements write them, each kind's in
  // its own share of the room, and how many of each there are. Only so many names of a kind
  // are kept, so that a kind written with ever new names costs no more than their look-ups.
  static constexpr std::size_t kMostNamesOfAKind = 64;
  std::unique_ptr<NumberedName[]> names_ =
      std::make_unique_for_overwrite<NumberedName[]>(kObjectKindCount * kMostNamesOfAKind);
  std::array<std::uint8_t, kObjectKindCount> namesOfKind_{};
  std::array<std::optional<PlacedName>, kObjectKindCount> lastUnderKind_;
};

}  // namespace torvane::store
