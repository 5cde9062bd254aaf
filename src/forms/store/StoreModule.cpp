/*
 * Makes the objects of a document's elements and keeps the live objects in step with them.
 * Indexing goes down the tree by mutual recursion: indexElement adopts an element and links it to
 * its owner, and indexChildren does the same for what lies below; release undoes the links and the
 * registration from the bottom up.
 */
#include "forms/store/StoreModule.h"

#include <cstdint>
#include <utility>

#include "forms/store/ElementKinds.h"
#include "forms/store/XmlNames.h"

namespace torvane::store {

namespace {

std::string_view typeAttributeOf(pugi::xml_node element) {
  for (auto attribute : element.attributes())
    if (localName(attribute.name()) == "Type") return attribute.value();
  return {};
}

}  // namespace

StoreModule::StoreModule(LiveObjects& live, std::string path, DocumentFrame frame)
    : live_(live), path_(std::move(path)), frame_(std::move(frame)) {}

StoreModule::~StoreModule() {
  for (const auto& object : objects_) live_.remove(&object);
}

// Compares integers, as the order of pointers into different arrays is unspecified. With 10 bytes
// at 100, 109 is inside and 110 is not; an empty buffer holds nothing.
bool StoreModule::inBuffer(const char* text) const {
  const auto at = reinterpret_cast<std::uintptr_t>(text);
  const auto begin = reinterpret_cast<std::uintptr_t>(buffer_.data());
  return at >= begin && at - begin < buffer_.size();
}

StoreObject& StoreModule::adopt(ObjectKind kind, pugi::xml_node element) {
  StoreObject& adopted = objects_.emplace_back(kind, element, *this);
  live_.add(&adopted);
  adopted.indexAttributes();
  return adopted;
}

StoreObject& StoreModule::indexModule(pugi::xml_node moduleElement, ObjectKind kind) {
  moduleObject_ = &adopt(kind, moduleElement);
  indexChildren(*moduleObject_);
  return *moduleObject_;
}

StoreObject* StoreModule::indexElement(StoreObject& owner, pugi::xml_node element) {
  std::string_view name = localName(element.name());
  std::string_view type = needsType(name) ? typeAttributeOf(element) : std::string_view();
  auto place = listPlaceOf(owner.kind(), name, type);
  // An element with no place under this owner is skipped with its whole subtree.
  if (!place) return nullptr;
  StoreObject& object = adopt(place->kind, element);
  object.appendTo(owner, place->listCode);
  indexChildren(object);
  return &object;
}

void StoreModule::indexChildren(StoreObject& object) {
  for (auto child : object.element().children())
    if (child.type() == pugi::node_element) indexElement(object, child);
}

void StoreModule::release(StoreObject& object) {
  // children() returns a copy, so unlinking a child does not disturb the loop.
  for (auto* child : object.children()) release(*child);
  object.unlink();
  live_.remove(&object);
}

}  // namespace torvane::store
