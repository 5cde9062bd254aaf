/*
 * Holds the check boxes of the Find and Replace pages as tables, one row tying a box's control,
 * caption and bool together, and applies the Find page's ticking rules over them. infoOf finds the
 * row of a box; isTicked and click then reach the criteria through the row's member pointer, and a
 * null pointer sends them to selectAll instead. The tables are constant, so the only state is in
 * FindPage.
 */
#include "workspace/Pages.h"

#include "workspace/DialogIds.h"

namespace torvane {

// The rows do not follow the enum: SelectAll comes after RecordGroups here but last in FindBox, so
// a box's value is no index into this table. A governed row must have a flag, because click writes
// through it.
const std::array<FindBoxInfo, 18> kFindBoxes = {{
    {FindBox::Alerts, IDC_FIND_ALERTS, "Alerts", true, true, &FindCriteria::alerts},
    {FindBox::Blocks, IDC_FIND_BLOCKS, "Blocks", true, true, &FindCriteria::blocks},
    {FindBox::Canvas, IDC_FIND_CANVAS, "Canvas", true, true, &FindCriteria::canvas},
    {FindBox::Comments, IDC_FIND_COMMENTS, "Comments", true, true, &FindCriteria::comments},
    {FindBox::Editors, IDC_FIND_EDITORS, "Editors", true, true, &FindCriteria::editors},
    {FindBox::Items, IDC_FIND_ITEMS, "Items", true, true, &FindCriteria::items},
    {FindBox::ListOfValues, IDC_FIND_LOV, "List of Values", true, true, &FindCriteria::listOfValues},
    {FindBox::ProgramUnitName, IDC_FIND_PU_NAME, "Program Unit Name", true, true,
     &FindCriteria::programUnitName},
    {FindBox::ProgramUnitText, IDC_FIND_PU_TEXT, "Program Unit Text", true, true,
     &FindCriteria::programUnitText},
    {FindBox::RecordGroups, IDC_FIND_RECORD_GROUPS, "Record Groups", true, true, &FindCriteria::recordGroups},
    {FindBox::SelectAll, IDC_FIND_SELECT_ALL, "Select All", true, false, nullptr},
    {FindBox::TriggerName, IDC_FIND_TRIGGER_NAME, "Trigger Name", true, true, &FindCriteria::triggerName},
    {FindBox::TriggerText, IDC_FIND_TRIGGER_TEXT, "Trigger Text", true, true, &FindCriteria::triggerText},
    {FindBox::VisualAttributes, IDC_FIND_VISUAL_ATTRIBUTES, "Visual Attributes", true, true,
     &FindCriteria::visualAttributes},
    {FindBox::Windows, IDC_FIND_WINDOWS, "Windows", true, true, &FindCriteria::windows},
    {FindBox::AttachedLibrary, IDC_FIND_ATTACHED_LIBRARY, "Attached Library", true, true,
     &FindCriteria::attachedLibrary},
    {FindBox::PlsqlCode, IDC_FIND_PLSQL_CODE, "PL/SQL Code", true, false, &FindCriteria::plsqlCode},
    {FindBox::IsReferenced, IDC_FIND_IS_REFERENCED, "Is Referenced", false, false,
     &FindCriteria::isReferenced},
}};

const std::array<ReplaceOptionBox, 3> kReplaceOptions = {{
    {IDC_REPLACE_FIRST_OPTION + 0, "Match Case", &ReplaceRequest::matchCase},
    {IDC_REPLACE_FIRST_OPTION + 1, "Whole Word", &ReplaceRequest::wholeWord},
    {IDC_REPLACE_FIRST_OPTION + 2, "Include Inherited", &ReplaceRequest::includeInherited},
}};

namespace {

const FindBoxInfo& infoOf(FindBox box) {
  for (const auto& info : kFindBoxes)
    if (info.box == box) return info;
  return kFindBoxes.front();  // unreachable: every box has a row
}

}  // namespace

bool FindPage::isTicked(FindBox box) const {
  const auto& info = infoOf(box);
  return info.flag == nullptr ? selectAll : criteria.*info.flag;
}

void FindPage::click(FindBox box, bool ticked) {
  const auto& info = infoOf(box);
  if (info.flag == nullptr) {
    selectAll = ticked;
    // Fifteen boxes take the new state; PL/SQL Code and Is Referenced keep theirs.
    for (const auto& other : kFindBoxes)
      if (other.governedBySelectAll) criteria.*other.flag = ticked;
    return;
  }
  criteria.*info.flag = ticked;
  // Clearing Blocks under a ticked Select All clears Select All and leaves the other kinds ticked.
  // Ticking a box never sets Select All, even when it completes the set.
  if (!ticked && info.governedBySelectAll) selectAll = false;
}

}  // namespace torvane
