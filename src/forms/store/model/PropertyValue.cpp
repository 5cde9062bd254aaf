#include "forms/store/model/PropertyValue.h"

#include <algorithm>
#include <cstring>

#include "forms/store/xml/ValueCodec.h"

namespace torvane::store {

namespace {

// Whether two objects that do not write a property fall back on the same value for it.
bool fallsBackAlike(const StoreObject& a, const StoreObject& b, const KindDefault* byKind, bool subclassedA,
                    bool subclassedB) {
  if (!byKind) return true;
  if (subclassedA != subclassedB) return false;
  if (subclassedA || byKind->sameAs == 0) return true;
  const PropertyInfo* source = findProperty(byKind->sameAs);
  return !source || heldAlike(a, b, *source);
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
  return fallsBackAlike(a, b, findKindDefault(a.kind(), info.code), isSubclassedObject(a),
                        isSubclassedObject(b));
}

void PropertiesHeldAlike::ask(ObjectKind kind, std::span<const int> properties) {
  if (kind == kind_ && std::ranges::equal(properties, properties_)) return;
  kind_ = kind;
  properties_.assign(properties.begin(), properties.end());
  byName_.clear();
  for (std::size_t place = 0; place < properties.size(); ++place)
    if (const PropertyInfo* info = findProperty(properties[place]))
      byName_.push_back({attributeNameOf(*info, kind), place, info, findKindDefault(kind, info->code)});
  std::ranges::stable_sort(byName_, {}, &Asked::name);
}

void PropertiesHeldAlike::answer(const StoreObject& a, const StoreObject& b, std::vector<bool>& alike) const {
  alike.assign(properties_.size(), false);
  const auto attributesA = a.indexedAttributes();
  const auto attributesB = b.indexedAttributes();
  // Unknown names sort first, and no property is held by one.
  auto atA = attributesA.begin();
  auto atB = attributesB.begin();
  const bool subclassedA = isSubclassedObject(a);
  const bool subclassedB = isSubclassedObject(b);
  for (const Asked& asked : byName_) {
    if (asked.name == kOtherName) continue;
    while (atA != attributesA.end() && atA->name < asked.name) ++atA;
    while (atB != attributesB.end() && atB->name < asked.name) ++atB;
    const bool writtenA = atA != attributesA.end() && atA->name == asked.name;
    const bool writtenB = atB != attributesB.end() && atB->name == asked.name;
    if (writtenA || writtenB)
      alike[asked.place] =
          writtenA && writtenB && std::strcmp(atA->attribute.value(), atB->attribute.value()) == 0;
    else
      alike[asked.place] = fallsBackAlike(a, b, asked.byKind, subclassedA, subclassedB);
  }
}

const char* enumerationWord(const char* value, const PropertyInfo& info) {
  const EnumWord* word = findWord(value, info.words);
  return word ? word->word : value;
}

}  // namespace torvane::store
