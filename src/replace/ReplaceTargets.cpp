/*
 * Holds the tables that tell Replace which kinds of text can be chosen and where each is found. A
 * kind and its targets are tied by the same pointer to a ReplacedTexts flag, so one chosen flag
 * can switch on several targets, as title does for four. The target list joins the fixed rows with
 * one row for each of Find's commented objects, and is built on the first call.
 */
#include "replace/ReplaceTargets.h"

#include <iterator>
#include <vector>

#include "find/ListPaths.h"
#include "forms/PropertyCodes.h"

namespace torvane {

namespace {

using K = ObjectKind;
using T = ReplacedTexts;

// A flag of ReplacedTexts without a row here would count as not selected when Replace checks that
// something was chosen.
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

// Adding or removing a row fails to compile until the count in the header is changed with it.
static_assert(std::size(kKinds) == kReplacedTextKindCount);

constexpr K kForm = K::FormModule;

// The where and order by rows share one path and differ in property, so with both chosen the
// blocks are walked twice, once for each.
constexpr ReplaceTarget kTextTargets[] = {
    {&T::triggerText, kForm, paths::kFormTriggers, prop::TriggerText, "FORM TRIGGER"},
    {&T::triggerText, kForm, paths::kBlockTriggers, prop::TriggerText, "BLOCK TRIGGER"},
    {&T::triggerText, kForm, paths::kItemTriggers, prop::TriggerText, "ITEM TRIGGER"},
    {&T::programUnitText, kForm, paths::kProgramUnits, prop::ProgramUnitText, "PROGRAM UNIT"},
    {&T::programUnitText, K::LibraryModule, paths::kLibraryProgramUnits, prop::ProgramUnitText,
     "LIBRARY PROGRAM UNIT"},
    {&T::recordGroupQuery, kForm, paths::kRecordGroups, prop::RecordGroupQuery, "RECORD GROUP QUERY"},
    {&T::whereClause, kForm, paths::kBlocks, prop::WhereClause, "BLOCK WHERE CLAUSE"},
    {&T::orderByClause, kForm, paths::kBlocks, prop::OrderByClause, "BLOCK ORDER BY CLAUSE"},
    {&T::alertMessage, kForm, paths::kAlerts, prop::AlertMessage, "ALERT MESSAGE"},
    {&T::title, kForm, paths::kAlerts, prop::Title, "ALERT TITLE"},
    {&T::title, kForm, paths::kEditors, prop::Title, "EDITOR TITLE"},
    {&T::title, kForm, paths::kLovs, prop::Title, "LOV TITLE"},
    {&T::title, kForm, paths::kWindows, prop::Title, "WINDOW TITLE"},
};

}  // namespace

std::span<const ReplacedTextKind> replacedTextKinds() { return kKinds; }

std::span<const ReplaceTarget> replaceTargets() {
  // Never changed after it is built, so spans and pointers to its elements stay valid for later
  // callers.
  static const std::vector<ReplaceTarget> targets = [] {
    std::vector<ReplaceTarget> all(std::begin(kTextTargets), std::end(kTextTargets));
    // Path and label are stored as views, so what they refer to must live as long as this list.
    for (const CommentedObject* commented : commentedObjects())
      all.push_back({&T::comments, commented->moduleKind, commented->path, prop::Comments, commented->label});
    return all;
  }();
  return targets;
}

}  // namespace torvane
