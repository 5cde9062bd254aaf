#include "forms/windows/FormsLibraryApi.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "forms/windows/LibraryFunctions.h"
#include "forms/windows/LibraryLocation.h"
#include "forms/windows/ProbedCall.h"

namespace torvane {

namespace fl = forms_library;

namespace {

constexpr const char* kLibraryFile = "ifd2f60.dll";

// The library's own statuses and answers, which it gives as integers: these are the only place
// where they become a Status or a yes.
constexpr int kLibraryDone = 0;
constexpr int kLibraryOutOfMemory = 14;
constexpr int kLibrarySubclassParentMissing = 29;
constexpr int kLibraryYes = 2;

// Whatever failed, the library tells nothing more than its status, so a failed load gives that.
Status statusOf(int status) {
  switch (status) {
    case kLibraryDone:
      return {};
    case kLibraryOutOfMemory:
      return Status::failed(StatusCode::OutOfMemory, {});
    case kLibrarySubclassParentMissing:
      return Status::failed(StatusCode::SubclassParentMissing, {});
    default:
      return Status::failed();
  }
}

Status loadStatusOf(int status) {
  const Status converted = statusOf(status);
  return converted.ok()
             ? converted
             : Status::failed(converted.code(), "the Forms API answered " + std::to_string(status));
}

bool answeredYes(int answer) { return answer == kLibraryYes; }

// For an operation the library does not have for a kind.
Status operationNotAvailable() { return Status::failed(); }

// Nothing is passed to the library for a null context or object: it is no handle of its own.
Status noHandle() { return Status::failed(); }

std::string libraryLoadFailure(const std::string& path, unsigned long systemError) {
  return "Cannot load the Forms API library " + path + ": " + whyNotLoaded(systemError) + " (system error " +
         std::to_string(systemError) + ")";
}

}  // namespace

std::unique_ptr<FormsApi> FormsLibraryApi::load(std::string& failure) {
  const auto path = locateLibrary(kLibraryFile);
  if (!path) {
    failure = std::string("Cannot find the Forms API library ") + kLibraryFile +
              " in the program's directory or on PATH";
    return nullptr;
  }
  unsigned long systemError = 0;
  auto library = DynamicLibrary::open(*path, systemError);
  if (library == nullptr) {
    failure = libraryLoadFailure(*path, systemError);
    return nullptr;
  }
  std::unique_ptr<FormsLibraryApi> api(new FormsLibraryApi(std::move(library)));
  if (!api->bindAll(*path, failure) || !api->callsInBuiltConvention(*path, failure)) return nullptr;
  failure.clear();
  return api;
}

// The object keeps the library for as long as it lives: the pointers in both tables lead into it
// and would dangle once it was unloaded.
FormsLibraryApi::FormsLibraryApi(std::unique_ptr<DynamicLibrary> library) : library_(std::move(library)) {}

FormsLibraryApi::~FormsLibraryApi() = default;

bool FormsLibraryApi::bindAll(const std::string& path, std::string& failure) {
  auto bind = [&](int ordinal, Export& slot) {
    slot = library_->exportAt(ordinal);
    if (slot == nullptr) {
      failure = "The Forms API library " + path + " has no operation " + std::to_string(ordinal) +
                ", so it is not the Forms 6.0 library";
      return false;
    }
    return true;
  };
  for (int operation = 0; operation < kGlobalOperationCount; ++operation) {
    const int ordinal = globalOrdinal(static_cast<GlobalOperation>(operation));
    if (!bind(ordinal, globals_[static_cast<std::size_t>(operation)])) return false;
  }
  for (int kind = 0; kind < kObjectKindCount; ++kind) {
    for (int operation = 0; operation < kKindOperationCount; ++operation) {
      const auto ordinal = kindOrdinal(static_cast<ObjectKind>(kind), static_cast<KindOperation>(operation));
      if (!ordinal) continue;
      if (!bind(*ordinal, kinds_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(operation)])) {
        return false;
      }
    }
  }
  return true;
}

