/*
 * Lays out the About box at fixed positions given in dialog units, which the builder turns into
 * pixels, while the icon keeps 32 by 32 pixels. The version label is made first and its text
 * extended afterwards.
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
  setWindowTitle(QStringLiteral("About Torvane"));
  const DialogBuilder build(*this);
  auto* icon = new QLabel(this);
  icon->setPixmap(appIcon().pixmap(32, 32));
  icon->move(build.units().x(11), build.units().y(17));
  icon->resize(32, 32);
  versionLine_ = build.label(QString::fromLatin1(kVersionText), 43, 19, 150);
  okButton_ = build.button(QStringLiteral("OK"), 179, 82, 32, 14);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(build.units().size(218, 103));
  // The build suffix is added to whatever the line holds when the box opens.
  versionLine_->setText(versionLine_->text() + QString::fromLatin1(kBuildSuffix));
  // The label was sized before the suffix came, so it is widened to fit the longer text, but never
  // narrowed.
  versionLine_->resize(std::max(versionLine_->width(), versionLine_->sizeHint().width()),
                       versionLine_->height());
}

}  // namespace torvane
