// Any bytes as a form and as a library: the load refuses them or yields a module that every
// Find search can walk, and a form saves to a file that loads again and saves the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ScratchFile.h"
#include "find/FindCommand.h"
#include "forms/store/ModuleStore.h"
#include "kit/SilentUserInterface.h"
#include "report/ResultsWindow.h"
#include "workspace/Pages.h"

namespace {

using namespace torvane;

// "Select All" and both display options.
FindCriteria everyKind() {
  FindPage page;
  page.click(FindBox::SelectAll, true);
  page.click(FindBox::PlsqlCode, true);
  page.click(FindBox::IsReferenced, true);
  page.criteria.searchText = "A";
  return page.criteria;
}

// Loads the file into a fresh context; a refused load must leave no module.
bool loads(ModuleStore& store, ContextHandle context, ModuleHandle& module, const std::string& path,
           bool library) {
  module = nullptr;
  const Status status =
      library ? store.loadLibrary(context, module, path) : store.loadForm(context, module, path);
  if (!status.ok() && module != nullptr) __builtin_trap();
  return status.ok();
}

void saveRoundTrip(ModuleStore& store, ContextHandle context, ModuleHandle form,
                   const fuzz::ScratchFile& file) {
  if (!store.saveForm(context, form).ok()) __builtin_trap();
  const std::string saved = file.read();
  ModuleHandle again = nullptr;
  if (!loads(store, context, again, file.path(), false)) __builtin_trap();
  if (!store.saveForm(context, again).ok() || file.read() != saved) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFile form(".fmb");
  static const fuzz::ScratchFile library(".pll");
  static const fuzz::ScratchFile log(".log");
  static const FindCriteria criteria = everyKind();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  for (const auto* file : {&form, &library}) {
    const bool isLibrary = file == &library;
    file->write(bytes);
    ModuleStore store;
    testing::SilentUserInterface ui;
    ResultsWindow results(ui);
    CommandEnvironment env{store, ui, results, log.path()};
    findCommand(env, criteria, {file->path()});

    ContextHandle context = nullptr;
    store.createContext(context, ContextAttributes{}).ignore();
    ModuleHandle module = nullptr;
    if (loads(store, context, module, file->path(), isLibrary) && !isLibrary)
      saveRoundTrip(store, context, module, *file);
    store.destroyContext(context).ignore();
  }
  return 0;
}
