#include "forms/store/ModuleStore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <new>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/PropertyCodes.h"
#include "forms/catalogue/PropertyRegistry.h"
#include "forms/modulefiles/ModuleFileNames.h"
#include "forms/store/AtomicFile.h"
#include "forms/store/ElementPlaces.h"
#include "forms/store/LiveObjects.h"
#include "forms/store/ModuleReader.h"
#include "forms/store/ObjectEditing.h"
#include "forms/store/ParentModules.h"
#include "forms/store/PropertyValue.h"
#include "forms/store/StoreElementView.h"
#include "forms/store/StoreModule.h"
#include "forms/store/ValueCodec.h"
#include "forms/store/XmlWriter.h"

namespace torvane {

namespace {

constexpr const char* kSearchPathVariable = "FORMS60_PATH";
// A run loads module after module, each on whichever thread is free: the memory of a large one
// goes back to the system when it is destroyed, or every thread's heap would keep its own
// largest module and a run's memory would grow with its modules.
constexpr std::size_t kTrimAfterBytes = std::size_t{4} << 20;

void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

using store::StoreModule;
using store::StoreObject;

struct StoreContext {
  std::vector<std::unique_ptr<StoreModule>> modules;
  std::shared_ptr<const store::SoughtText> sought;  // null unless loads serve a search

  bool holds(const StoreModule& module) const {
    return std::any_of(modules.begin(), modules.end(),
                       [&](const auto& held) { return held.get() == &module; });
  }
};

bool holdsLargeModules(const StoreContext& context) {
  std::size_t fileBytes = 0;
  for (const auto& module : context.modules) fileBytes += module->fileBytes();
  return fileBytes >= kTrimAfterBytes;
}

ObjectHandle handleOf(StoreObject* object) { return reinterpret_cast<ObjectHandle>(object); }

Status statusOf(bool done) { return done ? Status() : Status::failed(); }

}  // namespace

struct ModuleStore::State {
  State(ModuleStoreOptions options, std::shared_ptr<store::DirectoryListings> listings)
      : options(std::move(options)), listings(std::move(listings)) {}

  ModuleStoreOptions options;
  // As the full comparison asks (setParentSearch).
  bool parentsOptional = false;
  std::string moreParentDirectories;  // joined as a search path is
  bool worker = false;                // made by createWorker for a walk over many modules
  // Declared before the contexts, whose modules unregister their objects when they go.
  store::LiveObjects live;
  // Shared with the workers, which look in the same directories.
  std::shared_ptr<store::DirectoryListings> listings;
  std::unordered_map<const void*, std::unique_ptr<StoreContext>> contexts;
  // Destroyed, their modules retired, and taken apart when the next context is created.
  std::vector<std::unique_ptr<StoreContext>> retired;
  std::unordered_map<int, std::string> propertyNames;
  // A run searches every module for one text: it is looked into once.
  std::shared_ptr<const store::SoughtText> lastSought;
  // The module being read on a thread of its own; last, so that it is waited for first.
  struct ReadAhead {
    std::string path;
    ObjectKind kind;
    std::future<store::ReadResult> result;
  };
  std::optional<ReadAhead> readAhead;

  StoreContext* context(ContextHandle handle) const {
    auto it = contexts.find(handle);
    return it == contexts.end() ? nullptr : it->second.get();
  }

  // Any live object, whatever context holds it.
  StoreObject* object(ObjectHandle handle) const {
    if (!live.contains(handle)) return nullptr;
    auto* found = reinterpret_cast<StoreObject*>(handle);
    return found->module().retired() ? nullptr : found;
  }

  // A live object of that kind, for reads that name the kind.
  StoreObject* object(ObjectKind kind, ObjectHandle handle) const {
    StoreObject* found = object(handle);
    return found && found->kind() == kind ? found : nullptr;
  }

  // A live object held by that context, for changes.
  StoreObject* objectIn(ContextHandle contextHandle, ObjectHandle handle) const {
    StoreContext* held = context(contextHandle);
    StoreObject* found = object(handle);
    return held && found && held->holds(found->module()) ? found : nullptr;
  }

  std::string searchPath() const {
    std::string path;
    if (options.searchPath) {
      path = *options.searchPath;
    } else if (const char* variable = std::getenv(kSearchPathVariable)) {
      path = variable;
    }
    if (moreParentDirectories.empty()) return path;
    return path.empty() ? moreParentDirectories : path + ";" + moreParentDirectories;
  }

