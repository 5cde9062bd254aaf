#include "operation/ParallelWalk.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>

#include "operation/DeferredMessages.h"
#include "operation/UsableCores.h"
#include "ui/NativePath.h"

namespace torvane {

namespace {

// How far the workers may run ahead of the module whose turn it is, per worker: enough to keep
// them busy behind a slow module, few enough that the outcomes waiting stay small.
constexpr std::size_t kLeadPerWorker = 4;

// The file bytes that the workers may hold loaded at once, unless the largest module is larger:
// a run's memory then stays that of its largest module, whatever the number of modules or cores.
constexpr std::uintmax_t kLoadedBytesAtOnce = std::uintmax_t{32} << 20;

// The modules handed out to the workers and the outcomes waiting for their turn.
class Schedule {
 public:
  Schedule(std::vector<std::uintmax_t> sizes, std::size_t lead)
      : sizes_(std::move(sizes)),
        outcomes_(sizes_.size()),
        lead_(lead),
        budget_(std::max(kLoadedBytesAtOnce,
                         sizes_.empty() ? 0 : *std::max_element(sizes_.begin(), sizes_.end()))) {}

  // The next module to work on, or nothing when all are handed out.
  std::optional<std::size_t> claim() {
    std::unique_lock lock(mutex_);
    claimable_.wait(lock, [&] { return next_ >= outcomes_.size() || nextFits(); });
    std::optional<std::size_t> claimed = claimLocked();
    // Wakes the next worker in a chain: to claim the module after this one, or to end.
    const bool another = next_ >= outcomes_.size() || nextFits();
    lock.unlock();
    if (another) claimable_.notify_one();
    return claimed;
  }

  void deliver(std::size_t index, ModuleOutcome outcome) {
    bool walkWaits = false;
    {
      std::lock_guard lock(mutex_);
      outcomes_[index] = std::move(outcome);
      loadedBytes_ -= sizes_[index];
      walkWaits = walkWaits_;
    }
    // The walk waits for its turn's outcome or for a module it may work on itself.
    if (walkWaits) delivered_.notify_one();
    // The module is no longer loaded: the next may fit now.
    claimable_.notify_one();
  }

  // Hands out no more modules; those being worked on are still delivered.
  void cancel() {
    {
      std::lock_guard lock(mutex_);
      next_ = outcomes_.size();
    }
    claimable_.notify_all();
  }

  // What the walk does next: take the outcome of the module whose turn it is, once delivered,
  // or, while it is not, work on a module that may be handed out, so that the walk's thread
  // keeps its core busy rather than waking for each outcome.
  std::variant<ModuleOutcome, std::size_t> takeTurnOrClaim() {
    std::unique_lock lock(mutex_);
    walkWaits_ = true;
    delivered_.wait(lock,
                    [&] { return outcomes_[turn_].has_value() || (next_ < outcomes_.size() && nextFits()); });
    walkWaits_ = false;
    if (!outcomes_[turn_]) return *claimLocked();
    ModuleOutcome outcome = std::move(*outcomes_[turn_]);
    outcomes_[turn_].reset();
    ++turn_;
    lock.unlock();
    // One more module may be handed out.
    claimable_.notify_one();
    return outcome;
  }

 private:
  std::optional<std::size_t> claimLocked() {
    if (next_ >= outcomes_.size()) return std::nullopt;
    loadedBytes_ += sizes_[next_];
    return next_++;
  }

  // Within the lead, and within the budget unless nothing is loaded (a module larger than the
  // budget is worked on alone).
  bool nextFits() const {
    return next_ < turn_ + lead_ && (loadedBytes_ == 0 || loadedBytes_ + sizes_[next_] <= budget_);
  }

  std::mutex mutex_;
  std::condition_variable claimable_;
  std::condition_variable delivered_;
  std::vector<std::uintmax_t> sizes_;
  std::vector<std::optional<ModuleOutcome>> outcomes_;
  std::size_t lead_;
  std::uintmax_t budget_;
  std::uintmax_t loadedBytes_ = 0;
  std::size_t next_ = 0;
  std::size_t turn_ = 0;
  bool walkWaits_ = false;
};

// The size of each module file; 0 for one that cannot be measured, which fails on its load.
// Measured by every worker at once, since a long list costs a status for each module.
std::vector<std::uintmax_t> fileSizes(const std::vector<std::string>& modules, std::size_t workers) {
  std::vector<std::uintmax_t> sizes(modules.size());
  const std::size_t share = (modules.size() + workers - 1) / workers;
  {
    std::vector<std::jthread> measuring;
    for (std::size_t first = 0; first < modules.size(); first += share)
      measuring.emplace_back([&, first] {
        for (std::size_t i = first; i < std::min(modules.size(), first + share); ++i) {
          std::error_code error;
          const auto size = std::filesystem::file_size(nativePath(modules[i]), error);
          sizes[i] = error ? 0 : size;
        }
      });
  }  // every share measured
  return sizes;
}

// Loads one module, applies the page's operation to it and hands what it gave to the schedule.
void workOn(FormsApi& api, const std::string& path, const std::string& soughtText, PageOperation& page,
            std::size_t index, Schedule& schedule) {
  DeferredMessages messages;
  OperationRun module(api, messages, ModuleAccess::Read);
  module.openModule(path, soughtText);
  page.operate(module);
  ModuleOutcome outcome = module.finishModuleApart();
  outcome.messages = messages.take();
  schedule.deliver(index, std::move(outcome));
}

void work(FormsApi& api, const std::vector<std::string>& modules, PageOperation& page, Schedule& schedule) {
  const std::string soughtText = page.soughtText();
  while (auto index = schedule.claim()) workOn(api, modules[*index], soughtText, page, *index, schedule);
}

}  // namespace

bool walkModulesInParallel(OperationRun& run, const std::vector<std::string>& modules, PageOperation& page,
                           std::vector<std::uintmax_t> knownSizes) {
  const std::size_t workers = std::min<std::size_t>(usableCores(), modules.size());
  std::vector<std::unique_ptr<FormsApi>> apis;
  for (std::size_t i = 0; i < workers; ++i)
    if (auto api = run.api().createWorker()) apis.push_back(std::move(api));
  if (apis.size() != workers || workers < 2) return false;

  Schedule schedule(knownSizes.size() == modules.size() ? std::move(knownSizes) : fileSizes(modules, workers),
                    kLeadPerWorker * workers);
  // The walk's own thread is one of the workers, with the first Forms API.
  std::vector<std::jthread> threads;
  for (std::size_t i = 1; i < apis.size(); ++i)
    threads.emplace_back(work, std::ref(*apis[i]), std::cref(modules), std::ref(page), std::ref(schedule));
  const std::string soughtText = page.soughtText();
  for (std::size_t i = 0; i < modules.size();) {
    auto next = schedule.takeTurnOrClaim();
    if (const auto* claimed = std::get_if<std::size_t>(&next)) {
      workOn(*apis.front(), modules[*claimed], soughtText, page, *claimed, schedule);
      continue;
    }
    run.addModuleOutcome(std::get<ModuleOutcome>(std::move(next)));
    run.ui().stepProgress();
    // The modules after it may have been worked on already; what they gave is dropped unseen.
    if (run.walkCancelled()) {
      run.noteWalkCancelled(modules[i]);
      schedule.cancel();
      break;
    }
    ++i;
  }
  return true;
}

}  // namespace torvane
