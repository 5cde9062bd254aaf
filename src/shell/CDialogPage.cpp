#include "shell/CDialogPage.h"

#include "workspace/ModuleList.h"

namespace torvane {

CDialogPage::CDialogPage(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption), builder_(*this) {}

std::vector<std::string> CDialogPage::moduleEntries() const {
  return modules_ != nullptr ? modules_->entries() : std::vector<std::string>();
}

QSize CDialogPage::sizeHint() const { return builder_.units().size(kTemplateWidth, kTemplateHeight); }

}  // namespace torvane
