#include "operation/ParallelWalk.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "operation/DeferredMessages.h"

namespace torvane {

namespace {

// How far the workers may run ahead of the module whose turn it is, per worker: enough to keep
// them busy behind a slow module, few enough that the outcomes waiting stay small.
constexpr std::size_t kLeadPerWorker = 4;

// The modules handed out to the workers and the outcomes waiting for their turn.
class Schedule {
 public:
  Schedule(std::size_t modules, std::size_t lead) : outcomes_(modules), lead_(lead) {}

  // The next module to work on, or nothing when all are handed out.
  std::optional<std::size_t> claim() {
    std::unique_lock lock(mutex_);
    claimable_.wait(lock, [&] { return next_ >= outcomes_.size() || next_ < turn_ + lead_; });
    if (next_ >= outcomes_.size()) return std::nullopt;
    return next_++;
  }

  void deliver(std::size_t index, ModuleOutcome outcome) {
    bool turnReady = false;
    {
      std::lock_guard lock(mutex_);
      outcomes_[index] = std::move(outcome);
      turnReady = index == turn_;
    }
    // Only the walk waits for an outcome, and only for the one whose turn it is.
    if (turnReady) delivered_.notify_one();
  }

  // The outcome of the module whose turn it is, once delivered; the turn passes on.
  ModuleOutcome takeTurn() {
    std::unique_lock lock(mutex_);
    delivered_.wait(lock, [&] { return outcomes_[turn_].has_value(); });
    ModuleOutcome outcome = std::move(*outcomes_[turn_]);
    outcomes_[turn_].reset();
    ++turn_;
    lock.unlock();
    // One more module may be handed out.
    claimable_.notify_one();
    return outcome;
  }

 private:
  std::mutex mutex_;
  std::condition_variable claimable_;
  std::condition_variable delivered_;
  std::vector<std::optional<ModuleOutcome>> outcomes_;
  std::size_t lead_;
  std::size_t next_ = 0;
  std::size_t turn_ = 0;
};

void work(FormsApi& api, const std::vector<std::string>& modules, PageOperation& page, Schedule& schedule) {
  while (auto index = schedule.claim()) {
    DeferredMessages messages;
    OperationRun module(api, messages, ModuleAccess::Read);
    module.openModule(modules[*index]);
    page.operate(module);
    ModuleOutcome outcome = module.finishModuleApart();
    outcome.messages = messages.take();
    schedule.deliver(*index, std::move(outcome));
  }
}

}  // namespace

bool walkModulesInParallel(OperationRun& run, const std::vector<std::string>& modules, PageOperation& page) {
  const std::size_t workers =
      std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), modules.size());
  std::vector<std::unique_ptr<FormsApi>> apis;
  for (std::size_t i = 0; i < workers; ++i)
    if (auto api = run.api().createWorker()) apis.push_back(std::move(api));
  if (apis.size() != workers || workers < 2) return false;

  Schedule schedule(modules.size(), kLeadPerWorker * workers);
  std::vector<std::jthread> threads;
  for (auto& api : apis)
    threads.emplace_back(work, std::ref(*api), std::cref(modules), std::ref(page), std::ref(schedule));
  for (std::size_t i = 0; i < modules.size(); ++i) {
    run.addModuleOutcome(schedule.takeTurn());
    run.ui().stepProgress();
  }
  return true;
}

}  // namespace torvane
