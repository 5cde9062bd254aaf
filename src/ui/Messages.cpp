#include "ui/Messages.h"

#include <utility>

namespace torvane {

MessageRequest informationMessage(std::string text) {
  return {MessageOwner::Page,
          "Information",
          std::move(text),
          MessageIcon::Warning,
          MessageButtons::Ok,
          MessageAnswer::Ok,
          {}};
}

MessageRequest errorMessage(std::string text) {
  return {MessageOwner::None, "Error", std::move(text), MessageIcon::Warning, MessageButtons::Ok,
          MessageAnswer::Ok,  {}};
}

MessageRequest errorQuestion(std::string text) {
  return {MessageOwner::None, "Error", std::move(text), MessageIcon::None, MessageButtons::OkCancel,
          MessageAnswer::Ok,  {}};
}

MessageRequest confirmationMessage(std::string text) {
  return {MessageOwner::Page,    "Warning", std::move(text), MessageIcon::None, MessageButtons::OkCancel,
          MessageAnswer::Cancel, {}};
}

std::string messageBoxText(const MessageRequest& request) {
  if (request.reason.empty()) return request.text;
  return request.text + "\n\n" + kReasonLabel + request.reason;
}

}  // namespace torvane
