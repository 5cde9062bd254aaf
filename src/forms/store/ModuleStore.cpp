/*
 * Answers the Forms API calls by looking up the caller's handles in a table of contexts and
 * passing the objects found to the store's functions for reading, editing and writing. A load
 * reads a module through the pipeline and hands it to a context, whose handles then serve the
 * reads, edits and saves until the context is destroyed. Reads need a live context and an object
 * of the right kind, while edits also need the object to be found in the context given. Everything
 * shared between calls lives in one State; a worker gets a State of its own and shares just the
 * directory listings.
 */
#include "forms/store/ModuleStore.h"

#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/PropertyCodes.h"
#include "forms/catalogue/PropertyRegistry.h"
#include "forms/modulefiles/ModuleFileNames.h"
#include "forms/store/ContextTable.h"
#include "forms/store/LoadPipeline.h"
#include "forms/store/MemoryPolicy.h"
#include "forms/store/ParentModules.h"
#include "forms/store/XmlWriter.h"
#include "forms/store/file/AtomicFile.h"
#include "forms/store/model/ObjectEditing.h"
#include "forms/store/model/PropertyValue.h"
#include "forms/store/model/StoreElementView.h"
#include "forms/store/model/StoreModule.h"
#include "forms/store/xml/ElementPlaces.h"
#include "forms/store/xml/ValueCodec.h"

namespace torvane {

namespace {

using store::StoreModule;
using store::StoreObject;

// A handle is the object's own address. Null stays null, so a null result of the store's functions
// can be passed on as it is: the end of a list, or an object that was not made. No method here
// casts a handle back; the context table looks it up.
ObjectHandle handleOf(StoreObject* object) { return reinterpret_cast<ObjectHandle>(object); }

// For functions that say only whether they succeeded: the failure carries no message.
Status statusOf(bool done) { return done ? Status() : Status::failed(); }

}  // namespace

// What the store keeps between calls. The members are built in the order declared and destroyed in
// the reverse, and both orders matter here.
struct ModuleStore::State {
  // The parameter has the member's name and is moved from first, so the later initialisers must
  // read this->options; the plain name would mean the emptied parameter.
  State(ModuleStoreOptions options, std::shared_ptr<store::DirectoryListings> listings, bool worker)
      : options(std::move(options)),
        memory(this->options.lastContextsLeftToProcessEnd, worker),
        loads(this->options.maximumModuleBytes, this->options.searchPath, std::move(listings)) {}

  // Kept whole after construction because createWorker builds the worker's State from a copy of
  // it.
  ModuleStoreOptions options;
  store::MemoryPolicy memory;
  store::ContextTable contexts;
  // Holds the strings that propertyName hands out as bare pointers. The map never moves its
  // entries, even when it grows, so a pointer given out stays good as other names are added.
  std::unordered_map<int, std::string> propertyNames;
  // Compare asks it of every changed pair of a kind, with the same properties.
  store::PropertiesHeldAlike propertiesAlike;
  // Last, so that a module read ahead is waited for before anything else goes.
  store::LoadPipeline loads;

  // Reads the module and gives it to the context, which owns it from then on. The handle is
  // cleared first, so that after any failure the caller holds null and not the handle of an
  // earlier load.
  Status load(ContextHandle contextHandle, ModuleHandle& module, const std::string& path, ObjectKind kind,
              store::FileAccess access) {
    module = nullptr;
    store::StoreContext* held = contexts.context(contextHandle);
    // Checked before the read, so that a dead context costs no parse of a file.
    if (!held) return Status::failed("no such context");
    // The sought text is null unless narrowToText was called on this context; null has the module
    // read with all its objects.
    auto result = loads.read(path, kind, access, held->sought.get());
    // Moved explicitly, since a member of a local is not moved by a plain return.
    if (!result.status.ok()) return std::move(result.status);
    module = handleOf(contexts.admit(*held, std::move(result.module)));
    return {};
  }

