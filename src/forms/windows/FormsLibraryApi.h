#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "forms/FormsApi.h"
#include "forms/windows/DynamicLibrary.h"
#include "forms/windows/LoadedFileCopy.h"
#include "forms/windows/OrdinalTable.h"

namespace torvane {

// FormsApi over the Forms 6.0 library ifd2f60.dll, every operation bound by its export ordinal.
class FormsLibraryApi final : public FormsApi {
 public:
  // Null, with the reason in failure, when the library cannot be found or loaded, lacks one
  // of its operations or is of the other calling convention.
  static std::unique_ptr<FormsApi> load(std::string& failure);

  ~FormsLibraryApi() override;
  // The object owns its loaded library through a unique_ptr, and the exports in its tables belong
  // to that one library, so it cannot be copied.
  FormsLibraryApi(const FormsLibraryApi&) = delete;
  FormsLibraryApi& operator=(const FormsLibraryApi&) = delete;

  Status createContext(ContextHandle& context, const ContextAttributes& attributes) override;
  Status destroyContext(ContextHandle context) override;
  Status loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) override;
  Status loadLibrary(ContextHandle context, ModuleHandle& module, const std::string& path) override;
  Status saveForm(ContextHandle context, ModuleHandle module) override;
  bool savesLibraries() const override { return false; }
  bool setsTexts() const override { return false; }
  Status saveLibrary(ContextHandle context, ModuleHandle module) override;
  // The library loads by path: the file is identified just after each load, and a backup is
  // copied from one opening of the path that is still that file.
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

 private:
  using Export = DynamicLibrary::Export;
  using KindExports = std::array<Export, kKindOperationCount>;

  explicit FormsLibraryApi(std::unique_ptr<DynamicLibrary> library);
  bool bindAll(const std::string& path, std::string& failure);
  bool callsInBuiltConvention(const std::string& path, std::string& failure);

  // Function has to match the export's true argument list and calling convention, since the
  // compiler cannot check a pointer obtained by ordinal.
  template <typename Function>
  Function global(GlobalOperation operation) const;
  // Null when the library has no such operation for the kind.
  template <typename Function>
  Function forKind(ObjectKind kind, KindOperation operation) const;

  // A module as it was loaded, for its backup.
  struct LoadedFile {
    ContextHandle context;
    ObjectKind kind;
    std::string path;
    std::optional<WindowsFileIdentity> identity;  // none when the file could not be opened
  };
  void recordLoad(ContextHandle context, ModuleHandle module, ObjectKind kind, const std::string& path);

  std::unique_ptr<DynamicLibrary> library_;
  std::map<ModuleHandle, LoadedFile> loadedFiles_;
  // Value-initialized, so an entry that has not been bound is null and not indeterminate.
  std::array<Export, kGlobalOperationCount> globals_{};
  // Indexed by kind first, then by operation within the kind.
  std::array<KindExports, kObjectKindCount> kinds_{};
};

}  // namespace torvane
