#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "forms/ObjectKind.h"
#include "forms/Status.h"

namespace torvane {

// Opaque handles of the Forms API; a null handle means "none". A module handle is the
// handle of its module object (FormModule or LibraryModule).
struct OpaqueContext;
struct OpaqueObject;
using ContextHandle = OpaqueContext*;
using ObjectHandle = OpaqueObject*;
using ModuleHandle = ObjectHandle;

// The context attributes record; callers always pass the mask 0.
struct ContextAttributes {
  std::uint32_t mask = 0;
};

// Property value types, the low byte of propertyType.
namespace PropertyType {
inline constexpr int Boolean = 1;
inline constexpr int Number = 2;
inline constexpr int Text = 3;
}  // namespace PropertyType

// A parent module file that an object names, and the file that its module would find by that
// name; empty when it would find none.
struct ParentModuleFile {
  std::string fileName;
  std::string foundPath;
};

// The one adapter over the Forms API. Every operation returns its Status, a load's with the
// code that callers act on and every failure's with its reason where that is known; texts handed out are
// owned by the implementation and stay valid until their object or their context is destroyed, so callers
// copy what they keep.
class FormsApi {
 public:
  virtual ~FormsApi() = default;

  // A Forms API of its own for another thread, reading the same files; null when this one
  // must be driven from one thread, as the Forms library is.
  virtual std::unique_ptr<FormsApi> createWorker() { return nullptr; }
  // Whether the objects of two loaded modules may be read on two threads at once (the get…Prop
  // reads and the type and subclass questions), while nothing is loaded, changed or destroyed.
  virtual bool readsModulesAtOnce() const { return false; }

  virtual Status createContext(ContextHandle& context, const ContextAttributes& attributes) = 0;
  virtual Status destroyContext(ContextHandle context) = 0;

  virtual Status loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) = 0;
  // Loads a form that the caller may change and save. Where forms are locked against other
  // runs, it stays locked until its context is destroyed, and a form that another run holds is
  // not waited for (StatusCode::InUseByAnotherRun); elsewhere it is a plain load.
  virtual Status loadFormToChange(ContextHandle context, ModuleHandle& module, const std::string& path) {
    return loadForm(context, module, path);
  }
  virtual Status loadLibrary(ContextHandle context, ModuleHandle& module, const std::string& path) = 0;
  // Loads a library that the caller may change and save, held as loadFormToChange holds a form.
  virtual Status loadLibraryToChange(ContextHandle context, ModuleHandle& module, const std::string& path) {
    return loadLibrary(context, module, path);
  }
  // A hint that the module file at the path is loaded to read soon, as a module of that kind
  // (FormModule or LibraryModule), before any context is destroyed: an implementation may read
  // it meanwhile on another thread. The load gives what it would have given without the hint.
  virtual void readAhead(const std::string& /*path*/, ObjectKind /*moduleKind*/) {}
  // Tells that the context's loads serve only a search for the text, upper-cased: an
  // implementation may load a module that holds the text in no property as its module object
  // alone, without the objects below it.
  virtual void narrowToText(ContextHandle /*context*/, const std::string& /*upperText*/) {}
  virtual Status saveForm(ContextHandle context, ModuleHandle module) = 0;
  // Whether saveLibrary can write a library module file back; when not, a library is never changed.
  virtual bool savesLibraries() const = 0;
  virtual Status saveLibrary(ContextHandle context, ModuleHandle module) = 0;
  // Whether setTextProp can change a text; when not, Replace is refused before it loads a module.
  virtual bool setsTexts() const = 0;
  // Copies the file of a loaded module, as the load read it, to the backup path, replacing an
  // older backup whole or not at all; never by opening the module's path as it names a file
  // now.
  virtual Status backUpModule(ContextHandle context, ModuleHandle module, const std::string& backupPath) = 0;
  // The result itself is the type: its low byte is one of PropertyType.
  virtual int propertyType(ContextHandle context, int property) = 0;
  virtual Status propertyName(ContextHandle context, int property, const char*& name) = 0;

  virtual Status getBoolProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                             std::int32_t& value) = 0;
  virtual Status getNumProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                            std::int32_t& value) = 0;
  virtual Status getTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                             const char*& value) = 0;
  // Sets a text property as the object's own value, which no longer comes from a subclass parent.
  virtual Status setTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                             const std::string& value) = 0;
  // Writes null at the end of a list, for a null object and on failure: every walk ends there.
  virtual Status getObjProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                            ObjectHandle& value) = 0;

  virtual Status createObject(ObjectKind kind, ContextHandle context, ModuleHandle owner,
                              ObjectHandle& object, const std::string& name) = 0;
  virtual Status copyObject(ObjectKind kind, ContextHandle context, ModuleHandle target, ObjectHandle source,
                            ObjectHandle& object, const std::string& name) = 0;
  virtual Status subclassObject(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                ObjectHandle parent) = 0;
  virtual Status attachLibrary(ContextHandle context, ModuleHandle owner, ObjectHandle& attached,
                               const std::string& libraryName) = 0;
  virtual Status destroyObject(ObjectKind kind, ContextHandle context, ObjectHandle object) = 0;

  // Whether a module at modulePath that names the file at parentPath as a parent module would
  // find that same file when it is loaded again, and not another of its name: from its own
  // directory or an absolute directory of FORMS60_PATH (a relative one is resolved from wherever
  // Forms is started). True when the implementation finds parents by rules of its own, as the
  // Forms library does.
  virtual bool findsParentModule(const std::string& /*modulePath*/, const std::string& /*parentPath*/) {
    return true;
  }
  // The parent module files that the object and the objects below it name, each with the file
  // that the object's own module would find by that name as findsParentModule looks for it.
  // None when the implementation finds parents by rules of its own.
  virtual std::vector<ParentModuleFile> parentModulesOf(ObjectKind /*kind*/, ContextHandle /*context*/,
                                                        ObjectHandle /*object*/) {
    return {};
  }

  // Whether two objects of that kind hold the same stored values, byte for byte, so that every
  // property reads the same on both; false when the implementation cannot tell cheaply.
  virtual bool storedAlike(ObjectKind, ContextHandle, ObjectHandle, ContextHandle, ObjectHandle) {
    return false;
  }
  // Whether each of the properties reads the same on two objects of that kind, known from what
  // they store for it without reading it: alike[i] for properties[i], false when the
  // implementation cannot tell cheaply. The handles are checked once for all the properties.
  virtual void propertiesStoredAlike(ObjectKind, ContextHandle, ObjectHandle, ContextHandle, ObjectHandle,
                                     std::span<const int> properties, std::vector<bool>& alike) {
    alike.assign(properties.size(), false);
  }

  // Whether the object is subclassed, and whether its property's value comes from its subclass
  // parent; no when the question cannot be answered.
  virtual bool isSubclassed(ObjectKind kind, ContextHandle context, ObjectHandle object) = 0;
  virtual bool isPropInherited(ObjectKind kind, ContextHandle context, ObjectHandle object, int property) = 0;
};

}  // namespace torvane
