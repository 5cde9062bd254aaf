#include "shell/CMyPropPageFind.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "find/FindCommand.h"
#include "shell/TextConversion.h"

namespace torvane {

namespace {

struct BoxPlace {
  FindBox box;
  int x, y, width, height;
};

// The boxes' places in the template, in the order of the page's fields.
constexpr std::array<BoxPlace, kFindBoxes.size()> kBoxPlaces = {{
    {FindBox::Alerts, 15, 51, 33, 10},
    {FindBox::Blocks, 94, 51, 37, 10},
    {FindBox::Canvas, 176, 51, 40, 10},
    {FindBox::Comments, 176, 106, 49, 10},
    {FindBox::Editors, 15, 65, 37, 10},
    {FindBox::Items, 94, 65, 33, 10},
    {FindBox::ListOfValues, 176, 65, 58, 10},
    {FindBox::ProgramUnitName, 15, 78, 77, 10},
    {FindBox::ProgramUnitText, 94, 78, 73, 10},
    {FindBox::RecordGroups, 176, 78, 64, 10},
    {FindBox::SelectAll, 15, 123, 45, 10},
    {FindBox::TriggerName, 15, 92, 59, 10},
    {FindBox::TriggerText, 94, 92, 54, 10},
    {FindBox::VisualAttributes, 176, 92, 66, 10},
    {FindBox::Windows, 15, 106, 45, 10},
    {FindBox::AttachedLibrary, 94, 106, 67, 10},
    {FindBox::PlsqlCode, 15, 159, 61, 10},
    {FindBox::IsReferenced, 94, 159, 61, 10},
}};

std::size_t indexOf(FindBox box) {
  for (std::size_t i = 0; i < kFindBoxes.size(); ++i)
    if (kFindBoxes[i].box == box) return i;
  return 0;  // unreachable: every box has a row
}

void setField(FindPage& fields, const FindBoxInfo& info, bool ticked) {
  if (info.flag == nullptr)
    fields.selectAll = ticked;
  else
    fields.criteria.*info.flag = ticked;
}

}  // namespace

CMyPropPageFind::CMyPropPageFind(ShellContext& context, QWidget* parent)
    : CDialogPage(QStringLiteral("Find"), parent), context_(context) {
  const DialogBuilder& build = builder();
  QGroupBox* where = build.groupBox(QStringLiteral("Where"), 6, 40, 239, 96);
  QGroupBox* display = build.groupBox(QStringLiteral("Display"), 7, 142, 238, 37);
  searchBox_ = build.edit(40, 18, 165, 14, static_cast<int>(kSearchTextLimit), true);
  build.boxLabel(QStringLiteral("Search for:"), 2, *searchBox_, 36, Qt::AlignRight);
  searchButton_ = build.button(QStringLiteral("Search"), 208, 18, 38, 14);
  setDefaultButton(*searchButton_);
  for (std::size_t i = 0; i < kFindBoxes.size(); ++i) {
    const BoxPlace& place = kBoxPlaces[i];
    QCheckBox* box = build.checkBox(QString::fromLatin1(kFindBoxes[i].caption), place.x, place.y, place.width,
                                    place.height);
    box->setVisible(kFindBoxes[i].visible);
    connect(box, &QCheckBox::clicked, this, [this, which = place.box] { onBoxClicked(which); });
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
  fields_.click(box, fields_.isTicked(box));
  writeControls();
}

void CMyPropPageFind::onSearch() {
  readControls();
  CommandEnvironment environment = context_.environment();
  findCommand(environment, fields_.criteria, moduleEntries());
}

}  // namespace torvane
