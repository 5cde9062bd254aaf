/*
 * Loads a template form once, collects the object names of every type, and serves the Name list
 * from that stored result. A fill reads only when nothing is stored or the path differs, then
 * copies the chosen type's names into the list.
 */
#include "template/TemplateNames.h"

#include <cstddef>
#include <unordered_set>

#include "forms/ListWalk.h"
#include "forms/ScopedContext.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "ui/Messages.h"
#include "ui/UpperCase.h"

namespace torvane {

TemplateNames::Read TemplateNames::readTemplate(FormsApi& api, UserInterface& ui,
                                                const std::string& templatePath) {
  Read read{templatePath, false, {}};
  const ScopedContext scoped(api);
  const ContextHandle context = scoped.get();
  ModuleHandle module = nullptr;
  if (const Status status = api.loadForm(context, module, templatePath); !status.ok()) {
    ui.showMessage(withLoadFailure(errorQuestion("Could not Load Form " + templatePath), status));
    // A failed read is stored too, with loaded false, so filling again for the same path reports
    // the trouble without a second message.
    return read;
  }
  read.loaded = true;
  for (const ObjectTypeRow& type : kObjectTypes) {
    // A package's header and body share one name.
    std::unordered_set<std::string> listed;
    for (ListWalk list(api, context, ObjectKind::FormModule, module, type.listCode, type.kind); !list.done();
         list.advance())
      if (const char* name = objectName(api, context, type.kind, list.current());
          name != nullptr && listed.insert(upperCased(name)).second)
        read.names[static_cast<std::size_t>(type.type)].emplace_back(name);
  }
  return read;
}

CommandOutcome TemplateNames::fill(FormsApi& api, UserInterface& ui, ListControl& nameList,
                                   std::optional<ObjectType> type, const std::string& templatePath) {
  CommandOutcome outcome;
  outcome.ran = true;
  nameList.clearEntries();
  if (!read_ || read_->path != templatePath) {
    ui.setWaitCursor(true);
    read_ = readTemplate(api, ui, templatePath);
    ui.setWaitCursor(false);
  }
  if (!read_->loaded) {
    outcome.trouble.add(Trouble::Template);
    return outcome;
  }
  // Without a type the list stays empty, but the names are already stored for the next fill.
  if (!type) return outcome;
  const auto& names = read_->names[static_cast<std::size_t>(*type)];
  for (const auto& name : names) nameList.addEntry(name);
  outcome.entries = static_cast<int>(names.size());
  return outcome;
}

}  // namespace torvane
