/*
 * Gathers a template path, an object type, an object name and a mode into a request and hands it
 * to the copy/reference command with the module entries and the save options. Choosing a type
 * refills the name list from the template through templateNames_. The type and the name are stored
 * by the handlers of their lists, while the other fields are refreshed by readControls. Whoever
 * calls request() therefore gets the state of the last read, not of the widgets.
 */
#include "shell/CMyPropPageCopy.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "shell/FileDialogs.h"
#include "shell/TextConversion.h"
#include "shell/TypeList.h"
#include "workspace/Pages.h"

namespace torvane {

// nameEntries_ dereferences nameList_, so it must stay declared after it in the class: members are
// initialized in the order of declaration, whatever the order here.
CMyPropPageCopy::CMyPropPageCopy(ShellContext& context, QWidget* parent)
    : CDialogPage(IDD_PAGE_TEMPLATE, parent),
      context_(context),
      nameList_(builder().dropList(IDC_TEMPLATE_NAME)),
      typeList_(builder().dropList(IDC_TEMPLATE_TYPE)),
      templateBox_(builder().edit(IDC_TEMPLATE_PATH, static_cast<int>(kTemplatePathLimit))),
      overwriteBox_(builder().checkBox(IDC_TEMPLATE_OVERWRITE)),
      copyButton_(builder().radioButton(IDC_TEMPLATE_COPY)),
      referenceButton_(builder().radioButton(IDC_TEMPLATE_REFERENCE)),
      openButton_(builder().button(IDC_TEMPLATE_OPEN)),
      copyRefButton_(builder().button(IDC_TEMPLATE_COPY_REF)),
      nameEntries_(*nameList_, true),
      saveBoxes_(builder()) {
  const DialogBuilder& build = builder();
  build.boxLabel(IDC_TEMPLATE_NAME_LABEL, *nameList_);
  build.boxLabel(IDC_TEMPLATE_TYPE_LABEL, *typeList_);
  build.boxLabel(IDC_TEMPLATE_PATH_LABEL, *templateBox_);
  setDefaultButton(*copyRefButton_);
  fillTypeList(*typeList_);
  // The tab order of the template: path, type, name, mode, overwrite, buttons.
  setTabOrder(templateBox_, openButton_);
  setTabOrder(openButton_, typeList_);
  setTabOrder(typeList_, nameList_);
  setTabOrder(nameList_, copyRefButton_);
  setTabOrder(copyRefButton_, copyButton_);
  setTabOrder(copyButton_, referenceButton_);
  setTabOrder(referenceButton_, overwriteBox_);
  setTabOrder(overwriteBox_, &saveBoxes_.previewBox());
  setTabOrder(&saveBoxes_.previewBox(), &saveBoxes_.backupBox());

  // activated is emitted for the user's choice, not for changes made by code, so refilling the
  // name list does not run onNameChosen.
  connect(typeList_, qOverload<int>(&QComboBox::activated), this, &CMyPropPageCopy::onTypeChosen);
  connect(nameList_, qOverload<int>(&QComboBox::activated), this, &CMyPropPageCopy::onNameChosen);
  connect(openButton_, &QPushButton::clicked, this, &CMyPropPageCopy::onOpen);
  connect(copyRefButton_, &QPushButton::clicked, this, &CMyPropPageCopy::onCopyRef);
  writeControls();
}

void CMyPropPageCopy::readControls() {
  templatePath_ = toCore(templateBox_->text());
  overwrite_ = overwriteBox_->isChecked();
  // Whenever Reference is not checked, the mode is Copy.
  mode_ = static_cast<int>(referenceButton_->isChecked() ? TemplateMode::Reference : TemplateMode::Copy);
  saveBoxes_.read();
}

void CMyPropPageCopy::writeControls() {
  templateBox_->setText(fromCore(templatePath_));
  overwriteBox_->setChecked(overwrite_);
  (mode_ == static_cast<int>(TemplateMode::Reference) ? referenceButton_ : copyButton_)->setChecked(true);
  saveBoxes_.write();
}

TemplateRequest CMyPropPageCopy::request() const {
  return {templatePath_, type_, nameText_, static_cast<TemplateMode>(mode_), overwrite_};
}

// A negative index stands for no item and leaves type_ as it was. The names are filled either way,
// with type_ still empty if none was ever chosen.
void CMyPropPageCopy::onTypeChosen(int index) {
  if (index >= 0) type_ = typeAt(*typeList_, index);
  // A template path typed by hand is used too.
  readControls();
  templateNames_.fill(context_.api, context_.ui, nameEntries_, type_, templatePath_);
}

void CMyPropPageCopy::onNameChosen(int index) {
  if (index >= 0) nameText_ = toCore(nameList_->itemText(index));
}

void CMyPropPageCopy::onOpen() {
  // Keeps the overwrite, mode and save choices made so far, which writeControls puts back below.
  readControls();
  const QStringList paths =
      pickFiles(context_.services, this, {QStringLiteral("Select Template Form"), kFormFilter, false});
  if (paths.isEmpty()) return;
  templatePath_ = toCore(paths.front());
  // Picked anew, the template is read again, even from the same path.
  templateNames_.forget();
  // Only the path box shows the pick at this point; the name list is refilled when a type is next
  // chosen.
  writeControls();
}

void CMyPropPageCopy::onCopyRef() {
  // Must come before request(), which is built from the stored fields.
  readControls();
  CommandEnvironment environment = context_.environment();
  copyReferenceCommand(environment, request(), moduleEntries(), saveBoxes_.options());
}

}  // namespace torvane
