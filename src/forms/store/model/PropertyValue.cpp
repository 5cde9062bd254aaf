#include "forms/store/model/PropertyValue.h"

#include <cstring>

#include "forms/catalogue/KindDefaults.h"
#include "forms/store/xml/ValueCodec.h"

namespace torvane::store {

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
  if (!byKind) return true;
  const bool subclassed = isSubclassedObject(a);
  if (subclassed != isSubclassedObject(b)) return false;
  if (subclassed || byKind->sameAs == 0) return true;
  const PropertyInfo* source = findProperty(byKind->sameAs);
  return !source || heldAlike(a, b, *source);
}

const char* enumerationWord(const char* value, const PropertyInfo& info) {
  const EnumWord* word = findWord(value, info.words);
  return word ? word->word : value;
}

}  // namespace torvane::store
