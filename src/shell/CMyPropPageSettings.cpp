#include "shell/CMyPropPageSettings.h"

#include <QLineEdit>

#include "shell/CTorvaneDoc.h"
#include "workspace/Document.h"
#include "workspace/Pages.h"

namespace torvane {

CMyPropPageSettings::CMyPropPageSettings(CTorvaneDoc& document, QWidget* parent)
    : CDialogPage(QStringLiteral("Settings"), parent),
      document_(document),
      logFileName_(QString::fromLatin1(kDefaultLogFileName)),
      logFileBox_(builder().edit(40, 18, 165, 14, static_cast<int>(kLogFileNameLimit))) {
  builder().boxLabel(QStringLiteral("Log File:"), 9, *logFileBox_, 28, Qt::AlignRight);
  writeControls();
  onLogFileChanged();
  connect(logFileBox_, &QLineEdit::textChanged, this, &CMyPropPageSettings::onLogFileChanged);
}

void CMyPropPageSettings::readControls() { logFileName_ = logFileBox_->text(); }

void CMyPropPageSettings::writeControls() { logFileBox_->setText(logFileName_); }

void CMyPropPageSettings::onLogFileChanged() {
  readControls();
  document_.setLogFileName(logFileName_);
}

}  // namespace torvane