bool FormsLibraryApi::callsInBuiltConvention(const std::string& path, std::string& failure) {
  // The first call is one that creates and keeps nothing: a context, destroyed at once.
  fl::ContextAttributesRecord record;
  fl::Handle context = nullptr;
  const std::uintptr_t arguments[] = {reinterpret_cast<std::uintptr_t>(&context),
                                      reinterpret_cast<std::uintptr_t>(&record)};
  const fl::ProbedCall created =
      fl::probedCall(globals_[static_cast<std::size_t>(GlobalOperation::CreateContext)], arguments);
  if (context != nullptr) {
    const std::uintptr_t destroyed[] = {reinterpret_cast<std::uintptr_t>(context)};
    fl::probedCall(globals_[static_cast<std::size_t>(GlobalOperation::DestroyContext)], destroyed);
  }
  const int argumentBytes = static_cast<int>(sizeof(arguments));
  const auto convention = created.poppedBytes == argumentBytes ? std::optional(fl::CallingConvention::Stdcall)
                          : created.poppedBytes == 0           ? std::optional(fl::CallingConvention::Cdecl)
                                                               : std::nullopt;
  if (convention == fl::kBuiltConvention) return true;
  const std::string built = fl::conventionName(fl::kBuiltConvention);
  failure = "The Forms API library " + path +
            (convention ? std::string(" uses the ") + fl::conventionName(*convention) + " calling convention"
                        : " removed " + std::to_string(created.poppedBytes) + " bytes of " +
                              std::to_string(argumentBytes) + " arguments on its first call") +
            ", but this program calls it as " + built + " (TORVANE_FORMS_CALLING_CONVENTION)";
  return false;
}

// The cast is unchecked: Function must match the export's parameters and calling convention, or
// the call goes wrong at run time with no word from the compiler. No null test is needed by
// callers, as load gives out no object with an unbound global slot.
template <typename Function>
Function FormsLibraryApi::global(GlobalOperation operation) const {
  return reinterpret_cast<Function>(globals_[static_cast<std::size_t>(operation)]);
}

// Unlike global(), this may give null, so each caller tests the result before calling it. The cast
// is just as unchecked.
template <typename Function>
Function FormsLibraryApi::forKind(ObjectKind kind, KindOperation operation) const {
  return reinterpret_cast<Function>(
      kinds_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(operation)]);
}

Status FormsLibraryApi::createContext(ContextHandle& context, const ContextAttributes& attributes) {
  fl::ContextAttributesRecord record;
  record.mask = attributes.mask;
  fl::Handle created = nullptr;
  const int status = global<fl::CreateContextFunction>(GlobalOperation::CreateContext)(&created, &record);
  context = static_cast<ContextHandle>(created);
  return statusOf(status);
}

Status FormsLibraryApi::destroyContext(ContextHandle context) {
  if (context == nullptr) return noHandle();
  std::erase_if(loadedFiles_, [&](const auto& entry) { return entry.second.context == context; });
  return statusOf(global<fl::ContextFunction>(GlobalOperation::DestroyContext)(context));
}

Status FormsLibraryApi::loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) {
  fl::Handle loaded = nullptr;
  const int status =
      global<fl::LoadModuleFunction>(GlobalOperation::LoadForm)(context, &loaded, path.c_str(), 0);
  module = status == kLibraryDone ? static_cast<ModuleHandle>(loaded) : nullptr;
  if (module != nullptr) recordLoad(context, module, ObjectKind::FormModule, path);
  return loadStatusOf(status);
}

Status FormsLibraryApi::loadLibrary(ContextHandle context, ModuleHandle& module, const std::string& path) {
  fl::Handle loaded = nullptr;
  const int status =
      global<fl::LoadModuleFunction>(GlobalOperation::LoadLibrary)(context, &loaded, path.c_str(), 0);
  module = status == kLibraryDone ? static_cast<ModuleHandle>(loaded) : nullptr;
  if (module != nullptr) recordLoad(context, module, ObjectKind::LibraryModule, path);
  return loadStatusOf(status);
}

Status FormsLibraryApi::saveForm(ContextHandle context, ModuleHandle module) {
  if (module == nullptr) return noHandle();
  return statusOf(global<fl::SaveFormFunction>(GlobalOperation::SaveForm)(context, module, 0, 0));
}

void FormsLibraryApi::recordLoad(ContextHandle context, ModuleHandle module, ObjectKind kind,
                                 const std::string& path) {
  loadedFiles_.insert_or_assign(module, LoadedFile{context, kind, path, identifyFile(path)});
}

Status FormsLibraryApi::backUpModule(ContextHandle context, ModuleHandle module,
                                     const std::string& backupPath) {
  const auto found = loadedFiles_.find(module);
  if (found == loadedFiles_.end() || found->second.context != context) return noHandle();
  const LoadedFile& file = found->second;
  const SaveFailure failure =
      file.identity ? copyLoadedFile(file.path, *file.identity, backupPath) : SaveFailure::NotRead;
  return saveStatus(failure, file.kind);
}

// The library's export table as bound here has no library save and no text setter.
Status FormsLibraryApi::saveLibrary(ContextHandle, ModuleHandle) { return operationNotAvailable(); }

Status FormsLibraryApi::setTextProp(ObjectKind, ContextHandle, ObjectHandle, int, const std::string&) {
  return operationNotAvailable();
}

int FormsLibraryApi::propertyType(ContextHandle context, int property) {
  return global<fl::PropertyTypeFunction>(GlobalOperation::PropertyType)(context, property);
}

