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

constexpr ListStep kFormTriggers[] = {formList(ObjectType::Trigger)};
constexpr ListStep kBlockTriggers[] = {formList(ObjectType::Block), ownerList(K::Block, K::Trigger)};
constexpr ListStep kItemTriggers[] = {formList(ObjectType::Block), ownerList(K::Block, K::Item),
                                      ownerList(K::Item, K::Trigger)};
constexpr ListStep kProgramUnits[] = {formList(ObjectType::ProgramUnit)};
constexpr ListStep kLibraryProgramUnits[] = {ownerList(K::LibraryModule, K::LibraryProgramUnit)};
constexpr ListStep kRecordGroups[] = {formList(ObjectType::RecordGroup)};
constexpr ListStep kBlocks[] = {formList(ObjectType::Block)};
constexpr ListStep kAlerts[] = {formList(ObjectType::Alert)};
constexpr ListStep kEditors[] = {formList(ObjectType::Editor)};
constexpr ListStep kLovs[] = {formList(ObjectType::ListOfValues)};
constexpr ListStep kWindows[] = {formList(ObjectType::Window)};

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
