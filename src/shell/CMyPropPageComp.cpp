/*
 * Runs the page that compares two forms, moving values between the widgets and the stored fields
 * in both directions. Each handler reads the widgets first, so it acts on what is typed at that
 * moment, and writes them back if it changed a path itself. The compare button then starts one of
 * two commands, chosen by the check box.
 */
#include "shell/CMyPropPageComp.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "fullcompare/FullCompareCommand.h"
#include "shell/FileDialogs.h"
#include "shell/TextConversion.h"
#include "workspace/Pages.h"

namespace torvane {

CMyPropPageComp::CMyPropPageComp(ShellContext& context, QWidget* parent)
    : CDialogPage(IDD_PAGE_COMPARE, parent),
      context_(context),
      formABox_(builder().edit(IDC_COMPARE_FORM_A, static_cast<int>(kCompareFormLimit))),
      formBBox_(builder().edit(IDC_COMPARE_FORM_B, static_cast<int>(kCompareFormLimit))),
      openAButton_(builder().button(IDC_COMPARE_OPEN_A)),
      openBButton_(builder().button(IDC_COMPARE_OPEN_B)),
      fullComparisonBox_(builder().checkBox(IDC_COMPARE_FULL)),
      compareButton_(builder().button(IDC_COMPARE_BUTTON)) {
  builder().boxLabel(IDC_COMPARE_FORM_A_LABEL, *formABox_);
  builder().boxLabel(IDC_COMPARE_FORM_B_LABEL, *formBBox_);
  setDefaultButton(*compareButton_);
  // Each call puts its second widget right after its first, so the chain is built from front to
  // back.
  setTabOrder(formABox_, openAButton_);
  setTabOrder(openAButton_, formBBox_);
  setTabOrder(formBBox_, openBButton_);
  setTabOrder(openBButton_, fullComparisonBox_);
  setTabOrder(fullComparisonBox_, compareButton_);
  connect(openAButton_, &QPushButton::clicked, this,
          [this] { pick(QStringLiteral("Select Form A"), &CompareRequest::formA); });
  connect(openBButton_, &QPushButton::clicked, this,
          [this] { pick(QStringLiteral("Select Form B"), &CompareRequest::formB); });
  connect(compareButton_, &QPushButton::clicked, this, &CMyPropPageComp::onCompare);
  writeControls();
}

void CMyPropPageComp::readControls() {
  fields_.formA = toCore(formABox_->text());
  fields_.formB = toCore(formBBox_->text());
  fullComparison_ = fullComparisonBox_->isChecked();
}

void CMyPropPageComp::writeControls() {
  formABox_->setText(fromCore(fields_.formA));
  formBBox_->setText(fromCore(fields_.formB));
  fullComparisonBox_->setChecked(fullComparison_);
}

// The member pointer says which of the two paths to set, so both open buttons share this method.
void CMyPropPageComp::pick(const QString& title, std::string CompareRequest::*field) {
  // writeControls rewrites both boxes, so without this read a path typed in the other box would be
  // lost. A cancelled dialog returns no paths and leaves the widgets untouched.
  readControls();
  const QStringList paths = pickFiles(context_.services, this, {title, kModuleFilter, false});
  if (paths.isEmpty()) return;
  fields_.*field = toCore(paths.front());
  writeControls();
}

void CMyPropPageComp::onCompare() {
  readControls();
  CommandEnvironment environment = context_.environment();
  // The full comparison gets a request built from the two paths alone.
  if (fullComparison_)
    fullCompareCommand(environment, fullCompareRequestOf(fields_.formA, fields_.formB));
  else
    compareCommand(environment, fields_);
}

}  // namespace torvane