  Status load(ContextHandle contextHandle, ModuleHandle& module, const std::string& path, ObjectKind kind,
              store::FileAccess access) {
    module = nullptr;
    StoreContext* held = context(contextHandle);
    if (!held) return Status::failed("no such context");
    auto ahead = takeReadAhead(path, kind, access);
    auto result =
        ahead ? std::move(*ahead) : store::readModule(request(path, kind, access, held->sought.get()));
    if (!result.status.ok()) return std::move(result.status);
    result.module->admitTo(live);
    StoreObject* loaded = result.module->moduleObject();
    held->modules.push_back(std::move(result.module));
    module = handleOf(loaded);
    return {};
  }

  store::ReadRequest request(const std::string& path, ObjectKind kind, store::FileAccess access,
                             const store::SoughtText* sought = nullptr) const {
    return {path, kind, access, options.maximumModuleBytes, searchPath(), *listings, sought, parentsOptional};
  }

  // What was read ahead, when it is the module asked for; it is then no longer kept.
  std::optional<store::ReadResult> takeReadAhead(const std::string& path, ObjectKind kind,
                                                 store::FileAccess access) {
    if (!readAhead || readAhead->path != path || readAhead->kind != kind) return std::nullopt;
    ReadAhead ahead = std::move(*readAhead);
    readAhead.reset();
    // A form to change is read again, under its lock.
    if (access != store::FileAccess::Read) return std::nullopt;
    return ahead.result.get();
  }

  // The module object of that kind held by the context, or null.
  StoreModule* heldModule(ContextHandle contextHandle, ModuleHandle handle, ObjectKind kind) const {
    StoreObject* module = objectIn(contextHandle, handle);
    if (!module || module->kind() != kind || module->module().moduleObject() != module) return nullptr;
    return &module->module();
  }

  // Writes the module of that kind back to the file it was loaded from.
  Status save(ContextHandle contextHandle, ModuleHandle handle, ObjectKind kind,
              const std::function<void()>& beforeRename) {
    StoreModule* held = heldModule(contextHandle, handle, kind);
    if (!held) return Status::failed();
    try {
      return saveStatus(
          store::replaceFile(held->origin(), store::writeDocument(*held), beforeRename, *listings), kind);
    } catch (const std::bad_alloc&) {
      return Status::failed("memory ran out");
    }
  }

  Status backUp(ContextHandle contextHandle, ModuleHandle handle, const std::string& backupPath) {
    for (const ObjectKind kind : {ObjectKind::FormModule, ObjectKind::LibraryModule}) {
      if (StoreModule* held = heldModule(contextHandle, handle, kind)) {
        try {
          return saveStatus(store::copyLoadedFile(held->origin(), backupPath, *listings), kind);
        } catch (const std::bad_alloc&) {
          return Status::failed("memory ran out");
        }
      }
    }
    return Status::failed();
  }

  // What a property read needs: the property's entry and the object to read it on.
  struct Read {
    const PropertyInfo* info;
    StoreObject* object;
  };
  std::optional<Read> read(ObjectKind kind, ContextHandle contextHandle, ObjectHandle handle,
                           int property) const {
    StoreObject* found = object(kind, handle);
    const PropertyInfo* info = findProperty(property);
    if (!context(contextHandle) || !found || !info) return std::nullopt;
    return Read{info, found};
  }

