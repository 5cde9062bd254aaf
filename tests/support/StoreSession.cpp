/*
 * Gives tests short reads over a module store. The constructor creates the one context that the
 * later calls pass along, a load sets the current module, and the destructor destroys the context.
 * The list walk is the base of the lookups by name, and the shorter overloads start it from the
 * current module. Handles are therefore meant for use while the session lives.
 */
#include "support/StoreSession.h"

#include <gtest/gtest.h>

#include <utility>

#include "forms/NullText.h"
#include "forms/PropertyCodes.h"

namespace torvane::testing {

StoreSession::StoreSession(ModuleStoreOptions options) : store(std::move(options)) {
  store.createContext(context, ContextAttributes{}).ignore();
}

// Delegates first, so the context exists before the load. A failed load raises no test failure
// here; the caller asks loaded().
StoreSession::StoreSession(const std::string& formPath) : StoreSession() {
  if (!store.loadForm(context, module, formPath).ok()) module = nullptr;
}

StoreSession::~StoreSession() { store.destroyContext(context).ignore(); }

ModuleHandle StoreSession::form(const std::string& path) {
  EXPECT_EQ(load(path, ModuleType::Form).code(), StatusCode::Ok) << path;
  return module;
}

ModuleHandle StoreSession::library(const std::string& path) {
  EXPECT_EQ(load(path, ModuleType::Library).code(), StatusCode::Ok) << path;
  return module;
}

Status StoreSession::load(const std::string& path, ModuleType type) {
  // Cleared before the load, so that a failure cannot leave the previous module looking like the
  // new one.
  module = nullptr;
  Status status = type == ModuleType::Library ? store.loadLibrary(context, module, path)
                                              : store.loadForm(context, module, path);
  if (!status.ok()) module = nullptr;
  return status;
}

std::vector<ObjectHandle> StoreSession::list(ObjectKind ownerKind, ObjectHandle owner, int listCode,
                                             ObjectKind kind) {
  std::vector<ObjectHandle> objects;
  // Starts as null, so a first read that sets nothing gives an empty list.
  ObjectHandle object = nullptr;
  store.getObjProp(ownerKind, context, owner, listCode, object).ignore();
  while (object) {
    objects.push_back(object);
    // The handle is both the object asked and the place for the result, so it moves along the list
    // until Next gives null.
    store.getObjProp(kind, context, object, prop::Next, object).ignore();
  }
  return objects;
}

ObjectHandle StoreSession::first(ObjectKind ownerKind, ObjectHandle owner, int listCode) {
  ObjectHandle object = nullptr;
  store.getObjProp(ownerKind, context, owner, listCode, object).ignore();
  return object;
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

std::vector<std::string> StoreSession::names(ObjectKind kind, int listCode) {
  // The owner is passed as a form module, so these overloads need a form, not a library, as the
  // current module.
  return names(ObjectKind::FormModule, module, listCode, kind);
}

ObjectHandle StoreSession::named(ObjectKind kind, int listCode, const std::string& wanted) {
  return named(ObjectKind::FormModule, module, listCode, kind, wanted);
}

std::optional<std::string> StoreSession::text(ObjectKind kind, ObjectHandle object, int property) {
  const char* value = nullptr;
  store.getTextProp(kind, context, object, property, value).ignore();
  // Null means no text and becomes nullopt, whereas an empty text stays an empty string. The
  // characters are copied into the result.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string StoreSession::name(ObjectKind kind, ObjectHandle object) {
  // Data source arguments and columns keep their names under codes of their own; other kinds use
  // the common one.
  const int code = kind == ObjectKind::DataSourceArgument ? prop::DataSourceArgumentName
                   : kind == ObjectKind::DataSourceColumn ? prop::DataSourceColumnName
                                                          : prop::Name;
  return text(kind, object, code).value_or(std::string(kNullText));
}

std::int32_t StoreSession::number(ObjectKind kind, ObjectHandle object, int property, bool expectedRead) {
  // Starts at -1, so that a read which sets nothing is not mistaken for a value of 0.
  std::int32_t value = -1;
  EXPECT_EQ(store.getNumProp(kind, context, object, property, value).ok(), expectedRead);
  return value;
}

std::int32_t StoreSession::boolean(ObjectKind kind, ObjectHandle object, int property) {
  std::int32_t value = -1;
  EXPECT_TRUE(store.getBoolProp(kind, context, object, property, value).ok());
  return value;
}

bool StoreSession::isSubclassed(ObjectKind kind, ObjectHandle object) {
  return store.isSubclassed(kind, context, object);
}

}  // namespace torvane::testing