Status FormsLibraryApi::propertyName(ContextHandle context, int property, const char*& name) {
  name = nullptr;
  return statusOf(global<fl::PropertyNameFunction>(GlobalOperation::PropertyName)(context, property, &name));
}

Status FormsLibraryApi::getBoolProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                    std::int32_t& value) {
  value = 0;
  auto function = forKind<fl::GetNumberFunction>(kind, KindOperation::GetBool);
  if (function == nullptr) return operationNotAvailable();
  if (object == nullptr) return noHandle();
  return statusOf(function(context, object, property, &value));
}

Status FormsLibraryApi::getNumProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                   std::int32_t& value) {
  value = 0;
  auto function = forKind<fl::GetNumberFunction>(kind, KindOperation::GetNum);
  if (function == nullptr) return operationNotAvailable();
  if (object == nullptr) return noHandle();
  return statusOf(function(context, object, property, &value));
}

Status FormsLibraryApi::getTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                    const char*& value) {
  value = nullptr;
  auto function = forKind<fl::GetTextFunction>(kind, KindOperation::GetText);
  if (function == nullptr) return operationNotAvailable();
  if (object == nullptr) return noHandle();
  return statusOf(function(context, object, property, &value));
}

Status FormsLibraryApi::getObjProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                   ObjectHandle& value) {
  value = nullptr;
  auto function = forKind<fl::GetObjectFunction>(kind, KindOperation::GetObj);
  if (function == nullptr) return operationNotAvailable();
  if (object == nullptr) return noHandle();
  fl::Handle found = nullptr;
  const int status = function(context, object, property, &found);
  value = static_cast<ObjectHandle>(found);
  return statusOf(status);
}

Status FormsLibraryApi::createObject(ObjectKind kind, ContextHandle context, ModuleHandle owner,
                                     ObjectHandle& object, const std::string& name) {
  if (kind == ObjectKind::AttachedLibrary) return attachLibrary(context, owner, object, name);
  object = nullptr;
  auto function = forKind<fl::CreateObjectFunction>(kind, KindOperation::Create);
  if (function == nullptr) return operationNotAvailable();
  if (owner == nullptr) return noHandle();
  fl::Handle created = nullptr;
  const int status = function(context, owner, &created, name.c_str());
  object = static_cast<ObjectHandle>(created);
  return statusOf(status);
}

Status FormsLibraryApi::copyObject(ObjectKind kind, ContextHandle context, ModuleHandle target,
                                   ObjectHandle source, ObjectHandle& object, const std::string& name) {
  object = nullptr;
  auto function = forKind<fl::CopyObjectFunction>(kind, KindOperation::Copy);
  if (function == nullptr) return operationNotAvailable();
  if (target == nullptr || source == nullptr) return noHandle();
  fl::Handle copied = nullptr;
  const int status = function(context, target, source, &copied, name.c_str());
  object = static_cast<ObjectHandle>(copied);
  return statusOf(status);
}

Status FormsLibraryApi::subclassObject(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                       ObjectHandle parent) {
  auto function = forKind<fl::SubclassObjectFunction>(kind, KindOperation::Subclass);
  if (function == nullptr) return operationNotAvailable();
  if (object == nullptr || parent == nullptr) return noHandle();
  return statusOf(function(context, object, parent, 0));
}

Status FormsLibraryApi::attachLibrary(ContextHandle context, ModuleHandle owner, ObjectHandle& attached,
                                      const std::string& libraryName) {
  attached = nullptr;
  // The attached library's create slot holds the library's attach.
  auto function = forKind<fl::AttachLibraryFunction>(ObjectKind::AttachedLibrary, KindOperation::Create);
  if (function == nullptr) return operationNotAvailable();
  if (owner == nullptr) return noHandle();
  fl::Handle created = nullptr;
  const int status = function(context, owner, &created, 0, libraryName.c_str());
  attached = static_cast<ObjectHandle>(created);
  return statusOf(status);
}

Status FormsLibraryApi::destroyObject(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  auto function = forKind<fl::ObjectFunction>(kind, KindOperation::Destroy);
  if (function == nullptr) return operationNotAvailable();
  if (object == nullptr) return noHandle();
  return statusOf(function(context, object));
}

bool FormsLibraryApi::isSubclassed(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  auto function = forKind<fl::ObjectFunction>(kind, KindOperation::IsSubclassed);
  if (function == nullptr) return false;
  if (object == nullptr) return false;
  return answeredYes(function(context, object));
}

bool FormsLibraryApi::isPropInherited(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                      int property) {
  auto function = forKind<fl::IsPropInheritedFunction>(kind, KindOperation::IsPropInherited);
  if (function == nullptr) return false;
  if (object == nullptr) return false;
  return answeredYes(function(context, object, property));
}

}  // namespace torvane
