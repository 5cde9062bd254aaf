#pragma once

#include <QMessageBox>
#include <memory>

#include "ui/UserInterface.h"

namespace torvane {

// The box that shows the request: its caption, icon and buttons, and its text (with the reason)
// as plain text, since a message may name a module whose name is never read as markup.
std::unique_ptr<QMessageBox> messageBox(const MessageRequest& request, QWidget* owner);

// What the user answered in a box made by messageBox once it has closed; closing a box that
// asks without a choice counts as Cancel.
MessageAnswer messageAnswer(const QMessageBox& box, const MessageRequest& request);

}  // namespace torvane
