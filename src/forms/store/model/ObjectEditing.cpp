/*
 * Creates, copies, subclasses and destroys objects by editing the XML tree and keeping the
 * module's index in step. Each operation checks its arguments before it touches the tree. New
 * elements are appended, given their names and prefixes, moved to their place and only then
 * indexed, because indexing reads what the element says at that moment. Destruction runs the other
 * way: the object is released before its element goes.
 */
#include "forms/store/model/ObjectEditing.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "forms/PropertyCodes.h"
#include "forms/catalogue/PropertyRegistry.h"
#include "forms/modulefiles/ModuleFileNames.h"
#include "forms/store/model/StoreModule.h"
#include "forms/store/xml/ElementLayout.h"
#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/ValueCodec.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

namespace {

constexpr std::string_view kFormModuleType = "12";
constexpr std::string_view kXmlPrefix = "xml";
// These tell where an object itself was subclassed from, so subclassing does not pass them on from
// the parent.
constexpr std::array<std::string_view, 6> kParentAttributes = {
    "ParentModule", "ParentModuleType", "ParentType", "ParentName", "ParentFilename", "ParentFilepath",
};

std::string nameAttributeOf(ObjectKind kind) {
  const PropertyInfo* info = findProperty(prop::Name);
  return info ? std::string(attributeName(*info, kind)) : "Name";
}

bool isModuleKind(ObjectKind kind) {
  return kind == ObjectKind::FormModule || kind == ObjectKind::LibraryModule;
}

// A node counts as within itself, so callers also refuse the case where both are the same element.
bool isWithin(pugi::xml_node node, pugi::xml_node ancestor) {
  for (; node; node = node.parent())
    if (node == ancestor) return true;
  return false;
}

std::string qualified(std::string_view prefix, std::string_view local) {
  return std::string(prefix) + ":" + std::string(local);
}

template <typename Visit>
void forEachElement(pugi::xml_node element, const Visit& visit) {
  visit(element);
  for (auto child : element.children())
    if (child.type() == pugi::node_element) forEachElement(child, visit);
}

// Makes every prefix in a copied subtree mean in its new document what it meant at `source`.
void declarePrefixesOfCopy(pugi::xml_node copy, pugi::xml_node source) {
  // Prefixes that the copy declares came along with it, so names that use them are left alone.
  std::set<std::string, std::less<>> declaredInside;
  forEachElement(copy, [&](pugi::xml_node element) {
    for (auto attribute : element.attributes())
      if (prefixOf(attribute.name()) == "xmlns") declaredInside.emplace(localName(attribute.name()));
  });
  std::map<std::string, std::string, std::less<>> renamed;
  auto usable = [&](std::string_view prefix) -> std::string {
    if (auto it = renamed.find(prefix); it != renamed.end()) return it->second;
    // A prefix unknown at the source is taken to mean the Forms namespace. The inherited prefix
    // that markInherited writes relies on this, since it is declared on the subclass and need not
    // be known at the parent.
    std::string uri = namespaceOf(source, prefix).value_or(std::string(kFormsNamespace));
    // The declaration goes on the copy's parent, so the copy must already be attached. Each prefix
    // is settled once, and the name that declarePrefix returns is the one to use.
    return renamed.emplace(std::string(prefix), declarePrefix(copy.parent(), prefix, uri)).first->second;
  };
  auto fix = [&](auto node) {
    std::string_view name = node.name();
    std::string_view prefix = prefixOf(name);
    // The xml prefix is bound by the XML standard and needs no declaration.
    if (prefix.empty() || prefix == "xmlns" || prefix == kXmlPrefix || declaredInside.contains(prefix))
      return;
    std::string actual = usable(prefix);
    // If prefix f came back as f1, f:Item would become f1:Item here.
    if (actual != prefix) node.set_name(qualified(actual, localName(name)).c_str());
  };
  forEachElement(copy, [&](pugi::xml_node element) {
    fix(element);
    for (auto attribute : element.attributes()) fix(attribute);
  });
}

// Places an element just appended under the owner at the end of the owner's list and makes its objects.
StoreObject* adoptCopy(StoreObject& owner, pugi::xml_node element, int listCode, bool relayout) {
  StoreModule& module = owner.module();
  // Read before the new element is indexed, while the list still ends with its former last object;
  // an empty list gives a null node.
  StoreObject* last = owner.lastOf(listCode);
  placeChild(owner.element(), element, last ? last->element() : pugi::xml_node(), module.frame().newline);
  if (relayout) reindent(element, module.frame().newline);
  // Must precede the indexing: until this is noted, prefixes are looked up at the root and a
  // declaration inside the copy would be missed.
  if (declaresNamespaceWithin(element)) module.noteDeclarationsBelowRoot();
  return module.indexElement(owner, element);
}

void setName(pugi::xml_node element, ObjectKind kind, std::string_view name) {
  const std::string attribute = nameAttributeOf(kind);
  const std::string value = encodeValue(name);
  // Matched by local name, so an existing name keeps its prefix and its position; a missing one is
  // put before the other attributes.
  for (auto existing : element.attributes())
    if (localName(existing.name()) == attribute) {
      existing.set_value(value.c_str());
      return;
    }
  element.prepend_attribute(attribute.c_str()).set_value(value.c_str());
}

// Gives the value as the document holds it, still encoded, and an empty view when the attribute is
// absent. The view points into the document, so callers copy it before they edit.
std::string_view rawAttribute(const StoreObject& object, std::string_view local) {
  const auto* found = object.attribute(local);
  return found ? std::string_view(found->attribute.value()) : std::string_view();
}

bool isParentAttribute(std::string_view local) {
  for (auto name : kParentAttributes)
    if (name == local) return true;
  return false;
}

// Every attribute below the copied element, its own included, marked as inherited.
void markInherited(pugi::xml_node copy, const std::string& prefix) {
  // Any earlier prefix is replaced, while namespace declarations keep their names.
  forEachElement(copy, [&](pugi::xml_node element) {
    for (auto attribute : element.attributes())
      if (!isNamespaceDeclaration(attribute.name()))
        attribute.set_name(qualified(prefix, localName(attribute.name())).c_str());
  });
}

}  // namespace

