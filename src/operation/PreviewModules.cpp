/*
 * Hands a module changed in one visit on to later visits of the same file, by counting down visits
 * left. Each visit must precede its keep, since it sets the key and the count that keep consults.
 */
#include "operation/PreviewModules.h"

#include <utility>

#include "operation/ModuleFileKey.h"

namespace torvane {

void PreviewModules::expectVisits(const std::vector<std::string>& modules) {
  visitsLeft_.emplace();
  for (const auto& path : modules) ++(*visitsLeft_)[moduleFileKey(path)];
}

bool PreviewModules::visitedAgain() const {
  if (!visitsLeft_) return true;
  const auto left = visitsLeft_->find(current_);
  return left != visitsLeft_->end() && left->second > 0;
}

std::optional<KeptModule> PreviewModules::visit(const std::string& path) {
  current_ = moduleFileKey(path);
  // For a list A, B, A, the first visit to A leaves 1, so keep stores it; the second leaves 0, so
  // it is handed over for good.
  if (visitsLeft_) --(*visitsLeft_)[current_];
  const auto kept = kept_.find(current_);
  if (kept == kept_.end()) return std::nullopt;
  if (visitedAgain()) return kept->second;
  // Its last visit: the module goes with it.
  KeptModule last = std::move(kept->second);
  kept_.erase(kept);
  return last;
}

void PreviewModules::keep(KeptModule module) {
  if (visitedAgain()) kept_.insert_or_assign(current_, std::move(module));
}

}  // namespace torvane
