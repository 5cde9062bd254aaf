/*
 * Builds message requests from a text and a kind, whose row in kMessageStyles supplies the
 * caption, icon, buttons and default answer. The named helpers only fix the kind and the owner.
 */
#include "ui/Messages.h"

#include <algorithm>
#include <utility>

namespace torvane {

const MessageStyle& messageStyle(MessageKind kind) {
  const auto style = std::find_if(kMessageStyles.begin(), kMessageStyles.end(),
                                  [kind](const MessageStyle& entry) { return entry.kind == kind; });
  // The result is dereferenced unchecked, so every MessageKind needs its row in kMessageStyles.
  return *style;
}

MessageRequest message(MessageKind kind, MessageOwner owner, std::string text) {
  const MessageStyle& style = messageStyle(kind);
  return {owner, style.caption, std::move(text), style.icon, style.buttons, style.defaultAnswer, {}};
}

MessageRequest informationMessage(std::string text) {
  return message(MessageKind::InputCheck, MessageOwner::Page, std::move(text));
}

MessageRequest errorMessage(std::string text) {
  return message(MessageKind::Failure, MessageOwner::None, std::move(text));
}

MessageRequest errorQuestion(std::string text) {
  return message(MessageKind::FailureQuestion, MessageOwner::None, std::move(text));
}

MessageRequest confirmationMessage(std::string text) {
  return message(MessageKind::Confirmation, MessageOwner::Page, std::move(text));
}

std::string messageBoxText(const MessageRequest& request) {
  if (request.reason.empty()) return request.text;
  // Text "A" with reason "B" becomes "A", a blank line, then "Reason: B".
  return request.text + "\n\n" + kReasonLabel + request.reason;
}

}  // namespace torvane
