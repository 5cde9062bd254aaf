#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "forms/store/model/ChunkedStorage.h"
#include "forms/store/model/ObjectAttribute.h"
#include "forms/store/model/ObjectList.h"

namespace torvane::store {

class StoreModule;

// What a module's objects read from and index into: its document, the bytes the document was
// parsed in place from, and the runs of their attribute indexes. Kept apart from the module so
// that an object needs no more of the module than this.
class ModuleMemory {
 public:
  explicit ModuleMemory(StoreModule& module) : module_(module) {}
  ModuleMemory(const ModuleMemory&) = delete;
  ModuleMemory& operator=(const ModuleMemory&) = delete;

  // The module that holds this memory.
  StoreModule& module() const { return module_; }

  pugi::xml_document& document() { return document_; }
  const pugi::xml_document& document() const { return document_; }
  // The file's bytes that the document was parsed in place from; a text inside them stays as
  // it is while the module lives, because changes give an attribute new storage.
  void keepBuffer(std::string_view bytes) { buffer_ = bytes; }
  bool inBuffer(const char* text) const;
  std::size_t fileBytes() const { return buffer_.size(); }
  // Whether the attribute of that element is in the Forms namespace: only those are properties.
  // An unprefixed attribute is its element's own.
  bool inFormsNamespace(pugi::xml_node element, std::string_view attributeName) const;
  // Some element below the root declares a namespace, so a prefix is looked up element by element.
  void noteDeclarationsBelowRoot() { declaresBelowRoot_ = true; }
  bool declaresBelowRoot() const { return declaresBelowRoot_; }

  // Room for an object's index of that many attributes, kept until the module goes; null for none.
  ObjectAttribute* attributeRun(std::size_t count) { return attributeRuns_.take(count); }
  // A new empty list of that code, kept until the module goes.
  ObjectList* newList(int code) { return &(*lists_.take(1) = ObjectList{code, nullptr, nullptr, nullptr}); }

 private:
  StoreModule& module_;
  std::string_view buffer_;
  bool declaresBelowRoot_ = false;
  pugi::xml_document document_;
  // The objects' attribute indexes and lists.
  ChunkedStorage<ObjectAttribute> attributeRuns_;
  ChunkedStorage<ObjectList> lists_;
};

}  // namespace torvane::store
