/*
 * Lets a test load a module and read its objects in a line or two. The constructor makes the one
 * context that the later calls pass to the store, and the destructor gives it back while the store
 * member still exists. A failed load, number or boolean read is recorded as a test failure, yet
 * the method returns and the test goes on. names and named are built on the walk in list, and both
 * get each object's name through text.
 */
#include "StoreSession.h"

#include <gtest/gtest.h>

#include "forms/PropertyCodes.h"

namespace torvane::testing {

std::string formsFixture(const std::string& name) {
  return std::string(TORVANE_SOURCE_DIR) + "/tests/forms/fixtures/" + name;
}

StoreSession::StoreSession(ModuleStoreOptions options) : store(std::move(options)) {
  store.createContext(context, ContextAttributes{});
}

StoreSession::~StoreSession() { store.destroyContext(context); }

ModuleHandle StoreSession::form(const std::string& path) {
  ModuleHandle module = nullptr;
  EXPECT_EQ(store.loadForm(context, module, path), LoadStatus::Loaded) << path;
  return module;
}

ModuleHandle StoreSession::library(const std::string& path) {
  ModuleHandle module = nullptr;
  EXPECT_EQ(store.loadLibrary(context, module, path), LoadStatus::Loaded) << path;
  return module;
}

std::vector<ObjectHandle> StoreSession::list(ObjectKind ownerKind, ObjectHandle owner, int listCode,
                                             ObjectKind kind) {
  std::vector<ObjectHandle> objects;
  // The first object is read from the owner with the owner's kind, the following ones with the
  // kind of the listed objects. An empty list leaves null here and the loop does not start.
  ObjectHandle object = nullptr;
  store.getObjProp(ownerKind, context, owner, listCode, object);
  while (object) {
    objects.push_back(object);
    // The same variable is the object asked and the place for its successor; the walk ends when it
    // holds null.
    store.getObjProp(kind, context, object, prop::Next, object);
  }
  return objects;
}

std::vector<std::string> StoreSession::names(ObjectKind ownerKind, ObjectHandle owner, int listCode,
                                             ObjectKind kind) {
  std::vector<std::string> result;
  for (auto object : list(ownerKind, owner, listCode, kind)) result.push_back(name(kind, object));
  return result;
}

ObjectHandle StoreSession::named(ObjectKind ownerKind, ObjectHandle owner, int listCode, ObjectKind kind,
                                 const std::string& wanted) {
  for (auto object : list(ownerKind, owner, listCode, kind))
    if (name(kind, object) == wanted) return object;
  return nullptr;
}

std::optional<std::string> StoreSession::text(ObjectKind kind, ObjectHandle object, int property) {
  const char* value = nullptr;
  store.getTextProp(kind, context, object, property, value);
  // Null means that there is no value, while an empty string remains a value.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string StoreSession::name(ObjectKind kind, ObjectHandle object) {
  // These two kinds keep their name under a code of their own. An object without a name reads as
  // "NULL", which named would also match.
  int code = kind == ObjectKind::DataSourceArgument ? prop::DataSourceArgumentName
             : kind == ObjectKind::DataSourceColumn ? prop::DataSourceColumnName
                                                    : prop::Name;
  return text(kind, object, code).value_or("NULL");
}

std::int32_t StoreSession::number(ObjectKind kind, ObjectHandle object, int property) {
  // A start value other than 0, so that a read that sets nothing does not look like a real zero.
  std::int32_t value = -1;
  EXPECT_EQ(store.getNumProp(kind, context, object, property, value), 0);
  return value;
}

std::int32_t StoreSession::boolean(ObjectKind kind, ObjectHandle object, int property) {
  // Neither 0 nor 1, so that a read that sets nothing is told from false and true.
  std::int32_t value = -1;
  EXPECT_EQ(store.getBoolProp(kind, context, object, property, value), 0);
  return value;
}

}  // namespace torvane::testing