StoreObject* createObject(StoreObject& owner, ObjectKind kind, std::string_view name) {
  auto place = newObjectPlace(owner.kind(), kind);
  if (!place || name.empty()) return nullptr;
  pugi::xml_node element = owner.element().append_child(std::string(place->element).c_str());
  setName(element, kind, name);
  return adoptCopy(owner, element, place->listCode, false);
}

StoreObject* copyObject(StoreObject& owner, const StoreObject& source, std::string_view name) {
  pugi::xml_node from = source.element();
  // An owner inside the source, or the source itself, is refused, as the copy would land within
  // what is being copied.
  if (isModuleKind(source.kind()) || name.empty() || isWithin(owner.element(), from)) return nullptr;
  std::string_view element = localName(from.name());
  std::string_view type = needsType(element) ? rawAttribute(source, "Type") : std::string_view();
  // The place is worked out anew for this owner, so an element that has no place under it is
  // refused before anything is appended.
  auto place = listPlaceOf(owner.kind(), element, type);
  if (!place) return nullptr;
  pugi::xml_node copy = owner.element().append_copy(from);
  declarePrefixesOfCopy(copy, from);
  setName(copy, place->kind, name);
  return adoptCopy(owner, copy, place->listCode, true);
}

bool subclassObject(StoreObject& object, const StoreObject& parent) {
  const StoreObject* parentModule = parent.module().moduleObject();
  // Refuses module objects, a parent whose module is not a form, and a pair where one object
  // contains the other.
  if (&object == &parent || isModuleKind(object.kind()) || isModuleKind(parent.kind()) || !parentModule ||
      parentModule->kind() != ObjectKind::FormModule || isWithin(object.element(), parent.element()) ||
      isWithin(parent.element(), object.element()))
    return false;

  const std::string nameAttribute = nameAttributeOf(parent.kind());
  const std::string moduleName(rawAttribute(*parentModule, nameAttributeOf(ObjectKind::FormModule)));
  const std::string prefix = declarePrefix(
      object.element(), prefixFromName(moduleName) + std::string(kInheritedSuffix), kFormsNamespace);

  pugi::xml_node element = object.element();
  for (auto attribute : parent.element().attributes()) {
    std::string_view local = localName(attribute.name());
    // An attribute the object already has wins over the parent's, and the object keeps its own
    // name.
    if (isNamespaceDeclaration(attribute.name()) || local == nameAttribute || isParentAttribute(local) ||
        object.attribute(local))
      continue;
    element.append_attribute(qualified(prefix, local).c_str()).set_value(attribute.value());
  }
  // The attributes above were added straight to the element, so the index must be rebuilt before
  // it is used again.
  object.indexAttributes();

  // Children are copied only when the object has no child elements of its own; text or comments
  // alone do not count.
  if (!element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; })) {
    pugi::xml_node previous;
    for (auto child : parent.element().children()) {
      if (child.type() != pugi::node_element) continue;
      pugi::xml_node copy = element.append_copy(child);
      // Comes before the prefixes are declared, so that declarePrefixesOfCopy sees the attribute
      // names the copy will keep.
      markInherited(copy, prefix);
      declarePrefixesOfCopy(copy, child);
      placeChild(element, copy, previous, object.module().frame().newline);
      // Each copy is placed after the one before it, which keeps the parent's order.
      previous = copy;
      reindent(copy, object.module().frame().newline);
      if (declaresNamespaceWithin(copy)) object.module().noteDeclarationsBelowRoot();
      object.module().indexElement(object, copy);
    }
  }

  // The module and parent names were read in encoded form and are passed on as they are; only the
  // file name below needs encoding.
  object.setAttribute("ParentModule", moduleName);
  object.setAttribute("ParentModuleType", std::string(kFormModuleType));
  object.setAttribute("ParentType", std::to_string(parentTypeOf(parent.kind())));
  object.setAttribute("ParentName", std::string(rawAttribute(parent, nameAttribute)));
  // The binary module's name (T.fmb), which a converter's file name of it (T_fmb.xml) stands for.
  object.setAttribute(
      "ParentFilename",
      encodeValue(binaryFileName(std::filesystem::path(parent.module().path()).filename().string())));
  return true;
}

bool destroyObject(StoreObject& object) {
  if (isModuleKind(object.kind())) return false;
  // The node handle is taken first and the element removed last, so the object still has its
  // element while it is released.
  pugi::xml_node element = object.element();
  object.module().release(object);
  removeChild(element);
  return true;
}

}  // namespace torvane::store
