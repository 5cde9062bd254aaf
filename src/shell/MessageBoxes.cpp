/*
 * Turns a message request into a Qt box and the closed box back into an answer. Both directions
 * test the request's buttons in the same way, so messageAnswer needs the very request that built
 * the box.
 */
#include "shell/MessageBoxes.h"

#include <QAbstractButton>

#include "shell/TextConversion.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

bool asks(const MessageRequest& request) { return request.buttons == MessageButtons::OkCancel; }

}  // namespace

std::unique_ptr<QMessageBox> messageBox(const MessageRequest& request, QWidget* owner) {
  auto box = std::make_unique<QMessageBox>(
      boxIcon(request.icon), fromCore(request.caption), fromCore(messageBoxText(request)),
      asks(request) ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, owner);
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(asks(request) && request.defaultAnswer == MessageAnswer::Cancel ? QMessageBox::Cancel
                                                                                        : QMessageBox::Ok);
  return box;
}

MessageAnswer messageAnswer(const QMessageBox& box, const MessageRequest& request) {
  // A box with Ok alone answers Ok however it was closed.
  if (!asks(request)) return MessageAnswer::Ok;
  // Only the Ok button gives Ok; Cancel, or no clicked button at all (a null pointer), falls to
  // Cancel.
  return box.clickedButton() == box.button(QMessageBox::Ok) ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace torvane