  Status readInteger(ObjectKind kind, ContextHandle contextHandle, ObjectHandle handle, int property,
                     std::int32_t& value) const {
    value = 0;
    auto target = read(kind, contextHandle, handle, property);
    if (!target) return Status::failed();
    value = target->info->defaultValue;
    const char* text = store::heldValue(*target->object, *target->info);
    if (!text) return Status();
    auto parsed = store::parseInteger(text, target->info->words);
    if (!parsed) return Status::failed();
    value = *parsed;
    return Status();
  }
};

ModuleStore::ModuleStore(ModuleStoreOptions options) {
  auto listings = std::make_shared<store::DirectoryListings>(options.directoryListed);
  state_ = std::make_unique<State>(std::move(options), std::move(listings));
}

ModuleStore::ModuleStore(std::unique_ptr<State> state) : state_(std::move(state)) {}

std::unique_ptr<FormsApi> ModuleStore::createWorker() {
  auto state = std::make_unique<State>(state_->options, state_->listings);
  state->worker = true;
  return std::unique_ptr<FormsApi>(new ModuleStore(std::move(state)));
}

ModuleStore::~ModuleStore() = default;

Status ModuleStore::createContext(ContextHandle& context, const ContextAttributes&) {
  state_->retired.clear();
  auto created = std::make_unique<StoreContext>();
  context = reinterpret_cast<ContextHandle>(created.get());
  state_->contexts.emplace(context, std::move(created));
  return Status();
}

Status ModuleStore::destroyContext(ContextHandle context) {
  // A run that ends a context before it loaded the module read ahead will not load it.
  state_->readAhead.reset();
  auto found = state_->contexts.find(context);
  if (found == state_->contexts.end()) return Status::failed();
  // A worker's large module goes at once, and gives its memory back, whatever the options: left
  // for later, it would stay outside the budget of the modules that the workers hold at once.
  const bool large = holdsLargeModules(*found->second);
  const bool leftForLater = state_->options.lastContextsLeftToProcessEnd && !(large && state_->worker);
  if (leftForLater) {
    for (const auto& module : found->second->modules) module->retire();
    state_->retired.push_back(std::move(found->second));
  }
  state_->contexts.erase(found);
  if (large && !leftForLater) returnFreedMemory();
  return Status();
}

Status ModuleStore::loadForm(ContextHandle context, ModuleHandle& module, const std::string& path) {
  return state_->load(context, module, path, ObjectKind::FormModule, store::FileAccess::Read);
}

Status ModuleStore::loadFormToChange(ContextHandle context, ModuleHandle& module, const std::string& path) {
  return state_->load(context, module, path, ObjectKind::FormModule, store::FileAccess::Change);
}

Status ModuleStore::loadLibrary(ContextHandle context, ModuleHandle& module, const std::string& path) {
  return state_->load(context, module, path, ObjectKind::LibraryModule, store::FileAccess::Read);
}

Status ModuleStore::loadLibraryToChange(ContextHandle context, ModuleHandle& module,
                                        const std::string& path) {
  return state_->load(context, module, path, ObjectKind::LibraryModule, store::FileAccess::Change);
}

void ModuleStore::readAhead(const std::string& path, ObjectKind moduleKind) {
  state_->readAhead.reset();
  try {
    state_->readAhead =
        State::ReadAhead{path, moduleKind,
                         std::async(std::launch::async, store::readModule,
                                    state_->request(path, moduleKind, store::FileAccess::Read))};
  } catch (const std::system_error&) {
    // No thread to spare: the module is read when it is loaded.
  }
}

void ModuleStore::narrowToText(ContextHandle context, const std::string& upperText) {
  StoreContext* held = state_->context(context);
  if (!held) return;
  if (!state_->lastSought || state_->lastSought->text() != upperText)
    state_->lastSought = std::make_shared<const store::SoughtText>(upperText);
  held->sought = state_->lastSought;
}

Status ModuleStore::saveForm(ContextHandle context, ModuleHandle module) {
  return state_->save(context, module, ObjectKind::FormModule, [this] { beforeRename(); });
}

Status ModuleStore::saveLibrary(ContextHandle context, ModuleHandle module) {
  return state_->save(context, module, ObjectKind::LibraryModule, [this] { beforeRename(); });
}

Status ModuleStore::backUpModule(ContextHandle context, ModuleHandle module, const std::string& backupPath) {
  return state_->backUp(context, module, backupPath);
}

int ModuleStore::propertyType(ContextHandle, int property) {
  const PropertyInfo* info = findProperty(property);
  return info ? info->type : 0;
}

Status ModuleStore::propertyName(ContextHandle, int property, const char*& name) {
  name = nullptr;
  const PropertyInfo* info = findProperty(property);
  if (!info) return Status::failed();
  name = state_->propertyNames.try_emplace(property, info->displayName).first->second.c_str();
  return Status();
}

Status ModuleStore::getBoolProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                std::int32_t& value) {
  return state_->readInteger(kind, context, object, property, value);
}

Status ModuleStore::getNumProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                               std::int32_t& value) {
  return state_->readInteger(kind, context, object, property, value);
}

Status ModuleStore::getTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                const char*& value) {
  value = nullptr;
  auto target = state_->read(kind, context, object, property);
  if (!target) return Status::failed();
  const char* text = store::heldValue(*target->object, *target->info);
  if (!text) {
    value = target->info->defaultText;
    return Status();
  }
  // Forms has no empty texts: an export writes "" for a property without a value.
  if (*text != '\0') value = store::enumerationWord(text, *target->info);
  return Status();
}

Status ModuleStore::setTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                const std::string& value) {
  StoreObject* found = state_->objectIn(context, object);
  const PropertyInfo* info = findProperty(property);
  if (!found || found->kind() != kind || !info || info->type != PropertyType::Text) return Status::failed();
  try {
    found->setAttribute(attributeName(*info, kind), store::encodeValue(value));
    return Status();
  } catch (const std::bad_alloc&) {
    return Status::failed();
  }
}

Status ModuleStore::getObjProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                               ObjectHandle& value) {
  value = nullptr;
  StoreObject* found = state_->object(kind, object);
  if (!state_->context(context) || !found) return Status::failed();
  if (property == prop::Next) {
    value = handleOf(found->next());
    return Status();
  }
  if (!store::ownsList(kind, property)) return Status::failed();
  value = handleOf(found->firstOf(property));
  return Status();
}

