#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "forms/ObjectKind.h"
#include "forms/store/file/ModuleFile.h"
#include "forms/store/model/IndexingPass.h"
#include "forms/store/model/LiveObjects.h"
#include "forms/store/model/ModuleMemory.h"
#include "forms/store/model/StoreObject.h"
#include "forms/store/xml/DocumentFrame.h"
#include "forms/store/xml/XmlNames.h"

namespace torvane::store {

// One loaded module: its document, the file it came from, and the objects in it.
class StoreModule : public ModuleMemory {
 public:
  StoreModule(std::string path, DocumentFrame frame);
  ~StoreModule();
  StoreModule(const StoreModule&) = delete;
  StoreModule& operator=(const StoreModule&) = delete;

  const std::string& path() const { return path_; }
  const DocumentFrame& frame() const { return frame_; }
  // The file it was read from, which a save may replace; a save records the new file there.
  FileOrigin& origin() { return origin_; }
  void keepOrigin(FileOrigin origin) { origin_ = std::move(origin); }
  // A parent module file that it names and that was not found, when it was loaded without it.
  void noteMissingParent(std::string fileName) { missingParent_ = std::move(fileName); }
  const std::optional<std::string>& missingParent() const { return missingParent_; }

  // Its objects, and those made from now on, become known to the live objects as handles. A
  // module is read without them, so that it can be read on another thread.
  void admitTo(LiveObjects& live);

  // The FormModule or LibraryModule object; null until its element is indexed.
  StoreObject* moduleObject() const { return moduleObject_; }

  // Makes the objects as a walk of the document in order comes to their elements: that of the
  // module element and, unless told not to, those of everything below it, in the order of a walk
  // of the objects from the module object down.
  class Indexing {
   public:
    Indexing(StoreModule& module, pugi::xml_node moduleElement, ObjectKind kind, bool withObjectsBelow);
    // An element at that depth of the document, which comes after its parent; false once no
    // later element can be an object.
    bool element(const SplitElement& element, int depth);

   private:
    StoreModule& module_;
    pugi::xml_node moduleElement_;
    ObjectKind kind_;
    bool withObjectsBelow_;
    int moduleDepth_ = -1;
    IndexingPass pass_;
    // The object of each element from the module element down to the last one told; null where
    // the element is no object, and then nothing below it is one.
    std::vector<StoreObject*> owners_;
  };
  // Makes the object of an element placed under the owner, with everything below it; null
  // when the element is no object there.
  StoreObject* indexElement(StoreObject& owner, pugi::xml_node element);
  // Unlinks and forgets the object and every object below it (never the module object).
  void release(StoreObject& object);

  // No handle names its objects any more, although they are still held.
  void retire() { retired_ = true; }
  bool retired() const { return retired_; }

 private:
  StoreObject& adopt(ObjectKind kind, const SplitElement& element, IndexingPass& pass);
  // The object of an element placed under the owner, without those below it; null when the
  // element is no object there.
  StoreObject* adoptPlaced(StoreObject& owner, const SplitElement& element, IndexingPass& pass);
  StoreObject* indexElement(StoreObject& owner, pugi::xml_node element, IndexingPass& pass);

  LiveObjects* live_ = nullptr;
  std::string path_;
  DocumentFrame frame_;
  FileOrigin origin_;
  std::optional<std::string> missingParent_;
  StoreObject* moduleObject_ = nullptr;
  bool retired_ = false;
  // Every object made, in place: a released one stays, unlinked and no longer live, until the module goes.
  std::vector<std::unique_ptr<ObjectBlock>> blocks_;
};

}  // namespace torvane::store
