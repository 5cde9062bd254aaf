#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "forms/FormsApi.h"
#include "forms/ModuleElementView.h"

namespace torvane {

struct ModuleStoreOptions {
  // A module file larger than this loads with the out-of-memory status.
  std::uintmax_t maximumModuleBytes = std::uintmax_t{1} << 30;
  // Directories searched for parent modules besides the module's own; FORMS60_PATH when unset.
  std::optional<std::string> searchPath;
  // The contexts destroyed since the last one was created are not taken apart until another
  // is created or the store goes: a process that ends after its work, and leaves the store
  // to the system, does not spend its last moments freeing its modules. A module of 4 MB or
  // more in a worker's context is freed at once all the same, so that a walk's memory stays that
  // of the modules it holds at once.
  bool lastContextsLeftToProcessEnd = false;
  // Told of each directory that the store lists, for parent modules or for what killed saves
  // left behind.
  std::function<void(const std::filesystem::path& directory)> directoryListed = {};
};

// The Forms API over modules held in memory, loaded from and saved to module files in the
// vocabulary of the Forms XML export, with a read-only view of everything a module file holds.
class ModuleStore : public FormsApi, public ModuleElementView {
 public:
  explicit ModuleStore(ModuleStoreOptions options = {});
  ~ModuleStore() override;
  ModuleStore(const ModuleStore&) = delete;
  ModuleStore& operator=(const ModuleStore&) = delete;

  // A store of its own, with the same options, that shares the directory listings.
  std::unique_ptr<FormsApi> createWorker() override;
  // A read changes nothing that another module's reads use.
  bool readsModulesAtOnce() const override { return true; }

  Status createContext(ContextHandle& context, const ContextAttributes& attributes) override;
  Status destroyContext(ContextHandle context) override;

  Status loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) override;
  // Holds an advisory lock on the form file until the context is destroyed.
  Status loadFormToChange(ContextHandle context, ModuleHandle& module, const std::string& path) override;
  Status loadLibrary(ContextHandle context, ModuleHandle& module, const std::string& path) override;
  // Holds an advisory lock on the library file until the context is destroyed.
  Status loadLibraryToChange(ContextHandle context, ModuleHandle& module, const std::string& path) override;
  // Reads the module on a thread of its own, and keeps it until it is loaded, another module is
  // read ahead or a context is destroyed.
  void readAhead(const std::string& path, ObjectKind moduleKind) override;
  // A module file whose bytes hold the text in no form is loaded without its objects.
  void narrowToText(ContextHandle context, const std::string& upperText) override;
  Status saveForm(ContextHandle context, ModuleHandle module) override;
  bool savesLibraries() const override { return true; }
  bool setsTexts() const override { return true; }
  Status saveLibrary(ContextHandle context, ModuleHandle module) override;
  // Copies from the descriptor that the module's lock holds: only a module loaded to change.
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

  bool findsParentModule(const std::string& modulePath, const std::string& parentPath) override;
  std::vector<ParentModuleFile> parentModulesOf(ObjectKind kind, ContextHandle context,
                                                ObjectHandle object) override;
  bool storedAlike(ObjectKind kind, ContextHandle contextA, ObjectHandle a, ContextHandle contextB,
                   ObjectHandle b) override;
  void propertiesStoredAlike(ObjectKind kind, ContextHandle contextA, ObjectHandle a, ContextHandle contextB,
                             ObjectHandle b, std::span<const int> properties,
                             std::vector<bool>& alike) override;
  bool isSubclassed(ObjectKind kind, ContextHandle context, ObjectHandle object) override;
  bool isPropInherited(ObjectKind kind, ContextHandle context, ObjectHandle object, int property) override;

  std::optional<InspectedElement> inspectModule(ContextHandle context, ModuleHandle module,
                                                ObjectKind moduleKind) override;
  void setParentSearch(bool parentsOptional, std::vector<std::string> moreDirectories) override;
  std::optional<std::string> missingParentModule(ContextHandle context, ModuleHandle module,
                                                 ObjectKind moduleKind) override;

 protected:
  // Called by a save once the temporary file is written, just before the file is checked for the
  // last time and renamed over: where a test makes happen what another program could do then.
  virtual void beforeRename() {}

 private:
  struct State;
  explicit ModuleStore(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace torvane
