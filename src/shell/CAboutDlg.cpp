/*
 * Fills the About box from its dialog template, then fixes the window at the template's size. The
 * controls are children of the dialog, which deletes them.
 */
#include "shell/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "TorvaneVersion.h"
#include "shell/AppIcon.h"
#include "shell/DialogBuilder.h"

namespace torvane {

CAboutDlg::CAboutDlg(QWidget* owner) : QDialog(owner) {
  const DialogBuilder build(*this, dialogLayout(IDD_ABOUTBOX));
  const std::string_view caption = build.layout().caption;
  setWindowTitle(QString::fromLatin1(caption.data(), static_cast<int>(caption.size())));
  auto* icon = new QLabel(this);
  icon->setPixmap(appIcon().pixmap(32, 32));
  icon->resize(32, 32);
  build.place(*icon, IDC_ABOUT_ICON);
  versionLine_ = build.label(IDC_VERSION_LINE, QString::fromLatin1(kVersionText));
  okButton_ = build.button(IDC_OK_BUTTON);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(build.units().size(build.layout().width, build.layout().height));
  // The build suffix is added to whatever the line holds when the box opens.
  versionLine_->setText(versionLine_->text() + QString::fromLatin1(kBuildSuffix));
  // The size hint has to be read after the suffix is set. The label grows to fit the longer text
  // and otherwise keeps the width the template gave it.
  versionLine_->resize(std::max(versionLine_->width(), versionLine_->sizeHint().width()),
                       versionLine_->height());
}

}  // namespace torvane
