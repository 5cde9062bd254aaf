/*
 * Stands between a caller and another Forms API, inner_, and passes calls on with their arguments
 * and results unchanged. On the way it keeps records that a test can look at afterwards: open
 * contexts, loaded paths, and text and object reads. It can also disturb a run in two ways, by
 * reporting another type for a property and by running out of memory at a chosen object read.
 */
#include "kit/InspectingFormsApi.h"

#include <new>

namespace torvane::testing {

int InspectingFormsApi::createContext(ContextHandle& context, const ContextAttributes& attributes) {
  // Counted before the inner call, whatever result that gives. The count returns to its starting
  // value only when creations and destructions balance.
  ++liveContexts;
  return inner_.createContext(context, attributes);
}

int InspectingFormsApi::destroyContext(ContextHandle context) {
  --liveContexts;
  return inner_.destroyContext(context);
}

int InspectingFormsApi::loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) {
  // Noted before the attempt, so a load that fails is listed too. Forms and libraries share this
  // list, which therefore shows the order of loads across both.
  loads.push_back(path);
  return inner_.loadForm(context, module, path);
}

int InspectingFormsApi::loadLibrary(ContextHandle context, ModuleHandle& module, const std::string& path) {
  loads.push_back(path);
  return inner_.loadLibrary(context, module, path);
}

int InspectingFormsApi::saveForm(ContextHandle context, ModuleHandle module) {
  return inner_.saveForm(context, module);
}

int InspectingFormsApi::propertyType(ContextHandle context, int property) {
  // The override goes by property code alone, for all contexts, and inner_ is then not asked.
  // Since literalComparePair picks the reader by the low byte of this result, an override can turn
  // a number into a text or make the property be skipped.
  if (const auto it = typeOverrides.find(property); it != typeOverrides.end()) return it->second;
  return inner_.propertyType(context, property);
}

int InspectingFormsApi::propertyName(ContextHandle context, int property, const char*& name) {
  return inner_.propertyName(context, property, name);
}

int InspectingFormsApi::getBoolProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                    std::int32_t& value) {
  return inner_.getBoolProp(kind, context, object, property, value);
}

int InspectingFormsApi::getNumProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                   std::int32_t& value) {
  return inner_.getNumProp(kind, context, object, property, value);
}

int InspectingFormsApi::getTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                    const char*& value) {
  // Keyed by kind and property but not by object, so reads of one property on two objects of the
  // same kind add up to 2.
  ++textReads[{kind, property}];
  return inner_.getTextProp(kind, context, object, property, value);
}

int InspectingFormsApi::getObjProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                   ObjectHandle& value) {
  // The count before the increment is compared, so the chosen read is zero-based: 0 fails the
  // first read and 2 the third. The count has already moved on when the exception leaves, so later
  // reads go through. A number that the count does not reach leaves the reads alone.
  if (objectReads++ == outOfMemoryAtObjectRead) throw std::bad_alloc();
  return inner_.getObjProp(kind, context, object, property, value);
}

int InspectingFormsApi::createObject(ObjectKind kind, ContextHandle context, ModuleHandle owner,
                                     ObjectHandle& object, const std::string& name) {
  return inner_.createObject(kind, context, owner, object, name);
}

int InspectingFormsApi::copyObject(ObjectKind kind, ContextHandle context, ModuleHandle target,
                                   ObjectHandle source, ObjectHandle& object, const std::string& name) {
  return inner_.copyObject(kind, context, target, source, object, name);
}

int InspectingFormsApi::subclassObject(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                       ObjectHandle parent) {
  return inner_.subclassObject(kind, context, object, parent);
}

int InspectingFormsApi::attachLibrary(ContextHandle context, ModuleHandle owner, ObjectHandle& attached,
                                      const std::string& libraryName) {
  return inner_.attachLibrary(context, owner, attached, libraryName);
}

int InspectingFormsApi::destroyObject(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  return inner_.destroyObject(kind, context, object);
}

int InspectingFormsApi::isSubclassed(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  return inner_.isSubclassed(kind, context, object);
}

int InspectingFormsApi::isPropInherited(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                        int property) {
  return inner_.isPropInherited(kind, context, object, property);
}

}  // namespace torvane::testing
