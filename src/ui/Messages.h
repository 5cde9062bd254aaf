#pragma once

#include <string>

#include "ui/UserInterface.h"

namespace torvane {

// The message shapes the commands share.

// Memory ran out where no module was at hand to name; the front ends show it as an error.
inline constexpr const char* kNotEnoughMemory = "Not enough free Memory";

// An input check: owned by the page, "Information", warning icon, OK.
MessageRequest informationMessage(std::string text);

// A file or load failure with a warning icon and OK, owned by no window.
MessageRequest errorMessage(std::string text);

// A load failure of the module walk: "Error", no icon, OK and Cancel, owned by no window.
MessageRequest errorQuestion(std::string text);

// A question whose Cancel is the default, as before a run that changes modules: "Warning", no
// icon, OK and Cancel, owned by the page.
MessageRequest confirmationMessage(std::string text);

// What introduces a message's reason, on the command line's line after the text and in a box.
inline constexpr const char* kReasonLabel = "Reason: ";

// The text of a message box: the message, and where it has a reason, a blank line and the reason.
std::string messageBoxText(const MessageRequest& request);

}  // namespace torvane
