// Checks what the Forms library binding does with an operation that the library does not offer
// for a kind: it is never called, and the caller gets a failure, a null handle or text, a zero
// value, and no "yes". Runs beside the stand-in library, on the module given as argument.
#include <cstdint>
#include <iostream>
#include <string>

#include "forms/FormsApi.h"
#include "forms/PropertyCodes.h"
#include "forms/windows/FormsLibraryApi.h"

namespace torvane {
namespace {

int faults = 0;

void expect(bool holds, const std::string& what) {
  if (holds) return;
  std::cerr << "binding_check: " << what << "\n";
  ++faults;
}

int check(const std::string& formPath) {
  std::string failure;
  auto api = FormsLibraryApi::load(failure);
  if (!api) {
    std::cerr << "binding_check: " << failure << "\n";
    return 1;
  }
  ContextHandle context = nullptr;
  api->createContext(context, ContextAttributes{}).ignore();
  ModuleHandle form = nullptr;
  if (!api->loadForm(context, form, formPath).ok()) {
    std::cerr << "binding_check: cannot load " << formPath << "\n";
    return 1;
  }
  ObjectHandle block = nullptr;
  api->getObjProp(ObjectKind::FormModule, context, form, prop::Blocks, block).ignore();
  ObjectHandle item = nullptr;
  api->getObjProp(ObjectKind::Block, context, block, prop::Items, item).ignore();
  expect(item != nullptr, "the form's first block has no item");

  // Items are read, never destroyed or copied, by the library.
  expect(!api->destroyObject(ObjectKind::Item, context, item).ok(), "destroying an item reported success");
  const char* name = nullptr;
  api->getTextProp(ObjectKind::Item, context, item, prop::Name, name).ignore();
  expect(name != nullptr, "the item is gone after a destroy the library does not offer");
  ObjectHandle copy = item;
  expect(!api->copyObject(ObjectKind::Item, context, form, item, copy, "COPY").ok() && copy == nullptr,
         "copying an item gave an object");
  ObjectHandle attached = block;
  expect(!api->copyObject(ObjectKind::AttachedLibrary, context, form, block, attached, "LIB").ok() &&
             attached == nullptr,
         "copying an attached library gave an object");

  // Only program units and triggers answer the subclass questions.
  expect(!api->isSubclassed(ObjectKind::Block, context, block), "a block answered isSubclassed yes");
  expect(!api->isPropInherited(ObjectKind::Block, context, block, prop::Name),
         "a block answered isPropInherited yes");

  std::int32_t value = 7;
  expect(!api->getNumProp(ObjectKind::ItemSubObject, context, item, prop::Name, value).ok() && value == 0,
         "an item sub-object gave a number");
  const char* text = "stale";
  expect(
      !api->getTextProp(ObjectKind::LibraryModule, context, form, prop::Name, text).ok() && text == nullptr,
      "a library module gave a text");

  // A null object is never passed to the library, and a walk from it ends at once.
  ObjectHandle next = block;
  api->getObjProp(ObjectKind::Block, context, nullptr, prop::Next, next).ignore();
  expect(next == nullptr, "the object after a null object is not null");

  api->destroyContext(context).ignore();
  if (faults == 0) std::cout << "binding_check: the operations the library lacks are answered without it\n";
  return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: binding_check FORM\n";
    return 2;
  }
  return torvane::check(argv[1]);
}
