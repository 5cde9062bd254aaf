#pragma once

#include <QString>

#include "shell/CDialogPage.h"

class QLineEdit;

namespace torvane {

class CTorvaneDoc;

// The Settings page: the log file name, which sets the document's log path at once
// and again on every change of the box.
class CMyPropPageSettings : public CDialogPage {
  Q_OBJECT

 public:
  CMyPropPageSettings(CTorvaneDoc& document, QWidget* parent = nullptr);

  void readControls() override;
  void writeControls() override;

  const QString& logFileName() const { return logFileName_; }
  QLineEdit& logFileBox() const { return *logFileBox_; }

 private:
  void onLogFileChanged();

  CTorvaneDoc& document_;
  QString logFileName_;
  QLineEdit* logFileBox_;
};

}  // namespace torvane
