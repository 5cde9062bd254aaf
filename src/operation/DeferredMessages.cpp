/*
 * Stores each message and answers at once with its default; take() hands them over and empties the
 * store.
 */
#include "operation/DeferredMessages.h"

#include <utility>

namespace torvane {

MessageAnswer DeferredMessages::showMessage(const MessageRequest& request) {
  messages_.push_back(request);
  return request.defaultAnswer;
}

std::vector<MessageRequest> DeferredMessages::take() { return std::exchange(messages_, {}); }

}  // namespace torvane
