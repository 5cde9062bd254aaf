#pragma once

#include <array>
#include <string>

#include "ui/UserInterface.h"

namespace torvane {

// The message shapes the commands share.

// Memory ran out where no module was at hand to name; the front ends show it as an error.
inline constexpr const char* kNotEnoughMemory = "Not enough free Memory";

// Every kind of message box, whatever program shows it. Each kind's caption, icon and buttons
// come from kMessageStyles, so that one rule holds for all of them: a box that only tells shows
// the warning icon, a box that asks (OK and Cancel) shows none.
enum class MessageKind {
  InputCheck,       // refused input: "Information", OK
  Failure,          // a load, file or memory failure: "Error", OK
  FailureQuestion,  // a failure whose Cancel ends the run: "Error", OK and Cancel
  Confirmation,     // before a run that changes modules: "Warning", OK and Cancel, Cancel the default
};

struct MessageStyle {
  MessageKind kind;
  const char* caption;
  MessageIcon icon;
  MessageButtons buttons;
  MessageAnswer defaultAnswer;
};

inline constexpr std::array<MessageStyle, 4> kMessageStyles = {{
    {MessageKind::InputCheck, "Information", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok},
    {MessageKind::Failure, "Error", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok},
    {MessageKind::FailureQuestion, "Error", MessageIcon::None, MessageButtons::OkCancel, MessageAnswer::Ok},
    {MessageKind::Confirmation, "Warning", MessageIcon::None, MessageButtons::OkCancel,
     MessageAnswer::Cancel},
}};

const MessageStyle& messageStyle(MessageKind kind);

// A box of the kind, with its caption, icon and buttons, owned by the owner.
MessageRequest message(MessageKind kind, MessageOwner owner, std::string text);

// An input check, owned by the page.
MessageRequest informationMessage(std::string text);

// A failure owned by no window.
MessageRequest errorMessage(std::string text);

// A load failure of the module walk, owned by no window.
MessageRequest errorQuestion(std::string text);

// A confirmation, owned by the page.
MessageRequest confirmationMessage(std::string text);

// What introduces a message's reason, on the command line's line after the text and in a box.
inline constexpr const char* kReasonLabel = "Reason: ";

// The text of a message box: the message, and where it has a reason, a blank line and the reason.
std::string messageBoxText(const MessageRequest& request);

}  // namespace torvane