Status ModuleStore::createObject(ObjectKind kind, ContextHandle context, ModuleHandle owner,
                                 ObjectHandle& object, const std::string& name) {
  object = nullptr;
  StoreObject* target = state_->objectIn(context, owner);
  if (!target) return Status::failed();
  object = handleOf(store::createObject(*target, kind, name));
  return statusOf(object != nullptr);
}

Status ModuleStore::copyObject(ObjectKind kind, ContextHandle context, ModuleHandle target,
                               ObjectHandle source, ObjectHandle& object, const std::string& name) {
  object = nullptr;
  StoreObject* owner = state_->objectIn(context, target);
  StoreObject* original = state_->object(kind, source);
  if (!owner || !original) return Status::failed();
  object = handleOf(store::copyObject(*owner, *original, name));
  return statusOf(object != nullptr);
}

Status ModuleStore::subclassObject(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                   ObjectHandle parent) {
  StoreObject* child = state_->objectIn(context, object);
  StoreObject* original = state_->object(kind, parent);
  if (!child || child->kind() != kind || !original) return Status::failed();
  return statusOf(store::subclassObject(*child, *original));
}

Status ModuleStore::attachLibrary(ContextHandle context, ModuleHandle owner, ObjectHandle& attached,
                                  const std::string& libraryName) {
  return createObject(ObjectKind::AttachedLibrary, context, owner, attached, libraryName);
}

Status ModuleStore::destroyObject(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  StoreObject* found = state_->objectIn(context, object);
  if (!found || found->kind() != kind) return Status::failed();
  return statusOf(store::destroyObject(*found));
}

bool ModuleStore::findsParentModule(const std::string& modulePath, const std::string& parentPath) {
  // Looked for under the name that a reference records, the binary module's (T.fmb for T_fmb.xml).
  const auto found =
      store::foundParentModule(std::filesystem::path(modulePath).parent_path(),
                               binaryFileName(std::filesystem::path(parentPath).filename().string()),
                               state_->searchPath(), *state_->listings);
  std::error_code error;
  return found && std::filesystem::equivalent(*found, parentPath, error) && !error;
}

std::vector<ParentModuleFile> ModuleStore::parentModulesOf(ObjectKind kind, ContextHandle context,
                                                           ObjectHandle object) {
  StoreObject* found = state_->objectIn(context, object);
  if (!found || found->kind() != kind) return {};
  const std::filesystem::path directory = std::filesystem::path(found->module().path()).parent_path();
  std::vector<ParentModuleFile> parents;
  for (auto& fileName : store::parentModuleFileNames(found->element())) {
    const auto path = store::foundParentModule(directory, fileName, state_->searchPath(), *state_->listings);
    parents.push_back({std::move(fileName), path ? path->string() : std::string()});
  }
  return parents;
}

bool ModuleStore::storedAlike(ObjectKind kind, ContextHandle contextA, ObjectHandle a, ContextHandle contextB,
                              ObjectHandle b) {
  StoreObject* first = state_->object(kind, a);
  StoreObject* second = state_->object(kind, b);
  return state_->context(contextA) && state_->context(contextB) && first && second &&
         first->holdsTheValuesOf(*second);
}

bool ModuleStore::isSubclassed(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  StoreObject* found = state_->object(kind, object);
  return state_->context(context) && found && store::isSubclassedObject(*found);
}

bool ModuleStore::isPropInherited(ObjectKind kind, ContextHandle context, ObjectHandle object, int property) {
  auto target = state_->read(kind, context, object, property);
  if (!target) return false;
  if (const auto* value = target->object->attribute(store::attributeNameOf(*target->info, kind)))
    return value->inherited;
  // A subclassed object writes only what it sets itself; everything else comes from its parent.
  return isSubclassed(kind, context, object);
}

void ModuleStore::setParentSearch(bool parentsOptional, std::vector<std::string> moreDirectories) {
  state_->parentsOptional = parentsOptional;
  state_->moreParentDirectories.clear();
  for (const auto& directory : moreDirectories)
    state_->moreParentDirectories += (state_->moreParentDirectories.empty() ? "" : ";") + directory;
}

std::optional<std::string> ModuleStore::missingParentModule(ContextHandle context, ModuleHandle module,
                                                            ObjectKind moduleKind) {
  const StoreModule* found = state_->heldModule(context, module, moduleKind);
  return found ? found->missingParent() : std::nullopt;
}

std::optional<InspectedElement> ModuleStore::inspectModule(ContextHandle context, ModuleHandle module,
                                                           ObjectKind moduleKind) {
  StoreObject* found = state_->objectIn(context, module);
  if (!found || found->module().moduleObject() != found || found->kind() != moduleKind) return std::nullopt;
  return store::inspectModule(found->module());
}

}  // namespace torvane