  // Writes the module of that kind back to the file it was loaded from.
  Status save(ContextHandle contextHandle, ModuleHandle handle, ObjectKind kind,
              const std::function<void()>& beforeRename) {
    // The kind is part of the lookup, so a library's handle passed to saveForm fails here, before
    // anything is written.
    StoreModule* held = contexts.heldModule(contextHandle, handle, kind);
    if (!held) return Status::failed();
    // The document is written out as an argument, thus before replaceFile starts: memory that runs
    // out there is reported with the file not yet touched.
    try {
      return saveStatus(
          store::replaceFile(held->origin(), store::writeDocument(*held), beforeRename, loads.listings()),
          kind);
    } catch (const std::bad_alloc&) {
      return Status::failed("memory ran out");
    }
  }

  // The caller does not say what kind of module it has, so both kinds are tried. The one that
  // matches also words the status; a handle that matches neither fails.
  Status backUp(ContextHandle contextHandle, ModuleHandle handle, const std::string& backupPath) {
    for (const ObjectKind kind : {ObjectKind::FormModule, ObjectKind::LibraryModule}) {
      if (StoreModule* held = contexts.heldModule(contextHandle, handle, kind)) {
        try {
          return saveStatus(store::copyLoadedFile(held->origin(), backupPath, loads.listings()), kind);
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
  // Empty when the property is unknown, the context is not live or no object of that kind has the
  // handle. The context is not asked whether it holds the object.
  std::optional<Read> read(ObjectKind kind, ContextHandle contextHandle, ObjectHandle handle,
                           int property) const {
    StoreObject* found = contexts.object(kind, handle);
    const PropertyInfo* info = findProperty(property);
    if (!contexts.context(contextHandle) || !found || !info) return std::nullopt;
    return Read{info, found};
  }

  // Two live objects of that kind, each held by a live context, for a question about both.
  std::optional<std::pair<StoreObject*, StoreObject*>> pair(ObjectKind kind, ContextHandle contextA,
                                                            ObjectHandle a, ContextHandle contextB,
                                                            ObjectHandle b) const {
    // The two objects may come from different contexts, as when two modules are compared, so each
    // context is checked by itself. One failed lookup out of the four leaves no pair.
    StoreObject* first = contexts.object(kind, a);
    StoreObject* second = contexts.object(kind, b);
    if (!contexts.context(contextA) || !contexts.context(contextB) || !first || !second) return std::nullopt;
    return std::pair{first, second};
  }

  // Serves booleans and numbers alike. A property with no held text succeeds with its default:
  // with a default of 5, nothing held gives 5, a held 7 gives 7, and a text that does not parse
  // gives a failure. The property's words go to the parser too, for values written as an
  // enumeration's word.
  Status readInteger(ObjectKind kind, ContextHandle contextHandle, ObjectHandle handle, int property,
                     std::int32_t& value) const {
    value = 0;
    auto target = read(kind, contextHandle, handle, property);
    if (!target) return Status::failed();
    // Set before the text is looked at, so the default is also what remains in value when the text
    // does not parse. Only a failed lookup leaves 0.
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
  // Made before the options are moved into the State on the next line, which would leave
  // directoryListed empty here.
  auto listings = std::make_shared<store::DirectoryListings>(options.directoryListed);
  state_ = std::make_unique<State>(std::move(options), std::move(listings), false);
}

ModuleStore::ModuleStore(std::unique_ptr<State> state) : state_(std::move(state)) {}

// The worker has its own contexts, so handles are not to be passed between it and this store. The
// constructor that takes a State is private, which make_unique could not call; hence the plain
// new.
std::unique_ptr<FormsApi> ModuleStore::createWorker() {
  auto state = std::make_unique<State>(state_->options, state_->loads.sharedListings(), true);
  return std::unique_ptr<FormsApi>(new ModuleStore(std::move(state)));
}

// Defined here and not in the header, because State is complete only in this file and the
// unique_ptr needs the whole type to delete it.
ModuleStore::~ModuleStore() = default;

Status ModuleStore::createContext(ContextHandle& context, const ContextAttributes&) {
  // Told before the new context exists, so that destroyed contexts still held back can be taken
  // apart before another fills up.
  state_->memory.beforeContextCreated(state_->contexts);
  context = state_->contexts.create();
  return Status();
}

Status ModuleStore::destroyContext(ContextHandle context) {
  // A run that ends a context before it loaded the module read ahead will not load it.
  state_->loads.dropReadAhead();
  // Taken out of the table first, so the context is no longer found even if the policy keeps its
  // memory for a while. An unknown handle, such as one destroyed before, yields null and fails,
  // though the module read ahead has been dropped by then.
  auto destroyed = state_->contexts.remove(context);
  if (!destroyed) return Status::failed();
  state_->memory.contextDestroyed(std::move(destroyed), state_->contexts);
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
  state_->loads.readAhead(path, moduleKind);
}

// Works on the loads that follow in this context, so it has to be called before them; modules
// already loaded stay as they are. A context that is not live is passed over silently.
void ModuleStore::narrowToText(ContextHandle context, const std::string& upperText) {
  store::StoreContext* held = state_->contexts.context(context);
  if (!held) return;
  held->sought = state_->loads.sought(upperText);
}

Status ModuleStore::saveForm(ContextHandle context, ModuleHandle module) {
  // State knows nothing of the store that owns it, so the hook reaches it as a function; the call
  // inside is virtual and runs a derived class's override.
  return state_->save(context, module, ObjectKind::FormModule, [this] { beforeRename(); });
}

Status ModuleStore::saveLibrary(ContextHandle context, ModuleHandle module) {
  return state_->save(context, module, ObjectKind::LibraryModule, [this] { beforeRename(); });
}

Status ModuleStore::backUpModule(ContextHandle context, ModuleHandle module, const std::string& backupPath) {
  return state_->backUp(context, module, backupPath);
}

// Depends on the property alone: the context is not checked, and an unknown property gives 0.
int ModuleStore::propertyType(ContextHandle, int property) {
  const PropertyInfo* info = findProperty(property);
  return info ? info->type : 0;
}

Status ModuleStore::propertyName(ContextHandle, int property, const char*& name) {
  name = nullptr;
  const PropertyInfo* info = findProperty(property);
  if (!info) return Status::failed();
  // The text is stored at the first request and found again at later ones, so repeated calls for a
  // property return the same pointer, good for as long as the store lives.
  name = state_->propertyNames.try_emplace(property, info->displayName).first->second.c_str();
  return Status();
}

// The property's declared type is not checked, and the value is not reduced to 0 or 1.
Status ModuleStore::getBoolProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                std::int32_t& value) {
  return state_->readInteger(kind, context, object, property, value);
}

Status ModuleStore::getNumProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                               std::int32_t& value) {
  return state_->readInteger(kind, context, object, property, value);
}

// Success does not mean a text: value is null when the property is held as an empty text, so
// callers must test it apart from the status. A property not held at all gives its default text
// instead.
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
  if (*text == '\0') return Status();
  // Most texts, a name among them, are no enumeration's.
  value = target->info->words.empty() ? text : store::enumerationWord(text, *target->info);
  return Status();
}

Status ModuleStore::setTextProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                                const std::string& value) {
  StoreObject* found = state_->contexts.objectIn(context, object);
  const PropertyInfo* info = findProperty(property);
  // The lookup in a context takes no kind, so the kind is compared here. Only properties of type
  // Text can be set, numbers and booleans not.
  if (!found || found->kind() != kind || !info || info->type != PropertyType::Text) return Status::failed();
  try {
    // Attribute values are kept escaped, as the file writes them, so a plain text has to be
    // encoded before it is stored.
    found->setAttribute(attributeName(*info, kind), store::encodeValue(value));
    return Status();
  } catch (const std::bad_alloc&) {
    return Status::failed();
  }
}

// Walks the object tree: a list property gives the first object, then Next gives the one after.
// Null with success marks the end, so a list of two takes three calls, one for the list and two
// for Next, the last giving null. An empty list gives null at once.
Status ModuleStore::getObjProp(ObjectKind kind, ContextHandle context, ObjectHandle object, int property,
                               ObjectHandle& value) {
  value = nullptr;
  StoreObject* found = state_->contexts.object(kind, object);
  if (!state_->contexts.context(context) || !found) return Status::failed();
  if (property == prop::Next) {
    value = handleOf(found->next());
    return Status();
  }
  // A property that is no list of this kind fails, which keeps it apart from a list that is merely
  // empty.
  if (!store::ownsList(kind, property)) return Status::failed();
  value = handleOf(found->firstOf(property));
  return Status();
}

Status ModuleStore::createObject(ObjectKind kind, ContextHandle context, ModuleHandle owner,
                                 ObjectHandle& object, const std::string& name) {
  object = nullptr;
  // The owner may be any object found in the context, despite its handle type; whether it can own
  // the new kind is left to store::createObject, whose null becomes a failure.
  StoreObject* target = state_->contexts.objectIn(context, owner);
  if (!target) return Status::failed();
  object = handleOf(store::createObject(*target, kind, name));
  return statusOf(object != nullptr);
}

Status ModuleStore::copyObject(ObjectKind kind, ContextHandle context, ModuleHandle target,
                               ObjectHandle source, ObjectHandle& object, const std::string& name) {
  object = nullptr;
  StoreObject* owner = state_->contexts.objectIn(context, target);
  // Looked up by kind alone, so the source may belong to another context than the target, and an
  // object can be copied from one module to another.
  StoreObject* original = state_->contexts.object(kind, source);
  if (!owner || !original) return Status::failed();
  object = handleOf(store::copyObject(*owner, *original, name));
  return statusOf(object != nullptr);
}

Status ModuleStore::subclassObject(ObjectKind kind, ContextHandle context, ObjectHandle object,
                                   ObjectHandle parent) {
  // Only the child is changed, so only it must be in the given context; the parent is looked up by
  // kind alone. Both must be of the same kind.
  StoreObject* child = state_->contexts.objectIn(context, object);
  StoreObject* original = state_->contexts.object(kind, parent);
  if (!child || child->kind() != kind || !original) return Status::failed();
  return statusOf(store::subclassObject(*child, *original));
}

// An attached library is an object like others, with the library's name as its own; the file of
// that name is not looked for here.
Status ModuleStore::attachLibrary(ContextHandle context, ModuleHandle owner, ObjectHandle& attached,
                                  const std::string& libraryName) {
  return createObject(ObjectKind::AttachedLibrary, context, owner, attached, libraryName);
}

Status ModuleStore::destroyObject(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  StoreObject* found = state_->contexts.objectIn(context, object);
  if (!found || found->kind() != kind) return Status::failed();
  return statusOf(store::destroyObject(*found));
}

// True only if the search from modulePath's directory ends at the very file parentPath names. When
// it finds another file for the same name, the answer is false.
bool ModuleStore::findsParentModule(const std::string& modulePath, const std::string& parentPath) {
  // Looked for under the name that a reference records, the binary module's (T.fmb for T_fmb.xml).
  const auto found =
      store::foundParentModule(std::filesystem::path(modulePath).parent_path(),
                               binaryFileName(std::filesystem::path(parentPath).filename().string()),
                               state_->loads.searchPath(), state_->loads.listings());
  // With an error code, a file that is gone or cannot be reached makes the answer false instead of
  // throwing.
  std::error_code error;
  return found && std::filesystem::equivalent(*found, parentPath, error) && !error;
}

// A parent whose file is not found is still listed, with an empty path, so callers can name what
// is missing.
std::vector<ParentModuleFile> ModuleStore::parentModulesOf(ObjectKind kind, ContextHandle context,
                                                           ObjectHandle object) {
  StoreObject* found = state_->contexts.objectIn(context, object);
  if (!found || found->kind() != kind) return {};
  const std::filesystem::path directory = std::filesystem::path(found->module().path()).parent_path();
  std::vector<ParentModuleFile> parents;
  for (auto& fileName : store::parentModuleFileNames(found->element())) {
    const auto path =
        store::foundParentModule(directory, fileName, state_->loads.searchPath(), state_->loads.listings());
    // The name is moved away here, so the search above must have used it already.
    parents.push_back({std::move(fileName), path ? path->string() : std::string()});
  }
  return parents;
}

// False also when a handle or context is not live, so false does not prove that the values differ.
bool ModuleStore::storedAlike(ObjectKind kind, ContextHandle contextA, ObjectHandle a, ContextHandle contextB,
                              ObjectHandle b) {
  const auto objects = state_->pair(kind, contextA, a, contextB, b);
  return objects && objects->first->holdsTheValuesOf(*objects->second);
}

void ModuleStore::propertiesStoredAlike(ObjectKind kind, ContextHandle contextA, ObjectHandle a,
                                        ContextHandle contextB, ObjectHandle b,
                                        std::span<const int> properties, std::vector<bool>& alike) {
  const auto objects = state_->pair(kind, contextA, a, contextB, b);
  if (!objects) {
    // One answer for each property even on failure, replacing whatever the caller's vector held,
    // so that it can be indexed like properties.
    alike.assign(properties.size(), false);
    return;
  }
  // Must come before answer, which is given neither the kind nor the properties and relies on
  // those set here.
  state_->propertiesAlike.ask(kind, properties);
  state_->propertiesAlike.answer(*objects->first, *objects->second, alike);
}

bool ModuleStore::isSubclassed(ObjectKind kind, ContextHandle context, ObjectHandle object) {
  StoreObject* found = state_->contexts.object(kind, object);
  return state_->contexts.context(context) && found && store::isSubclassedObject(*found);
}

// A written attribute decides by its own mark; without one, the property counts as inherited
// exactly when the object is subclassed. An unknown property or a dead handle gives false.
bool ModuleStore::isPropInherited(ObjectKind kind, ContextHandle context, ObjectHandle object, int property) {
  auto target = state_->read(kind, context, object, property);
  if (!target) return false;
  if (const auto* value = target->object->attribute(store::attributeNameOf(*target->info, kind)))
    return value->inherited;
  // A subclassed object writes only what it sets itself; everything else comes from its parent.
  return isSubclassed(kind, context, object);
}

// Reaches this store's pipeline only. A worker is built from the options and the listings, so it
// needs a call of its own.
void ModuleStore::setParentSearch(bool parentsOptional, std::vector<std::string> moreDirectories) {
  state_->loads.setParentSearch(parentsOptional, moreDirectories);
}

// Empty both when the module lacks no parent and when the handle is not that of a held module of
// this kind.
std::optional<std::string> ModuleStore::missingParentModule(ContextHandle context, ModuleHandle module,
                                                            ObjectKind moduleKind) {
  const StoreModule* found = state_->contexts.heldModule(context, module, moduleKind);
  return found ? found->missingParent() : std::nullopt;
}

std::optional<InspectedElement> ModuleStore::inspectModule(ContextHandle context, ModuleHandle module,
                                                           ObjectKind moduleKind) {
  StoreObject* found = state_->contexts.objectIn(context, module);
  // The lookup accepts any object in the context, so the handle must also prove to be its module's
  // own top object: one of an object further down is refused, though its module is loaded.
  if (!found || found->module().moduleObject() != found || found->kind() != moduleKind) return std::nullopt;
  return store::inspectModule(found->module());
}

}  // namespace torvane
