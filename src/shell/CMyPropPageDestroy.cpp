/*
 * Collects an object type and a typed name and passes them, with the module entries and save
 * options, to the destroy command. The type is stored as soon as it is picked, whereas the name
 * and the save options are read when the button is clicked. request() returns the stored fields,
 * so readControls has to run before it.
 */
#include "shell/CMyPropPageDestroy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/TextConversion.h"
#include "shell/TypeList.h"
#include "workspace/Pages.h"

namespace torvane {

CMyPropPageDestroy::CMyPropPageDestroy(ShellContext& context, QWidget* parent)
    : CDialogPage(IDD_PAGE_DESTROY, parent),
      context_(context),
      typeList_(builder().dropList(IDC_DESTROY_TYPE)),
      nameBox_(builder().edit(IDC_DESTROY_NAME, static_cast<int>(kDestroyNameLimit), true)),
      destroyButton_(builder().button(IDC_DESTROY_BUTTON)),
      saveBoxes_(builder()) {
  builder().boxLabel(IDC_DESTROY_TYPE_LABEL, *typeList_);
  builder().boxLabel(IDC_DESTROY_NAME_LABEL, *nameBox_);
  setDefaultButton(*destroyButton_);
  fillTypeList(*typeList_);
  connect(typeList_, qOverload<int>(&QComboBox::activated), this, &CMyPropPageDestroy::onTypeChosen);
  connect(destroyButton_, &QPushButton::clicked, this, &CMyPropPageDestroy::onDestroy);
  writeControls();
}

void CMyPropPageDestroy::readControls() {
  nameText_ = toCore(nameBox_->text());
  saveBoxes_.read();
}

void CMyPropPageDestroy::writeControls() {
  nameBox_->setText(fromCore(nameText_));
  saveBoxes_.write();
}

// Until a first choice is made type_ stays empty, and the command then gets a request without a
// type.
void CMyPropPageDestroy::onTypeChosen(int index) {
  if (index >= 0) type_ = typeAt(*typeList_, index);
}

void CMyPropPageDestroy::onDestroy() {
  readControls();
  CommandEnvironment environment = context_.environment();
  destroyCommand(environment, request(), moduleEntries(), saveBoxes_.options());
}

}  // namespace torvane
