#pragma once

#include "operation/SaveOptions.h"

class QCheckBox;

namespace torvane {

class DialogBuilder;

// The "Preview only" and "Backup" boxes of the pages whose operations change modules, at their
// rows of the page's layout.
class SaveOptionBoxes {
 public:
  explicit SaveOptionBoxes(const DialogBuilder& build);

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
