/*
 * Turns a loaded module's document into a tree of InspectedElement values that follows the XML
 * itself, so elements that have no store object appear as well. inspectModule first maps document
 * nodes to their objects, then inspect descends from the module element, looks each node up in
 * that map and gathers its attributes before its children.
 */
#include "forms/store/StoreElementView.h"

#include <cstddef>
#include <iterator>
#include <unordered_map>

#include "forms/store/ValueCodec.h"
#include "forms/store/XmlNames.h"

namespace torvane::store {

namespace {

constexpr std::string_view kDefaultSuffix = "_default";

using ObjectsByElement = std::unordered_map<pugi::xml_node_struct*, const StoreObject*>;

void collectObjects(const StoreObject& object, ObjectsByElement& objects) {
  // Keyed by pugixml's internal node pointer, which is the same for every xml_node handle to one
  // node.
  objects.emplace(object.element().internal_object(), &object);
  for (const StoreObject* child : object.children()) collectObjects(*child, objects);
}

ValueOrigin originOf(std::string_view qualified) {
  // The inherited mark is tested first, so it wins over a prefix that ends in _default.
  if (marksInherited(qualified)) return ValueOrigin::Inherited;
  if (prefixOf(qualified).ends_with(kDefaultSuffix)) return ValueOrigin::Default;
  return ValueOrigin::Own;
}

bool alreadyHas(const InspectedElement& inspected, std::string_view name) {
  for (const auto& attribute : inspected.attributes)
    if (attribute.name == name) return true;
  return false;
}

InspectedElement inspect(const StoreModule& module, pugi::xml_node element, const ObjectsByElement& objects) {
  InspectedElement inspected;
  inspected.element = localName(element.name());
  // An element missing from the map keeps the initial object and kind, but its attributes and
  // children are still listed.
  if (auto found = objects.find(element.internal_object()); found != objects.end()) {
    inspected.object = reinterpret_cast<ObjectHandle>(const_cast<StoreObject*>(found->second));
    inspected.kind = found->second->kind();
  }
  // Sized once, as most elements hold many attributes and several children.
  inspected.attributes.reserve(
      static_cast<std::size_t>(std::distance(element.attributes_begin(), element.attributes_end())));
  for (auto attribute : element.attributes()) {
    std::string_view qualified = attribute.name();
    // Another namespace's attributes are kept in the file but are none of the module's values.
    if (isNamespaceDeclaration(qualified) || !module.inFormsNamespace(element, qualified)) continue;
    // The first of several spellings of one property counts, as the getters read it.
    if (alreadyHas(inspected, localName(qualified))) continue;
    std::string_view raw = attribute.value();
    // Decoding is left to whoever reads the value: a null function means that the raw text already
    // reads as it stands.
    inspected.attributes.push_back(
        {localName(qualified), raw, originOf(qualified), needsDecoding(raw) ? &decodeValue : nullptr});
  }
  std::size_t children = 0;
  // Counts elements only, so text and comment nodes reserve no room.
  for (auto child : element.children()) children += child.type() == pugi::node_element ? 1 : 0;
  inspected.children.reserve(children);
  for (auto child : element.children())
    if (child.type() == pugi::node_element) inspected.children.push_back(inspect(module, child, objects));
  return inspected;
}

}  // namespace

InspectedElement inspectModule(const StoreModule& module) {
  ObjectsByElement objects;
  collectObjects(*module.moduleObject(), objects);
  return inspect(module, module.moduleObject()->element(), objects);
}

}  // namespace torvane::store
