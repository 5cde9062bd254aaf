#include "replace/ReplaceTargets.h"

#include <iterator>
#include <vector>

#include "forms/PropertyCodes.h"

namespace torvane {

namespace {

using K = ObjectKind;
using T = ReplacedTexts;

constexpr ReplacedTextKind kKinds[] = {
    {&T::triggerText, "trigger-text", "Trigger Text"},
    {&T::programUnitText, "pu-text", "Program Unit Text"},
    {&T::recordGroupQuery, "record-group-query", "Record Group Query"},
    {&T::whereClause, "where-clause", "Where Clause"},
    {&T::orderByClause, "order-by-clause", "Order By Clause"},
    {&T::alertMessage, "alert-message", "Alert Message"},
    {&T::title, "title", "Titles"},
    {&T::comments, "comments", "Comments"},
};

static_assert(std::size(kKinds) == kReplacedTextKindCount);

constexpr ListStep kFormTriggers[] = {{K::Trigger, prop::Triggers}};
constexpr ListStep kBlockTriggers[] = {{K::Block, prop::Blocks}, {K::Trigger, prop::Triggers}};
constexpr ListStep kItemTriggers[] = {
    {K::Block, prop::Blocks}, {K::Item, prop::Items}, {K::Trigger, prop::Triggers}};
constexpr ListStep kProgramUnits[] = {{K::ProgramUnit, prop::ProgramUnits}};
constexpr ListStep kLibraryProgramUnits[] = {{K::LibraryProgramUnit, prop::LibraryProgramUnits}};
constexpr ListStep kRecordGroups[] = {{K::RecordGroup, prop::RecordGroups}};
constexpr ListStep kBlocks[] = {{K::Block, prop::Blocks}};
constexpr ListStep kAlerts[] = {{K::Alert, prop::Alerts}};
constexpr ListStep kEditors[] = {{K::Editor, prop::Editors}};
constexpr ListStep kLovs[] = {{K::Lov, prop::Lovs}};
constexpr ListStep kWindows[] = {{K::Window, prop::Windows}};

constexpr K kForm = K::FormModule;

constexpr ReplaceTarget kTextTargets[] = {
    {&T::triggerText, kForm, kFormTriggers, prop::TriggerText, "FORM TRIGGER"},
    {&T::triggerText, kForm, kBlockTriggers, prop::TriggerText, "BLOCK TRIGGER"},
    {&T::triggerText, kForm, kItemTriggers, prop::TriggerText, "ITEM TRIGGER"},
    {&T::programUnitText, kForm, kProgramUnits, prop::ProgramUnitText, "PROGRAM UNIT"},
    {&T::programUnitText, K::LibraryModule, kLibraryProgramUnits, prop::ProgramUnitText,
     "LIBRARY PROGRAM UNIT"},
    {&T::recordGroupQuery, kForm, kRecordGroups, prop::RecordGroupQuery, "RECORD GROUP QUERY"},
    {&T::whereClause, kForm, kBlocks, prop::WhereClause, "BLOCK WHERE CLAUSE"},
    {&T::orderByClause, kForm, kBlocks, prop::OrderByClause, "BLOCK ORDER BY CLAUSE"},
    {&T::alertMessage, kForm, kAlerts, prop::AlertMessage, "ALERT MESSAGE"},
    {&T::title, kForm, kAlerts, prop::Title, "ALERT TITLE"},
    {&T::title, kForm, kEditors, prop::Title, "EDITOR TITLE"},
    {&T::title, kForm, kLovs, prop::Title, "LOV TITLE"},
    {&T::title, kForm, kWindows, prop::Title, "WINDOW TITLE"},
};

}  // namespace

std::span<const ReplacedTextKind> replacedTextKinds() { return kKinds; }

std::span<const ReplaceTarget> replaceTargets() {
  static const std::vector<ReplaceTarget> targets = [] {
    std::vector<ReplaceTarget> all(std::begin(kTextTargets), std::end(kTextTargets));
    for (const CommentedObject* commented : commentedObjects())
      all.push_back({&T::comments, commented->moduleKind, commented->path, prop::Comments, commented->label});
    return all;
  }();
  return targets;
}

}  // namespace torvane
