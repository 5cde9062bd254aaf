/*
 * Keeps the document's log file name equal to the text of one edit box, from construction on.
 */
#include "shell/CMyPropPageSettings.h"

#include <QLineEdit>

#include "shell/CTorvaneDoc.h"
#include "workspace/Document.h"
#include "workspace/Pages.h"

namespace torvane {

CMyPropPageSettings::CMyPropPageSettings(CTorvaneDoc& document, QWidget* parent)
    : CDialogPage(IDD_PAGE_SETTINGS, parent),
      document_(document),
      logFileName_(QString::fromLatin1(kDefaultLogFileName)),
      logFileBox_(builder().edit(IDC_SETTINGS_LOG_FILE, static_cast<int>(kLogFileNameLimit))) {
  builder().boxLabel(IDC_SETTINGS_LOG_FILE_LABEL, *logFileBox_);
  writeControls();
  // The signal is not connected yet when writeControls fills the box, so this call passes on the
  // first name.
  onLogFileChanged();
  // textChanged is emitted for setText too, so a later writeControls that alters the text also
  // reaches the document.
  connect(logFileBox_, &QLineEdit::textChanged, this, &CMyPropPageSettings::onLogFileChanged);
}

void CMyPropPageSettings::readControls() { logFileName_ = logFileBox_->text(); }

void CMyPropPageSettings::writeControls() { logFileBox_->setText(logFileName_); }

void CMyPropPageSettings::onLogFileChanged() {
  readControls();
  document_.setLogFileName(logFileName_);
}

}  // namespace torvane
