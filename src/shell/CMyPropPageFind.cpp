/*
 * Ties a table of check boxes to the search fields, with row i of kFindBoxes belonging to
 * boxes_[i] throughout. A click makes a round trip: the widgets are read into fields_,
 * fields_.click applies the rules between the boxes, and the result is written back to all of
 * them. The search button passes only the criteria and the module entries to the command.
 */
#include "shell/CMyPropPageFind.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "find/FindCommand.h"
#include "shell/TextConversion.h"

namespace torvane {

namespace {

std::size_t indexOf(FindBox box) {
  for (std::size_t i = 0; i < kFindBoxes.size(); ++i)
    if (kFindBoxes[i].box == box) return i;
  return 0;  // unreachable: every box has a row
}

// A null flag marks the row whose tick goes to selectAll, outside the criteria; other rows name
// their criteria member by pointer.
void setField(FindPage& fields, const FindBoxInfo& info, bool ticked) {
  if (info.flag == nullptr)
    fields.selectAll = ticked;
  else
    fields.criteria.*info.flag = ticked;
}

}  // namespace

CMyPropPageFind::CMyPropPageFind(ShellContext& context, QWidget* parent)
    : CDialogPage(IDD_PAGE_FIND, parent), context_(context) {
  const DialogBuilder& build = builder();
  QGroupBox* where = build.groupBox(IDC_FIND_WHERE);
  QGroupBox* display = build.groupBox(IDC_FIND_DISPLAY);
  searchBox_ = build.edit(IDC_FIND_TEXT, static_cast<int>(kSearchTextLimit), true);
  build.boxLabel(IDC_FIND_SEARCH_LABEL, *searchBox_);
  searchButton_ = build.button(IDC_FIND_SEARCH);
  setDefaultButton(*searchButton_);
  for (std::size_t i = 0; i < kFindBoxes.size(); ++i) {
    const FindBoxInfo& info = kFindBoxes[i];
    QCheckBox* box = build.checkBox(info.control, QString::fromLatin1(info.caption));
    // Hidden boxes are created too, so boxes_ has no null entry and the loops over it need no
    // check.
    box->setVisible(info.visible);
    // clicked is not emitted by setChecked, so the writeControls in onBoxClicked does not start
    // the handler again.
    connect(box, &QCheckBox::clicked, this, [this, which = info.box] { onBoxClicked(which); });
    boxes_[i] = box;
  }
  build.spreadColumns({boxes_.begin(), boxes_.end()}, {where, display});
  connect(searchButton_, &QPushButton::clicked, this, &CMyPropPageFind::onSearch);
  writeControls();
}

QCheckBox& CMyPropPageFind::checkBox(FindBox box) const { return *boxes_[indexOf(box)]; }

void CMyPropPageFind::readControls() {
  fields_.criteria.searchText = toCore(searchBox_->text());
  for (std::size_t i = 0; i < kFindBoxes.size(); ++i)
    setField(fields_, kFindBoxes[i], boxes_[i]->isChecked());
}

void CMyPropPageFind::writeControls() {
  searchBox_->setText(fromCore(fields_.criteria.searchText));
  for (std::size_t i = 0; i < kFindBoxes.size(); ++i)
    boxes_[i]->setChecked(fields_.isTicked(kFindBoxes[i].box));
}

void CMyPropPageFind::onBoxClicked(FindBox box) {
  readControls();
  // The box has already changed when clicked arrives, so after the read isTicked gives its new
  // state.
  fields_.click(box, fields_.isTicked(box));
  writeControls();
}

void CMyPropPageFind::onSearch() {
  readControls();
  CommandEnvironment environment = context_.environment();
  findCommand(environment, fields_.criteria, moduleEntries());
}

}  // namespace torvane
