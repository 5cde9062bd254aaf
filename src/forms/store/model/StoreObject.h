#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "forms/ObjectKind.h"
#include "forms/store/model/ModuleMemory.h"
#include "forms/store/model/ObjectAttribute.h"
#include "forms/store/xml/AttributeNames.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

class IndexingPass;
class StoreModule;

// One object of a module: its element, its place in its owner's list and its attributes,
// indexed by the number of their local name in one sorted array of small entries, so that a
// read does not scan the element and a large module costs little beyond its file.
class StoreObject {
 public:
  using Attribute = ObjectAttribute;

  StoreObject(ObjectKind kind, pugi::xml_node element, ModuleMemory& memory);
  StoreObject(const StoreObject&) = delete;
  StoreObject& operator=(const StoreObject&) = delete;

  ObjectKind kind() const { return kind_; }
  pugi::xml_node element() const { return element_; }
  StoreModule& module() const;
  StoreObject* owner() const { return owner_; }
  StoreObject* next() const { return next_; }

  // The first and last object of one of this object's lists; null when it is empty.
  StoreObject* firstOf(int listCode) const;
  StoreObject* lastOf(int listCode) const;
  // Every object of every list, for walking the objects below this one.
  std::vector<StoreObject*> children() const;
  // The same, handed to visit one by one, for a walk of a whole module that would allocate a list
  // an object.
  template <class Visit>
  void forEachChild(Visit&& visit) const {
    for (const ObjectList* list = lists_; list; list = list->next)
      for (const StoreObject* child = list->first; child; child = child->next_) visit(*child);
  }

  void appendTo(StoreObject& owner, int listCode);
  void unlink();
  // No handle names it any more; it stays, unlinked, until its module goes.
  void release() { released_ = true; }
  bool released() const { return released_; }

  // Indexes the element's attributes, given with their split names in the element's order, in
  // the pass that indexes it.
  void indexAttributes(std::span<const SplitAttribute> attributes, IndexingPass& pass);
  // The same after a change to the element, its attributes read again.
  void indexAttributes();
  const Attribute* attribute(std::string_view localName) const;
  const Attribute* attribute(AttributeName name) const;
  // Every attribute indexed: unknown names first, then by number, each number once.
  std::span<const Attribute> indexedAttributes() const { return indexed(); }
  // The attribute's text as handed out (character references decoded); null when absent.
  // It stays valid as long as this object.
  const char* text(AttributeName name);
  // Whether the other object's attributes are these, by local name, inheritance and raw value:
  // then every property of the kind reads the same on both. False may also mean that the
  // objects repeat an unknown attribute differently.
  bool holdsTheValuesOf(const StoreObject& other) const;
  // Sets the raw value of the attribute of that local name, adding an unprefixed one when absent;
  // an inherited value becomes the object's own, unprefixed.
  void setAttribute(std::string_view localName, const std::string& rawValue);

 private:
  ObjectList* findList(int listCode) const;

  Attribute* findAttribute(AttributeName name);
  const Attribute* findAttribute(AttributeName name) const;
  const Attribute* findAttribute(std::string_view localName) const;
  const char* textOf(const Attribute& found);

  // A text decoded when it was handed out; the attribute is null once it changed, and the
  // text is kept for callers still holding it.
  struct DecodedText {
    pugi::xml_attribute attribute;
    std::unique_ptr<const std::string> text;
  };

  std::span<const Attribute> indexed() const { return {attributes_, attributeCount_}; }

  // Laid out small: a large module holds hundreds of thousands of objects.
  ObjectKind kind_;
  int listCode_ = 0;
  std::uint32_t attributeCount_ = 0;
  bool released_ = false;
  pugi::xml_node element_;
  ModuleMemory& memory_;
  StoreObject* owner_ = nullptr;
  StoreObject* previous_ = nullptr;
  StoreObject* next_ = nullptr;
  // Most objects own no list; held by the module.
  ObjectList* lists_ = nullptr;
  // Unknown names first, in the element's order, then by number; held by the module.
  Attribute* attributes_ = nullptr;
  // Rare: most texts are handed out in place.
  std::unique_ptr<std::vector<DecodedText>> decoded_;
};

}  // namespace torvane::store
