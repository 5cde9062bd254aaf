/*
 * Has a changed module's file copied before its save and logs the copy's path, with a set of file
 * keys limiting this to once per file.
 */
#include "operation/ModuleBackups.h"

#include "forms/modulefiles/ModuleBackup.h"
#include "operation/EntryFormat.h"
#include "operation/ModuleFileKey.h"
#include "ui/ByteEscape.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

constexpr std::string_view kBackup = "BACKUP ===> %s\n\n";
constexpr const char* kBackupFailurePrefix = "Could not Write Backup ";

}  // namespace

StepEnd ModuleBackups::backUp(ContextHandle context, ModuleHandle module, const std::string& modulePath,
                              RunLog& log) {
  // The insert both tests and records the key, so a second visit to the file ends here.
  if (!options_.backup || !backedUp_.insert(moduleFileKey(modulePath)).second) return StepEnd::Done;
  const std::string backupPath = backupPathOf(modulePath);
  if (!options_.previewOnly) {
    if (const Status backedUp = api_.backUpModule(context, module, backupPath); !backedUp.ok()) {
      MessageRequest message = errorMessage(kBackupFailurePrefix + backupPath);
      message.reason = backedUp.reason();
      ui_.showMessage(message);
      return StepEnd::StoppedAndTold;
    }
  }
  // A failed copy has already returned, so a real run logs only backups it made.
  log.writeAfterHeader(formatEntry(kBackup, {withControlsEscaped(backupPath)}));
  return StepEnd::Done;
}

}  // namespace torvane
