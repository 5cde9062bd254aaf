/*
 * Replaces one text by another in the chosen texts of the listed modules and logs what changed.
 * replaceCommand hands a ReplaceOperation to runOperation: check turns down a request that cannot
 * work or asks for confirmation, and operate gives a module to a fresh ModuleReplacement. That
 * class works in two passes: it first walks the targets' paths and gathers the matching texts in
 * found_, then sets and logs them in the order found. The request is held by reference all the
 * way, so it must outlive the operation.
 */
#include "replace/ReplaceCommand.h"

#include <string_view>

#include "forms/ListWalk.h"
#include "forms/NullText.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "operation/EntryFormat.h"
#include "operation/OperationWalk.h"
#include "replace/ReplaceTargets.h"
#include "replace/TextReplacement.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// Filled with the target's label, the object's name and the number of matches, not of lines: two
// matches on one line give (2) followed by a single LINE part.
constexpr std::string_view kReplaced = "REPLACE ===> %s %s (%s)\n";
constexpr std::string_view kChangedLine = "LINE %s\n- %s\n+ %s\n";
constexpr std::string_view kEntryEnd = "\n";
// Ends with its own blank line, since this entry is written without kEntryEnd.
constexpr std::string_view kLeftAsInherited = "LEFT AS INHERITED ===> %s %s\n\n";
constexpr char kOwnerSeparator = '.';

bool holdsLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

bool anyTextSelected(const ReplacedTexts& texts) {
  // Goes through the table of kinds, so a flag counts as selected only if it has a row there.
  for (const auto& kind : replacedTextKinds())
    if (texts.*kind.flag) return true;
  return false;
}

// A text with matches, found before anything in its module changes.
struct FoundText {
  // Points into the list that replaceTargets() builds once and keeps, so it stays valid between
  // the two passes.
  const ReplaceTarget* target;
  ObjectKind kind;
  ObjectHandle object;
  std::string name;  // with its owners, as Find names it
  bool inherited;
  TextChange change;
};

// The changes of one module: found first, so that a module that cannot be saved is left whole.
class ModuleReplacement {
 public:
  // The rule holds a view of the request's text, not a copy.
  ModuleReplacement(OperationRun& run, const ReplaceRequest& request)
      : run_(run), request_(request), rule_{request.text, request.matchCase, request.wholeWord} {}

  void run() {
    // Anything that is not a library is handled as a form; a null module handle ends the work with
    // nothing changed or logged.
    const bool library = run_.moduleType() == ModuleType::Library;
    const ObjectHandle module = library ? run_.libraryModule() : run_.formModule();
    if (module == nullptr) return;
    const ObjectKind moduleKind = library ? ObjectKind::LibraryModule : ObjectKind::FormModule;
    for (const auto& target : replaceTargets())
      if (target.moduleKind == moduleKind && request_.texts.*target.flag) find(target, moduleKind, module);
    // Asked after the search and before the first change, so a library without matches raises no
    // message. One whose only matches are inherited texts to be left alone also passes, and those
    // are still logged below.
    if (library && changesAny() && !run_.api().savesLibraries()) {
      reportUnsavedModule(run_.ui(), ModuleType::Library, run_.modulePath(),
                          "the Forms API cannot save a library");
      run_.noteModuleNotSaved();
      return;
    }
    // Stops at the first refused text; the texts after it are neither set nor logged.
    for (auto& found : found_)
      if (!change(found)) return;
  }

 private:
  bool changesAny() const {
    for (const auto& found : found_)
      if (!found.inherited || request_.includeInherited) return true;
    return false;
  }

  void find(const ReplaceTarget& target, ObjectKind ownerKind, ObjectHandle owner) {
    std::string names;
    walk(target, target.path, ownerKind, owner, names);
  }

  // Goes down one list for each step of the path, which must not be empty. Objects on the way only
  // lend their names and serve as owners of the next list; the property is read at the last step
  // alone. With two steps, an object EMP that owns NAME gives the name EMP.NAME.
  void walk(const ReplaceTarget& target, std::span<const ListStep> path, ObjectKind ownerKind,
            ObjectHandle owner, const std::string& names) {
    FormsApi& api = run_.api();
    const ListStep& step = path.front();
    if (!listReadOn(step, api, run_.context(), ownerKind, owner)) return;
    for (ListWalk list(api, run_.context(), ownerKind, owner, step.listCode, step.kind); !list.done();
         list.advance()) {
      std::string name = names;
      if (!name.empty()) name += kOwnerSeparator;
      name += textOrNull(objectName(api, run_.context(), step.kind, list.current()));
      if (path.size() > 1) {
        walk(target, path.subspan(1), step.kind, list.current(), name);
        continue;
      }
      // Starts as null because the result of the read is ignored: a read that fails without giving
      // a text is then skipped like an object that has none.
      const char* text = nullptr;
      api.getTextProp(step.kind, run_.context(), list.current(), target.property, text).ignore();
      if (text == nullptr) continue;
      TextChange change = replaceMatches(text, rule_, request_.with);
      // A text without a match is dropped here, so it is never set again or logged.
      if (change.count == 0) continue;
      const bool inherited = api.isPropInherited(step.kind, run_.context(), list.current(), target.property);
      // The entry owns its strings, so the second pass does not depend on the text pointer read
      // above.
      found_.push_back({&target, step.kind, list.current(), std::move(name), inherited, std::move(change)});
    }
  }

