#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace torvane {

// The About box: the main icon, the version line and "OK".
class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* owner = nullptr);

  QLabel& versionLine() const { return *versionLine_; }
  QPushButton& okButton() const { return *okButton_; }

 private:
  QLabel* versionLine_;
  QPushButton* okButton_;
};

}  // namespace torvane
