/*
 * Answers the Forms library's calls, made with plain handles and integers, from one ModuleStore
 * shared by the whole process. The entry points are handed the ordinal they were reached through,
 * and those for objects also the kind that the export stands for. They note the call in the record
 * file, convert the handles, forward to the store and turn its answer into the library's integers.
 * The recorded kind is asked of the store and not taken from the export, so the record can show an
 * ordinal that was used for the wrong kind of object.
 */
#include "StandInLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "OrdinalRecord.h"
#include "forms/PropertyCodes.h"
#include "forms/store/ModuleStore.h"
#include "forms/windows/OrdinalTable.h"

namespace torvane::stand_in {

namespace {

ModuleStore& store() {
  // Built on the first call and kept until the process ends, so that a context or module made by
  // one exported call is found again by the next.
  static ModuleStore instance;
  return instance;
}

ContextHandle contextOf(fl::Handle context) { return static_cast<ContextHandle>(context); }
ObjectHandle objectOf(fl::Handle object) { return static_cast<ObjectHandle>(object); }

// The kind of a live object as the store sees it, found by asking each kind for its successor.
std::string_view kindOf(fl::Handle context, fl::Handle object) {
  // Only the status counts, not the successor: the last object of a chain has a null successor and
  // is still recognised if the store answers Ok. Kinds are tried in enumeration order and the
  // first that answers wins. The store is asked directly and not through the exported getObjProp,
  // so these probes leave no lines in the record.
  for (int kind = 0; kind < kObjectKindCount; ++kind) {
    ObjectHandle next = nullptr;
    if (store()
            .getObjProp(static_cast<ObjectKind>(kind), contextOf(context), objectOf(object), prop::Next, next)
            .ok()) {
      return objectKindName(static_cast<ObjectKind>(kind));
    }
  }
  return kNoKind;
}

void record(int ordinal, std::string_view operation, std::string_view kind) {
  // Remembers what this process has already written: a second call through the same ordinal for
  // the same operation and kind adds nothing, while another kind adds a line. The set starts empty
  // in each process and the file is opened for appending, so several runs can repeat a line.
  static std::set<std::string> recorded;
  const char* file = std::getenv(kRecordVariable);
  // Without the variable nothing is recorded, and the line is not marked as recorded either,
  // because this test comes before the insertion.
  if (file == nullptr) return;
  std::string line = std::to_string(ordinal) + " " + std::string(operation) + " " + std::string(kind) + "\n";
  if (!recorded.insert(line).second) return;
  // Opening and closing the file for each new line hands the line to the system at once, so it
  // does not depend on an orderly end of the program.
  if (std::FILE* out = std::fopen(file, "a")) {
    std::fputs(line.c_str(), out);
    std::fclose(out);
  }
}

// The object must still be alive and known to the store here, since its kind is looked up now.
// Callers therefore place this call before a destruction and after a creation.
void recordFor(int ordinal, KindOperation operation, fl::Handle context, fl::Handle object) {
  record(ordinal, kindOperationName(operation), kindOf(context, object));
}

bool allZero(const fl::ContextAttributesRecord& attributes) {
  return attributes.mask == 0 && std::all_of(std::begin(attributes.reserved), std::end(attributes.reserved),
                                             [](std::uint32_t field) { return field == 0; });
}

// Stands for every failure without a number of its own, and for arguments that the entry points
// themselves turn down.
constexpr int kRefused = 1;
constexpr int kOutOfMemory = 14;
constexpr int kSubclassParentMissing = 29;
constexpr int kYes = 2;

// The library speaks integers: the store's status as the library would give it.
int statusOf(const Status& status) {
  switch (status.code()) {
    case StatusCode::Ok:
      return 0;
    case StatusCode::OutOfMemory:
      return kOutOfMemory;
    case StatusCode::SubclassParentMissing:
      return kSubclassParentMissing;
    // The remaining failures share one number, so a caller can tell apart only lack of memory and
    // a missing subclass parent.
    default:
      return kRefused;
  }
}

// Used for the yes-or-no questions, whose result is an answer and not a status: 0 means no here,
// whereas 0 from statusOf means success.
int answerOf(bool yes) { return yes ? kYes : 0; }

}  // namespace

int createContext(int ordinal, fl::Handle* context, fl::ContextAttributesRecord* attributes) {
  record(ordinal, globalOperationName(GlobalOperation::CreateContext), kNoKind);
  // The caller asks for the defaults: a mask of 0 and nothing else set.
  if (attributes == nullptr || !allZero(*attributes)) return kRefused;
  // The store fills a local of its own handle type, which is then handed over as the library's. It
  // starts as null, so a failure that leaves it untouched gives the caller a null handle.
  ContextHandle created = nullptr;
  const int status = statusOf(store().createContext(created, ContextAttributes{}));
  *context = created;
  return status;
}

int destroyContext(int ordinal, fl::Handle context) {
  record(ordinal, globalOperationName(GlobalOperation::DestroyContext), kNoKind);
  return statusOf(store().destroyContext(contextOf(context)));
}

int loadForm(int ordinal, fl::Handle context, fl::Handle* module, fl::Text path, std::int32_t reserved) {
  record(ordinal, globalOperationName(GlobalOperation::LoadForm), kNoKind);
  // The reserved argument must be zero. The call is already recorded at this point, but the store
  // is not touched and the caller's module handle is not written.
  if (reserved != 0) return kRefused;
  ModuleHandle loaded = nullptr;
  const int status = statusOf(store().loadForm(contextOf(context), loaded, path));
  *module = loaded;
  return status;
}

int loadLibrary(int ordinal, fl::Handle context, fl::Handle* module, fl::Text path, std::int32_t reserved) {
  record(ordinal, globalOperationName(GlobalOperation::LoadLibrary), kNoKind);
  if (reserved != 0) return kRefused;
  ModuleHandle loaded = nullptr;
  const int status = statusOf(store().loadLibrary(contextOf(context), loaded, path));
  *module = loaded;
  return status;
}

int saveForm(int ordinal, fl::Handle context, fl::Handle module, std::int32_t reserved1,
             std::int32_t reserved2) {
  record(ordinal, globalOperationName(GlobalOperation::SaveForm), kNoKind);
  if (reserved1 != 0 || reserved2 != 0) return kRefused;
  return statusOf(store().saveForm(contextOf(context), objectOf(module)));
}

int propertyName(int ordinal, fl::Handle context, std::int32_t property, fl::Text* name) {
  record(ordinal, globalOperationName(GlobalOperation::PropertyName), kNoKind);
  return statusOf(store().propertyName(contextOf(context), property, *name));
}

int propertyType(int ordinal, fl::Handle context, std::int32_t property) {
  record(ordinal, globalOperationName(GlobalOperation::PropertyType), kNoKind);
  // The store's property type is passed on as it is; unlike its neighbours, this function does not
  // return a status.
  return store().propertyType(contextOf(context), property);
}

int createObject(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle owner, fl::Handle* object,
                 fl::Text name) {
  ObjectHandle created = nullptr;
  const int status = statusOf(store().createObject(kind, contextOf(context), objectOf(owner), created, name));
  *object = created;
  // Recorded only now because the kind is asked of the new object, which does not exist before the
  // store has made it.
  recordFor(ordinal, KindOperation::Create, context, created);
  return status;
}

// Takes the place of createObject for attached libraries, whose export has a reserved integer
// before the name. It is recorded under the Create operation all the same, because the ordinal
// table lists it there.
int attachLibrary(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle owner, fl::Handle* attached,
                  std::int32_t reserved, fl::Text libraryName) {
  // A refusal here comes before the recording, so such a call leaves no line.
  if (reserved != 0 || kind != ObjectKind::AttachedLibrary) return kRefused;
  ObjectHandle created = nullptr;
  const int status =
      statusOf(store().attachLibrary(contextOf(context), objectOf(owner), created, libraryName));
  *attached = created;
  recordFor(ordinal, KindOperation::Create, context, created);
  return status;
}

int destroyObject(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object) {
  // This has to come before the destruction, after which the store could no longer tell the
  // object's kind.
  recordFor(ordinal, KindOperation::Destroy, context, object);
  return statusOf(store().destroyObject(kind, contextOf(context), objectOf(object)));
}

int copyObject(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle target, fl::Handle source,
               fl::Handle* object, fl::Text name) {
  // The kind is that of the source, the object being copied, and not that of the target that
  // receives the copy.
  recordFor(ordinal, KindOperation::Copy, context, source);
  ObjectHandle copied = nullptr;
  const int status = statusOf(
      store().copyObject(kind, contextOf(context), objectOf(target), objectOf(source), copied, name));
  *object = copied;
  return status;
}

int getBoolProp(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, std::int32_t property,
                std::int32_t* value) {
  recordFor(ordinal, KindOperation::GetBool, context, object);
  return statusOf(store().getBoolProp(kind, contextOf(context), objectOf(object), property, *value));
}

int getNumProp(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, std::int32_t property,
               std::int32_t* value) {
  recordFor(ordinal, KindOperation::GetNum, context, object);
  return statusOf(store().getNumProp(kind, contextOf(context), objectOf(object), property, *value));
}

int getObjProp(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, std::int32_t property,
               fl::Handle* value) {
  recordFor(ordinal, KindOperation::GetObj, context, object);
  ObjectHandle found = nullptr;
  const int status =
      statusOf(store().getObjProp(kind, contextOf(context), objectOf(object), property, found));
  *value = found;
  return status;
}

int getTextProp(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, std::int32_t property,
                fl::Text* value) {
  recordFor(ordinal, KindOperation::GetText, context, object);
  return statusOf(store().getTextProp(kind, contextOf(context), objectOf(object), property, *value));
}

int isSubclassed(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object) {
  recordFor(ordinal, KindOperation::IsSubclassed, context, object);
  // The store answers with a plain bool, so the caller sees 2 or 0 and no separate number for a
  // failure.
  return answerOf(store().isSubclassed(kind, contextOf(context), objectOf(object)));
}

int subclassObject(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object, fl::Handle parent,
                   std::int32_t reserved) {
  // Comes before the test of the reserved argument, so a refused call is recorded too.
  recordFor(ordinal, KindOperation::Subclass, context, object);
  if (reserved != 0) return kRefused;
  return statusOf(store().subclassObject(kind, contextOf(context), objectOf(object), objectOf(parent)));
}

int isPropInherited(int ordinal, ObjectKind kind, fl::Handle context, fl::Handle object,
                    std::int32_t property) {
  recordFor(ordinal, KindOperation::IsPropInherited, context, object);
  return answerOf(store().isPropInherited(kind, contextOf(context), objectOf(object), property));
}

}  // namespace torvane::stand_in
