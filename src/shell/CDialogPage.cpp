/*
 * Holds what the pages share: sizes computed from template units by the page's own builder, and a
 * module list that stays optional until it is set.
 */
#include "shell/CDialogPage.h"

#include "workspace/ModuleList.h"

namespace torvane {

CDialogPage::CDialogPage(const QString& caption, QWidget* parent, int templateHeight)
    : QWidget(parent), caption_(caption), templateHeight_(templateHeight), builder_(*this) {}

std::vector<std::string> CDialogPage::moduleEntries() const {
  return modules_ != nullptr ? modules_->entries() : std::vector<std::string>();
}

QSize CDialogPage::sizeHint() const { return builder_.units().size(kTemplateWidth, templateHeight_); }

}  // namespace torvane
