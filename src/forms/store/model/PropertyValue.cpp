#include "forms/store/model/PropertyValue.h"

#include <algorithm>
#include <cstring>

#include "forms/store/xml/ValueCodec.h"

namespace torvane::store {

namespace {

// What two objects that do not write a property fall back on for it.
enum class Fallback { Alike, Differs, AsItsSource };

Fallback fallbackOf(const KindDefault* byKind, bool subclassedA, bool subclassedB) {
  if (!byKind) return Fallback::Alike;
  // What a subclassed object does not write comes from its parent.
  if (subclassedA != subclassedB) return Fallback::Differs;
  if (subclassedA || byKind->sameAs == 0) return Fallback::Alike;
  return Fallback::AsItsSource;
}

}  // namespace

bool isSubclassedObject(const StoreObject& object) {
  static const AttributeName parentModule = attributeNameOf("ParentModule");
  const auto* parent = object.attribute(parentModule);
  return parent && *parent->attribute.value();
}

const char* heldValue(StoreObject& object, const PropertyInfo& info) {
  if (const char* written = object.text(attributeNameOf(info, object.kind()))) return written;
  const KindDefault* byKind = findKindDefault(object.kind(), info.code);
  // What a subclassed object does not write comes from its parent, which the store does not read.
  if (!byKind || isSubclassedObject(object)) return nullptr;
  if (byKind->sameAs == 0) return byKind->value;
  const PropertyInfo* source = findProperty(byKind->sameAs);
  return source ? heldValue(object, *source) : nullptr;
}

bool heldAlike(const StoreObject& a, const StoreObject& b, const PropertyInfo& info) {
  const AttributeName name = attributeNameOf(info, a.kind());
  const auto* writtenA = a.attribute(name);
  const auto* writtenB = b.attribute(name);
  if (writtenA || writtenB)
    return writtenA && writtenB && std::strcmp(writtenA->attribute.value(), writtenB->attribute.value()) == 0;
  // Neither writes it: both fall back alike, unless one is subclassed and the other not.
  const KindDefault* byKind = findKindDefault(a.kind(), info.code);
  switch (fallbackOf(byKind, isSubclassedObject(a), isSubclassedObject(b))) {
    case Fallback::Alike:
      return true;
    case Fallback::Differs:
      return false;
    case Fallback::AsItsSource:
      break;
  }
  const PropertyInfo* source = findProperty(byKind->sameAs);
  return !source || heldAlike(a, b, *source);
}

void PropertiesHeldAlike::ask(ObjectKind kind, std::span<const int> properties) {
  if (kind == kind_ && std::ranges::equal(properties, properties_)) return;
  kind_ = kind;
  properties_.assign(properties.begin(), properties.end());
  known_.clear();
  byName_.clear();
  fromAnother_.clear();
  unwrittenAlike_.assign(properties.size(), false);
  for (std::size_t place = 0; place < properties.size(); ++place) {
    const PropertyInfo* info = findProperty(properties[place]);
    if (!info) continue;
    known_.emplace_back(place, info);
    // No object holds a property under an unknown name: it always falls back.
    if (const AttributeName name = attributeNameOf(*info, kind); name != kOtherName)
      byName_.push_back({name, place});
    switch (fallbackOf(findKindDefault(kind, info->code), false, false)) {
      case Fallback::Alike:
        unwrittenAlike_[place] = true;
        break;
      case Fallback::AsItsSource:
        fromAnother_.emplace_back(place, info);
        break;
      case Fallback::Differs:
        break;
    }
  }
  // By name, then by place: the order a stable sort would give, without its buffer.
  std::ranges::sort(byName_, {}, [](const Written& property) {
    return std::pair{property.name, property.place};
  });
}

void PropertiesHeldAlike::answer(const StoreObject& a, const StoreObject& b, std::vector<bool>& alike) const {
  // A subclassed object is rare, and falls back on its parent: each property asked on its own.
  if (isSubclassedObject(a) || isSubclassedObject(b)) {
    alike.assign(properties_.size(), false);
    for (const auto& [place, info] : known_) alike[place] = heldAlike(a, b, *info);
    return;
  }
  alike = unwrittenAlike_;
  for (const auto& [place, info] : fromAnother_) alike[place] = heldAlike(a, b, *info);
  // Then the attributes that either writes, each name once: unknown names sort first and hold
  // no property.
  const auto attributesA = a.indexedAttributes();
  const auto attributesB = b.indexedAttributes();
  auto atA = attributesA.begin();
  auto atB = attributesB.begin();
  while (atA != attributesA.end() && atA->name == kOtherName) ++atA;
  while (atB != attributesB.end() && atB->name == kOtherName) ++atB;
  while (atA != attributesA.end() || atB != attributesB.end()) {
    const bool onlyB = atA == attributesA.end() || (atB != attributesB.end() && atB->name < atA->name);
    const AttributeName name = onlyB ? atB->name : atA->name;
    const bool writtenA = !onlyB;
    const bool writtenB = atB != attributesB.end() && atB->name == name;
    const bool same =
        writtenA && writtenB && std::strcmp(atA->attribute.value(), atB->attribute.value()) == 0;
    for (auto property = std::ranges::lower_bound(byName_, name, {}, &Written::name);
         property != byName_.end() && property->name == name; ++property)
      alike[property->place] = same;
    if (writtenA) ++atA;
    if (writtenB) ++atB;
  }
}

const char* enumerationWord(const char* value, const PropertyInfo& info) {
  const EnumWord* word = findWord(value, info.words);
  return word ? word->word : value;
}

}  // namespace torvane::store