  // Sets the changed text and logs it; false when the module could not take it, which then
  // keeps none of its changes.
  bool change(const FoundText& found) {
    const std::string_view label = found.target->label;
    // A text left alone counts as success: the module goes on to its next text and is not marked
    // as changed for it.
    if (found.inherited && !request_.includeInherited) {
      run_.writeNote(formatEntry(kLeftAsInherited, {label, found.name}));
      return true;
    }
    if (!run_.api()
             .setTextProp(found.kind, run_.context(), found.object, found.target->property, found.change.text)
             .ok()) {
      reportUnsavedModule(run_.ui(),
                          run_.moduleType() == ModuleType::Library ? ModuleType::Library : ModuleType::Form,
                          run_.modulePath(), "the Forms API refused a text");
      run_.noteModuleNotSaved();
      return false;
    }
    // Reached only once a text has really been set, so a module where everything was left as
    // inherited stays unmarked.
    run_.markChanged();
    std::string entry = formatEntry(kReplaced, {label, found.name, std::to_string(found.change.count)});
    for (const auto& line : found.change.lines)
      entry += formatEntry(kChangedLine, {std::to_string(line.number), line.before, line.after});
    entry += kEntryEnd;
    run_.writeEntry(entry);
    return true;
  }

  OperationRun& run_;
  const ReplaceRequest& request_;
  const MatchRule rule_;
  std::vector<FoundText> found_;
};

MessageRequest confirmation(const ReplaceRequest& request) {
  return confirmationMessage("You are about to Replace '" + request.text + "' With '" + request.with +
                             "' in one or more modules,\n\n Do you want to proceed?");
}

class ReplaceOperation : public PageOperation {
 public:
  ReplaceOperation(const ReplaceRequest& request, bool textsCanBeSet)
      : request_(request), textsCanBeSet_(textsCanBeSet) {}

  // The refusals come before the question, so the user is asked to confirm only a request that can
  // run. Each refusal shows its own message and returns StoppedAndTold.
  StepEnd check(UserInterface& ui) override {
    // A dry run too: its log would tell of changes that no run could make.
    if (!textsCanBeSet_) {
      ui.showMessage(informationMessage("Replace Is Not Available With the Forms 6.0 Library"));
      return StepEnd::StoppedAndTold;
    }
    if (request_.text.empty()) {
      ui.showMessage(informationMessage("No Replace Text."));
      return StepEnd::StoppedAndTold;
    }
    // Matches are looked for within single lines, so a text with a break could not be found. A
    // break in the replacement would turn one line into several, which the log's pairs of before
    // and after lines do not provide for.
    if (holdsLineBreak(request_.text) || holdsLineBreak(request_.with)) {
      ui.showMessage(informationMessage("Line Breaks Cannot Be Replaced."));
      return StepEnd::StoppedAndTold;
    }
    if (!anyTextSelected(request_.texts)) {
      ui.showMessage(informationMessage("Replace Options Not Selected."));
      return StepEnd::StoppedAndTold;
    }
    // A preview changes nothing, so there is nothing to confirm.
    return request_.save.previewOnly ? StepEnd::Done : confirmed(ui.showMessage(confirmation(request_)));
  }

  // A new object for each call, so found_ starts empty and no handle of one module is carried into
  // the next.
  void operate(OperationRun& run) override { ModuleReplacement(run, request_).run(); }
  SaveOptions saveOptions() const override { return request_.save; }
  bool changesLibraries() const override { return true; }

 private:
  const ReplaceRequest& request_;
  const bool textsCanBeSet_;
};

}  // namespace

CommandOutcome replaceCommand(CommandEnvironment& env, const ReplaceRequest& request,
                              const std::vector<std::string>& modules) {
  // Lives on this stack frame until runOperation returns, as does the reference to the request in
  // it.
  ReplaceOperation operation(request, env.api.setsTexts());
  return runOperation(env, modules, operation);
}

}  // namespace torvane
