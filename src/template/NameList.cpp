/*
 * Loads the template form into a temporary context and lists the names of its objects of one type.
 * A failed load is shown and noted as trouble, yet the outcome still counts as run. A type text
 * that findObjectType() does not know leaves the list empty without a message.
 */
#include <string>
#include <unordered_set>

#include "forms/FormsApi.h"
#include "forms/ListWalk.h"
#include "forms/ModuleLoading.h"
#include "forms/ScopedContext.h"
#include "operation/ObjectTypes.h"
#include "template/TemplateCommand.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

CommandOutcome fillNameList(FormsApi& api, UserInterface& ui, ListControl& nameList, const std::string& type,
                            const std::string& templatePath) {
  CommandOutcome outcome;
  outcome.ran = true;
  ui.setWaitCursor(true);
  nameList.clearEntries();
  const ScopedContext scoped(api);
  const ContextHandle context = scoped.get();
  ModuleHandle module = nullptr;
  if (const int status = api.loadForm(context, module, templatePath); status != LoadStatus::Loaded) {
    ui.showMessage(
        withLoadFailure(errorQuestion("Could not Load Form " + templatePath), api, context, status));
    outcome.trouble.add(Trouble::Template);
  } else if (const auto objectType = findObjectType(type)) {
    // One entry per name as Forms tells names apart: a package's header and body share one.
    std::unordered_set<std::string> listed;
    // Names are compared in upper case but listed as first met: "Pkg" followed by "PKG" gives the
    // single entry "Pkg" and raises the count by one. Objects without a name are skipped.
    for (ListWalk list(api, context, ObjectKind::FormModule, module, objectType->listCode, objectType->kind);
         !list.done(); list.advance())
      if (const char* name = objectName(api, context, objectType->kind, list.current());
          name != nullptr && listed.insert(upperCased(name)).second) {
        nameList.addEntry(name);
        ++outcome.entries;
      }
  }
  ui.setWaitCursor(false);
  return outcome;
}

}  // namespace torvane
