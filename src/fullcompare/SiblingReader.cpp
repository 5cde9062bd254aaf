#include "fullcompare/SiblingReader.h"

#include "ui/UpperCase.h"

namespace torvane::full {

namespace {

// How many siblings of one kind came before, named and unnamed. A parent holds few kinds.
struct KindCount {
  const ElementKind* kind;
  int all = 0;
  std::uint32_t unnamed = 0;
  bool unkeyedCounted = false;  // the unnamed among the children without keys are in `unnamed`
};

KindCount& countOf(std::vector<KindCount>& counts, const ElementKind& kind) {
  for (auto& count : counts)
    if (count.kind == &kind) return count;
  return counts.emplace_back(KindCount{&kind});
}

// Two elements whose attributes are looked up in the same table of properties.
bool sameLookup(const InspectedElement& a, const InspectedElement& b) {
  return (a.object != nullptr) == (b.object != nullptr) && (!a.object || a.kind == b.kind);
}

}  // namespace

Sibling SiblingReader::rootOf(const InspectedElement& root) {
  Sibling made = sibling(root, knownKindOf(root.element));
  made.position = 1;
  return made;
}

std::vector<Sibling> SiblingReader::childrenOf(const InspectedElement& parent, std::size_t unkeyed) {
  std::vector<Sibling> siblings;
  siblings.reserve(parent.children.size());
  std::vector<KindCount> counts;
  for (const auto& child : parent.children) {
    KnownKind& known = knownKindOf(child.element);
    KindCount& count = countOf(counts, known.kind);
    if (siblings.size() < unkeyed) {
      siblings.push_back(Sibling{&child, &parent, &known.kind, {}, 0, 0, ++count.all});
      continue;
    }
    Sibling& made = siblings.emplace_back(sibling(child, known));
    made.parent = &parent;
    // Objects without a name are told apart by their place among their kind, the unnamed among
    // the children without keys counted when the first after them comes.
    if (made.key.size() == made.subtypeSize + 1) {
      if (!count.unkeyedCounted) count.unnamed += unnamedBefore(parent, unkeyed, child.element, known.kind);
      count.unkeyedCounted = true;
      made.unnamed = ++count.unnamed;
      made.key.append("#").append(std::to_string(made.unnamed));
    }
    made.position = ++count.all;
  }
  return siblings;
}

std::string SiblingReader::nameOf(const Sibling& sibling) const {
  if (sibling.unnamed) return "#" + std::to_string(sibling.unnamed);
  std::string name = textOf(*sibling.element, sibling.kind->nameAttribute);
  if (!name.empty() || sibling.keyed()) return name;
  // Without its key, its place among the unnamed is counted now: one of the few that a report names.
  const auto before = static_cast<std::size_t>(sibling.element - sibling.parent->children.data());
  return "#" +
         std::to_string(unnamedBefore(*sibling.parent, before, sibling.element->element, *sibling.kind) + 1);
}

std::uint32_t SiblingReader::unnamedBefore(const InspectedElement& parent, std::size_t count,
                                           std::string_view element, const ElementKind& kind) const {
  std::uint32_t unnamed = 0;
  for (std::size_t i = 0; i < count && i < parent.children.size(); ++i) {
    const InspectedElement& child = parent.children[i];
    if (child.element == element && textOf(child, kind.nameAttribute).empty()) ++unnamed;
  }
  return unnamed;
}

std::string SiblingReader::subtypeOf(const Sibling& sibling) const {
  if (sibling.keyed()) return sibling.key.substr(0, sibling.subtypeSize);
  std::string subtype = textOf(*sibling.element, sibling.kind->keyAttribute);
  return subtype.empty() ? subtype : upperCased(std::move(subtype));
}

SiblingReader::KnownKind& SiblingReader::knownKindOf(std::string_view element) {
  // Siblings mostly come in runs of one kind.
  if (lastKind_ && lastKind_->kind.element == element) return *lastKind_;
  for (auto& known : kinds_)
    if (known.kind.element == element) return *(lastKind_ = &known);
  ElementKind kind = elementKind(element);
  if (kind.label.empty()) kind.label = labels_.emplace_back(labelOf(element));
  return *(lastKind_ = &kinds_.emplace_back(KnownKind{kind}));
}

std::string SiblingReader::textOf(const InspectedElement& element, std::string_view attribute,
                                  const PropertyInfo* property) const {
  if (attribute.empty()) return {};
  return propertyValue(side_, element, attribute, property).value_or("");
}

std::string SiblingReader::textOf(const InspectedElement& element, std::string_view attribute) const {
  if (attribute.empty()) return {};
  return textOf(element, attribute, propertyOfAttribute(element, attribute));
}

// The sibling's key, its place left to its parent's count.
Sibling SiblingReader::sibling(const InspectedElement& element, KnownKind& known) const {
  const ElementKind& kind = known.kind;
  // Elements of one kind are nearly always objects of one kind: their properties are looked up once.
  if (!known.lookedUpFor || !sameLookup(*known.lookedUpFor, element)) {
    known.lookedUpFor = &element;
    known.nameProperty =
        kind.nameAttribute.empty() ? nullptr : propertyOfAttribute(element, kind.nameAttribute);
    known.keyProperty = kind.keyAttribute.empty() ? nullptr : propertyOfAttribute(element, kind.keyAttribute);
  }
  std::string subtype = textOf(element, kind.keyAttribute, known.keyProperty);
  if (!subtype.empty()) subtype = upperCased(std::move(subtype));
  std::string name = textOf(element, kind.nameAttribute, known.nameProperty);
  if (!name.empty()) name = upperCased(std::move(name));
  Sibling made{&element, nullptr, &kind, std::move(subtype), 0, 0, 0};
  made.subtypeSize = static_cast<std::uint32_t>(made.key.size());
  made.key.append(1, '\n').append(name);
  return made;
}

}  // namespace torvane::full
