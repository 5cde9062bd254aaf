/*
 * Copies two options between check boxes and a stored struct. Only read() changes the stored
 * options, so call it before relying on options().
 */
#include "shell/SaveOptionBoxes.h"

#include <QCheckBox>

#include "shell/DialogBuilder.h"

namespace torvane {

SaveOptionBoxes::SaveOptionBoxes(const DialogBuilder& build)
    : preview_(build.checkBox(IDC_PREVIEW_ONLY)), backup_(build.checkBox(IDC_BACKUP)) {}

void SaveOptionBoxes::read() {
  options_.previewOnly = preview_->isChecked();
  options_.backup = backup_->isChecked();
}

void SaveOptionBoxes::write() {
  preview_->setChecked(options_.previewOnly);
  backup_->setChecked(options_.backup);
}

}  // namespace torvane
