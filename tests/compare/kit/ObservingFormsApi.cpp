/*
 * Stands between the code under test and another Forms API, forwarding calls with their arguments
 * and results unchanged. On the way it records loads, living contexts, text reads and object reads
 * in public fields that a test inspects afterwards. Two fields work the other way: a test fills
 * typeOverrides or outOfMemoryAtObjectRead beforehand to change what the code under test meets.
 * Recording comes before forwarding, so a call counts whatever Status the inner API returns.
 */
#include "kit/ObservingFormsApi.h"

#include <new>

namespace torvane::testing {

// Counts the call and not its Status; the number is back at 0 once each createContext has been
// matched by a destroyContext.
Status ObservingFormsApi::createContext(ContextHandle& context, const ContextAttributes& attributes) {
  ++liveContexts;
  return inner_.createContext(context, attributes);
}

Status ObservingFormsApi::destroyContext(ContextHandle context) {
  --liveContexts;
  return inner_.destroyContext(context);
}

Status ObservingFormsApi::loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) {
  // Noted before the attempt, so the path of a module that fails to load is listed too.
  loads.push_back(path);
  return inner_.loadForm(context, module, path);
}

Status ObservingFormsApi::loadLibrary(ContextHandle context, ModuleHandle& module, const std::string& path) {
  // Libraries share the list with forms, which keeps the order of loading across both.
  loads.push_back(path);
  return inner_.loadLibrary(context, module, path);
}

Status ObservingFormsApi::saveForm(ContextHandle context, ModuleHandle module) {
  return inner_.saveForm(context, module);
}

// What the inner API can do is passed on as it is, so callers take the same branches as they would
// without the observer.
bool ObservingFormsApi::savesLibraries() const { return inner_.savesLibraries(); }
bool ObservingFormsApi::setsTexts() const { return inner_.setsTexts(); }

Status ObservingFormsApi::saveLibrary(ContextHandle context, ModuleHandle module) {
  return inner_.saveLibrary(context, module);
}

Status ObservingFormsApi::backUpModule(ContextHandle context, ModuleHandle module,
                                       const std::string& backupPath) {
  return inner_.backUpModule(context, module, backupPath);
}

// Writes are not counted; textReads covers getTextProp only.
Status ObservingFormsApi::setTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                      int property, const std::string& value) {
  return inner_.setTextProp(kind, context, object, property, value);
}

int ObservingFormsApi::propertyType(ContextHandle context, int property) {
  // The property code alone selects the answer, whatever the context, and the inner API is not
  // asked. With typeOverrides {{7, 2}}, property 7 gives 2 and property 8 goes to the inner API.
  if (const auto it = typeOverrides.find(property); it != typeOverrides.end()) return it->second;
  return inner_.propertyType(context, property);
}

// The pointer is the one the inner API sets; no copy is made here, so its lifetime is up to that
// API.
Status ObservingFormsApi::propertyName(ContextHandle context, int property, const char*& name) {
  return inner_.propertyName(context, property, name);
}

Status ObservingFormsApi::getBoolProp(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                      int property, std::int32_t& value) {
  return inner_.getBoolProp(kind, context, object, property, value);
}

Status ObservingFormsApi::getNumProp(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                     int property, std::int32_t& value) {
  return inner_.getNumProp(kind, context, object, property, value);
}

Status ObservingFormsApi::getTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                      int property, const char*& value) {
  // A first read creates the entry at 0 and raises it to 1. The object is not part of the key, so
  // reads of one property on two objects of a kind add up to 2.
  ++textReads[{kind, property}];
  return inner_.getTextProp(kind, context, object, property, value);
}

Status ObservingFormsApi::getObjProp(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                     int property, ObjectHandle& value) {
  // The count is compared before it rises, so calls are numbered from 0: a value of 2 lets two
  // calls through and throws at the third. The count has risen to 3 by then, so later calls pass
  // again. A negative value never matches, as counting starts at 0.
  if (objectReads++ == outOfMemoryAtObjectRead) throw std::bad_alloc();
  return inner_.getObjProp(kind, context, object, property, value);
}

Status ObservingFormsApi::createObject(ObjectKind kind, ContextHandle context, ModuleHandle owner,
                                       ObjectHandle& object, const std::string& name) {
  return inner_.createObject(kind, context, owner, object, name);
}

Status ObservingFormsApi::copyObject(ObjectKind kind, ContextHandle context, ModuleHandle target,
                                     ObjectHandle source, ObjectHandle& object, const std::string& name) {
  return inner_.copyObject(kind, context, target, source, object, name);
}

Status ObservingFormsApi::subclassObject(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                         ObjectHandle parent) {
  return inner_.subclassObject(kind, context, object, parent);
}

Status ObservingFormsApi::attachLibrary(ContextHandle context, ModuleHandle owner, ObjectHandle& attached,
                                        const std::string& libraryName) {
  return inner_.attachLibrary(context, owner, attached, libraryName);
}

Status ObservingFormsApi::destroyObject(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  return inner_.destroyObject(kind, context, object);
}

bool ObservingFormsApi::isSubclassed(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  return inner_.isSubclassed(kind, context, object);
}

bool ObservingFormsApi::isPropInherited(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                        int property) {
  return inner_.isPropInherited(kind, context, object, property);
}

}  // namespace torvane::testing
