#pragma once

#include "operation/SaveOptions.h"

class QCheckBox;

namespace torvane {

class DialogBuilder;

// The "Preview only" and "Backup" boxes of the pages whose operations change modules, side by
// side from the given place, or "Backup" on a column of the page's own.
class SaveOptionBoxes {
 public:
  SaveOptionBoxes(const DialogBuilder& build, int x, int y);
  SaveOptionBoxes(const DialogBuilder& build, int x, int y, int backupX);

  void read();
  void write();

  const SaveOptions& options() const { return options_; }
  QCheckBox& previewBox() const { return *preview_; }
  QCheckBox& backupBox() const { return *backup_; }

 private:
  SaveOptions options_;
  QCheckBox* preview_;
  QCheckBox* backup_;
};

}  // namespace torvane
