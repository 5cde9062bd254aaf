#include "workspace/Pages.h"

namespace torvane {

const std::array<FindBoxInfo, 18> kFindBoxes = {{
    {FindBox::Alerts, "Alerts", true, true, &FindCriteria::alerts},
    {FindBox::Blocks, "Blocks", true, true, &FindCriteria::blocks},
    {FindBox::Canvas, "Canvas", true, true, &FindCriteria::canvas},
    {FindBox::Comments, "Comments", true, true, &FindCriteria::comments},
    {FindBox::Editors, "Editors", true, true, &FindCriteria::editors},
    {FindBox::Items, "Items", true, true, &FindCriteria::items},
    {FindBox::ListOfValues, "List of Values", true, true, &FindCriteria::listOfValues},
    {FindBox::ProgramUnitName, "Program Unit Name", true, true, &FindCriteria::programUnitName},
    {FindBox::ProgramUnitText, "Program Unit Text", true, true, &FindCriteria::programUnitText},
    {FindBox::RecordGroups, "Record Groups", true, true, &FindCriteria::recordGroups},
    {FindBox::SelectAll, "Select All", true, false, nullptr},
    {FindBox::TriggerName, "Trigger Name", true, true, &FindCriteria::triggerName},
    {FindBox::TriggerText, "Trigger Text", true, true, &FindCriteria::triggerText},
    {FindBox::VisualAttributes, "Visual Attributes", true, true, &FindCriteria::visualAttributes},
    {FindBox::Windows, "Windows", true, true, &FindCriteria::windows},
    {FindBox::AttachedLibrary, "Attached Library", true, true, &FindCriteria::attachedLibrary},
    {FindBox::PlsqlCode, "PL/SQL Code", true, false, &FindCriteria::plsqlCode},
    {FindBox::IsReferenced, "Is Referenced", false, false, &FindCriteria::isReferenced},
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
    for (const auto& other : kFindBoxes)
      if (other.governedBySelectAll) criteria.*other.flag = ticked;
    return;
  }
  criteria.*info.flag = ticked;
  if (!ticked && info.governedBySelectAll) selectAll = false;
}

}  // namespace torvane
