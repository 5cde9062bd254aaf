#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "forms/ObjectKind.h"
#include "forms/store/DocumentFrame.h"
#include "forms/store/LiveObjects.h"
#include "forms/store/ModuleFile.h"
#include "forms/store/StoreObject.h"

namespace torvane::store {

// One loaded module: its document, the file it came from, and the objects in it.
class StoreModule {
 public:
  StoreModule(std::string path, DocumentFrame frame);
  ~StoreModule();
  StoreModule(const StoreModule&) = delete;
  StoreModule& operator=(const StoreModule&) = delete;

  pugi::xml_document& document() { return document_; }
  const pugi::xml_document& document() const { return document_; }
  const std::string& path() const { return path_; }
  const DocumentFrame& frame() const { return frame_; }
  // The file it was read from, which a save may replace; a save records the new file there.
  FileOrigin& origin() { return origin_; }
  void keepOrigin(FileOrigin origin) { origin_ = std::move(origin); }
  // The file's bytes that the document was parsed in place from; a text inside them stays as
  // it is while the module lives, because changes give an attribute new storage.
  void keepBuffer(std::string_view bytes) { buffer_ = bytes; }
  bool inBuffer(const char* text) const;
  std::size_t fileBytes() const { return buffer_.size(); }
  // Whether the element, or the attribute of that element, is in the Forms namespace: only
  // those are objects and properties. An unprefixed attribute is its element's own.
  bool inFormsNamespace(pugi::xml_node element) const;
  bool inFormsNamespace(pugi::xml_node element, std::string_view attributeName) const;
  // Some element below the root declares a namespace, so a prefix is looked up element by element.
  void noteDeclarationsBelowRoot() { declaresBelowRoot_ = true; }
  // A parent module file that it names and that was not found, when it was loaded without it.
  void noteMissingParent(std::string fileName) { missingParent_ = std::move(fileName); }
  const std::optional<std::string>& missingParent() const { return missingParent_; }

  // Its objects, and those made from now on, become known to the live objects as handles. A
  // module is read without them, so that it can be read on another thread.
  void admitTo(LiveObjects& live);

  // The FormModule or LibraryModule object; null until indexModule.
  StoreObject* moduleObject() const { return moduleObject_; }

  // Makes the object of the module element and, unless told not to, those of everything below it.
  StoreObject& indexModule(pugi::xml_node moduleElement, ObjectKind kind, bool withObjectsBelow = true);
  // Makes the object of an element placed under the owner, with everything below it; null
  // when the element is no object there.
  StoreObject* indexElement(StoreObject& owner, pugi::xml_node element);
  // Unlinks and forgets the object and every object below it (never the module object).
  void release(StoreObject& object);

  // Room for an object's index of that many attributes, kept until the module goes; null for none.
  StoreObject::Attribute* attributeRun(std::size_t count);

  // No handle names its objects any more, although they are still held.
  void retire() { retired_ = true; }
  bool retired() const { return retired_; }

 private:
  StoreObject& adopt(ObjectKind kind, pugi::xml_node element);
  void indexChildren(StoreObject& object);

  LiveObjects* live_ = nullptr;
  std::string path_;
  DocumentFrame frame_;
  FileOrigin origin_;
  std::string_view buffer_;
  bool declaresBelowRoot_ = false;
  std::optional<std::string> missingParent_;
  pugi::xml_document document_;
  StoreObject* moduleObject_ = nullptr;
  bool retired_ = false;
  // Every object made, in place: a released one stays, unlinked and no longer live, until the module goes.
  std::vector<std::unique_ptr<ObjectBlock>> blocks_;
  // The objects' attribute indexes, in chunks that grow with the module, so that each object
  // costs no allocation of its own.
  std::vector<std::unique_ptr<StoreObject::Attribute[]>> attributeChunks_;
  std::size_t chunkCapacity_ = 0;
  std::size_t chunkUsed_ = 0;
};

}  // namespace torvane::store
