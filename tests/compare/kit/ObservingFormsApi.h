#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/FormsApi.h"

namespace torvane::testing {

// Passes every call on to another Forms API, counting the calls, and answers chosen
// property types itself.
class ObservingFormsApi : public FormsApi {
 public:
  explicit ObservingFormsApi(FormsApi& inner) : inner_(inner) {}

  Status createContext(ContextHandle& context, const ContextAttributes& attributes) override;
  Status destroyContext(ContextHandle context) override;
  Status loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) override;
  Status loadLibrary(ContextHandle context, ModuleHandle& module, const std::string& path) override;
  Status saveForm(ContextHandle context, ModuleHandle module) override;
  bool savesLibraries() const override;
  bool setsTexts() const override;
  Status saveLibrary(ContextHandle context, ModuleHandle module) override;
  Status backUpModule(ContextHandle context, ModuleHandle module, const std::string& backupPath) override;
  int propertyType(ContextHandle context, int property) override;
  Status propertyName(ContextHandle context, int property, const char*& name) override;
  Status getBoolProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                     std::int32_t& value) override;
  Status getNumProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                    std::int32_t& value) override;
  Status getTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                     const char*& value) override;
  Status setTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                     const std::string& value) override;
  Status getObjProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                    ObjectHandle& value) override;
  Status createObject(ObjectKind kind, ContextHandle context, ModuleHandle owner, ObjectHandle& object,
                      const std::string& name) override;
  Status copyObject(ObjectKind kind, ContextHandle context, ModuleHandle target, ObjectHandle source,
                    ObjectHandle& object, const std::string& name) override;
  Status subclassObject(ObjectKind kind, ContextHandle context, ObjectHandle object,
                        ObjectHandle parent) override;
  Status attachLibrary(ContextHandle context, ModuleHandle owner, ObjectHandle& attached,
                       const std::string& libraryName) override;
  Status destroyObject(ObjectKind kind, ContextHandle context, ObjectHandle object) override;
  bool isSubclassed(ObjectKind kind, ContextHandle context, ObjectHandle object) override;
  bool isPropInherited(ObjectKind kind, ContextHandle context, ObjectHandle object, int property) override;

  // The paths loaded, in order, and the contexts still alive.
  std::vector<std::string> loads;
  int liveContexts = 0;
  // getTextProp calls by kind and property code.
  std::map<std::pair<ObjectKind, int>, int> textReads;
  // getObjProp calls so far, and the call that runs out of memory (none when negative).
  int objectReads = 0;
  int outOfMemoryAtObjectRead = -1;
  // propertyType answers given here instead of by the inner API.
  std::map<int, int> typeOverrides;

 private:
  FormsApi& inner_;
};

}  // namespace torvane::testing
