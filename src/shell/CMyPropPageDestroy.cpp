#include "shell/CMyPropPageDestroy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell/TextConversion.h"
#include "shell/TypeList.h"
#include "workspace/Pages.h"

namespace torvane {

CMyPropPageDestroy::CMyPropPageDestroy(ShellContext& context, QWidget* parent)
    : CDialogPage(QStringLiteral("Destroy"), parent),
      context_(context),
      typeList_(builder().dropList(40, 18, 165, 67)),
      nameBox_(builder().edit(40, 36, 165, 14, static_cast<int>(kDestroyNameLimit), true)),
      destroyButton_(builder().button(QStringLiteral("Destroy"), 208, 36, 38, 14)),
      saveBoxes_(builder(), 40, 56) {
  builder().boxLabel(QStringLiteral("Type:"), 17, *typeList_);
  builder().boxLabel(QStringLiteral("Name:"), 14, *nameBox_);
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

void CMyPropPageDestroy::onTypeChosen(int index) {
  if (index >= 0) type_ = typeAt(*typeList_, index);
}

void CMyPropPageDestroy::onDestroy() {
  readControls();
  CommandEnvironment environment = context_.environment();
  destroyCommand(environment, request(), moduleEntries(), saveBoxes_.options());
}

}  // namespace torvane
