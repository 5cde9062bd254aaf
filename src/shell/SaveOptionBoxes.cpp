#include "shell/SaveOptionBoxes.h"

#include <QCheckBox>

#include "shell/DialogBuilder.h"

namespace torvane {

namespace {

constexpr int kPreviewWidth = 52;
constexpr int kBackupWidth = 36;
constexpr int kBoxHeight = 10;
constexpr int kGap = 8;

}  // namespace

SaveOptionBoxes::SaveOptionBoxes(const DialogBuilder& build, int x, int y)
    : SaveOptionBoxes(build, x, y, x + kPreviewWidth + kGap) {}

SaveOptionBoxes::SaveOptionBoxes(const DialogBuilder& build, int x, int y, int backupX)
    : preview_(build.checkBox(QStringLiteral("Preview only"), x, y, kPreviewWidth, kBoxHeight)),
      backup_(build.checkBox(QStringLiteral("Backup"), backupX, y, kBackupWidth, kBoxHeight)) {}

void SaveOptionBoxes::read() {
  options_.previewOnly = preview_->isChecked();
  options_.backup = backup_->isChecked();
}

void SaveOptionBoxes::write() {
  preview_->setChecked(options_.previewOnly);
  backup_->setChecked(options_.backup);
}

}  // namespace torvane
