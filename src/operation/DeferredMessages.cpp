/*
 * Collects the messages of work done apart and later replays them through the interface it is
 * given.
 */
#include "operation/DeferredMessages.h"

#include <utility>

namespace torvane {

MessageAnswer DeferredMessages::showMessage(const MessageRequest& request) {
  messages_.push_back(request);
  return request.defaultAnswer;
}

std::vector<MessageRequest> DeferredMessages::take() { return std::exchange(messages_, {}); }

bool showDeferredMessages(UserInterface& ui, const std::vector<MessageRequest>& messages) {
  bool cancelled = false;
  // A Cancel does not end the loop: the messages after it are still shown.
  for (const auto& message : messages)
    if (ui.showMessage(message) == MessageAnswer::Cancel) cancelled = true;
  return cancelled;
}

}  // namespace torvane
