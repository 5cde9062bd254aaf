/*
 * Builds a box for each message kind and checks its looks and the answer read from it. The boxes
 * are never shown: a button is clicked directly and messageAnswer then reads the result.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "shell/MessageBoxes.h"
#include "ui/Messages.h"

namespace torvane::testing {
namespace {

// Every box of the program, the start-up failures among them, is made from its kind's style.
TEST(MessageBoxes, EveryKindShowsItsCaptionIconAndButtonsAndTellsTheAnswer) {
  static const struct {
    MessageKind kind;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    // Confirmation differs from FailureQuestion only here: its default is Cancel, so a bare Enter
    // does not confirm.
    QMessageBox::StandardButton defaultButton;
  } cases[] = {
      {MessageKind::InputCheck, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
      {MessageKind::Failure, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
      {MessageKind::FailureQuestion, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Ok},
      {MessageKind::Confirmation, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Cancel},
  };
  for (const auto& c : cases) {
    // The tags in the name must come out as typed characters, which is why the text format is
    // checked as well as the text.
    MessageRequest request = message(c.kind, MessageOwner::None, "Cannot Open File '<b>x</b>'");
    request.reason = "no such file";
    const auto box = messageBox(request, nullptr);
    const QString what = QString::fromStdString(request.caption);
    EXPECT_EQ(box->windowTitle(), what);
    EXPECT_EQ(box->text(), "Cannot Open File '<b>x</b>'\n\nReason: no such file") << what.toStdString();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), c.icon) << what.toStdString();
    EXPECT_EQ(box->standardButtons(), c.buttons) << what.toStdString();
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton) << what.toStdString();

    // Closed without a choice: a box that asks takes it as Cancel.
    const MessageAnswer closed =
        c.buttons.testFlag(QMessageBox::Cancel) ? MessageAnswer::Cancel : MessageAnswer::Ok;
    // This has to come before the click below, because afterwards the box has a clicked button and
    // no longer stands for one closed without a choice.
    EXPECT_EQ(messageAnswer(*box, request), closed) << what.toStdString();
    box->button(QMessageBox::Ok)->click();
    EXPECT_EQ(messageAnswer(*box, request), MessageAnswer::Ok) << what.toStdString();
  }
}

}  // namespace
}  // namespace torvane::testing
