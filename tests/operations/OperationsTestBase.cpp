#include "OperationsTestBase.h"

#include <filesystem>

#include "forms/ListWalk.h"
#include "forms/NullText.h"

namespace torvane::testing {

OperationsTest::OperationsTest() : logPath(dir.file("Torvane.log")) { env.logPath = logPath; }

std::string OperationsTest::fixture(const std::string& name, const std::string& as) {
  const std::filesystem::path source =
      std::filesystem::path(TORVANE_SOURCE_DIR) / "tests" / "operations" / "fixtures" / name;
  const std::string target = dir.file(as.empty() ? name : as);
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
  return target;
}

std::vector<std::string> OperationsTest::messageTexts() const {
  std::vector<std::string> texts;
  for (const auto& message : ui.messages)
    texts.push_back(message.request.caption + ": " + message.request.text);
  return texts;
}

Reloaded::Reloaded(const std::string& path) {
  store_.createContext(context_, ContextAttributes{});
  if (store_.loadForm(context_, module_, path) != LoadStatus::Loaded) module_ = nullptr;
}

Reloaded::~Reloaded() { store_.destroyContext(context_); }

std::vector<std::string> Reloaded::names(ObjectKind kind, int listCode) {
  return names(kind, listCode, ObjectKind::FormModule, module_);
}

std::vector<std::string> Reloaded::names(ObjectKind kind, int listCode, ObjectKind ownerKind,
                                         ObjectHandle owner) {
  std::vector<std::string> names;
  for (ListWalk list(store_, context_, ownerKind, owner, listCode, kind); !list.done(); list.advance())
    names.emplace_back(textOrNull(objectName(store_, context_, kind, list.current())));
  return names;
}

ObjectHandle Reloaded::find(ObjectKind kind, int listCode, const std::string& name) {
  for (ListWalk list(store_, context_, ObjectKind::FormModule, module_, listCode, kind); !list.done();
       list.advance())
    if (textOrNull(objectName(store_, context_, kind, list.current())) == name) return list.current();
  return nullptr;
}

std::string Reloaded::text(ObjectKind kind, ObjectHandle object, int property) {
  const char* value = nullptr;
  store_.getTextProp(kind, context_, object, property, value);
  return std::string(textOrNull(value));
}

bool Reloaded::isSubclassed(ObjectKind kind, ObjectHandle object) {
  return store_.isSubclassed(kind, context_, object) == kApiYes;
}

}  // namespace torvane::testing
