#include "fullcompare/FullCompareCommand.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "forms/ModuleElementView.h"
#include "forms/modulefiles/ModuleLoading.h"
#include "fullcompare/ApiElementView.h"
#include "fullcompare/DirectoryModules.h"
#include "fullcompare/HtmlPage.h"
#include "fullcompare/JsonReport.h"
#include "fullcompare/ModulePair.h"
#include "fullcompare/TextReport.h"
#include "report/LogTarget.h"
#include "report/ResultsWindow.h"
#include "ui/Messages.h"
#include "ui/NativePath.h"
#include "ui/ProcessingStatus.h"
#include "ui/StepEnd.h"

namespace torvane {

namespace {

namespace fs = std::filesystem;

constexpr const char* kDirectoryWithFile = "A directory can only be compared with a directory.";

bool isDirectory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(nativePath(path), error);
}

// Returns the message to show, or an empty string when the comparison may go ahead. Directories
// are settled before the kinds, so the kind checks meet only paths that are not directories.
std::string refusal(const FullCompareRequest& request) {
  if (request.formA.empty() || request.formB.empty()) return "Must Specify Form Both Forms.";
  const bool directoryA = isDirectory(request.formA), directoryB = isDirectory(request.formB);
  if (directoryA && directoryB) return {};
  if (directoryA || directoryB) return kDirectoryWithFile;
  // An empty module has no kind of its own. For an empty Form A, pairKind settles the kind from
  // both paths; an empty Form B takes over kindA, so the equality test below cannot refuse it.
  const std::string kindA =
      isEmptyModule(request.formA) ? pairKind(request.formA, request.formB) : moduleKindOf(request.formA);
  const std::string kindB = isEmptyModule(request.formB) ? kindA : moduleKindOf(request.formB);
  if (kindA != kindB) return "You can only compare objects of the same type.";
  // The kinds are equal by now, so testing one covers both.
  if (!moduleTypeOfKind(kindA)) return "Only files of type FMB and PLL are allowed.";
  return {};
}

// The modules of two directories, paired, and the files they leave out.
struct DirectoryPlan {
  ModulePairing pairing;
  std::vector<SkippedFile> skipped;
};

DirectoryPlan planOf(const std::string& directoryA, const std::string& directoryB) {
  DirectoryFiles a = filesIn(directoryA), b = filesIn(directoryB);
  DirectoryPlan plan{pairModules(a.modules, b.modules), std::move(a.skipped)};
  plan.skipped.insert(plan.skipped.end(), b.skipped.begin(), b.skipped.end());
  return plan;
}

// The report in the format asked for.
std::string reportOf(const FullCompareRequest& request, const FullComparison& comparison) {
  switch (request.format) {
    case ReportFormat::Json:
      return jsonReport(comparison, {}, request.comparison.ignore);
    case ReportFormat::Html:
      return htmlPage(comparison);
    case ReportFormat::Text:
      break;
  }
  return request.brief ? briefReport(comparison) : textReport(comparison);
}

std::string reportOf(const FullCompareRequest& request, const DirectoryComparison& directories) {
  switch (request.format) {
    case ReportFormat::Json:
      return jsonReport(directories, request.comparison.ignore);
    case ReportFormat::Html:
      return htmlPage(directories, request.labelA.value_or(request.formA),
                      request.labelB.value_or(request.formB));
    case ReportFormat::Text:
      break;
  }
  return request.brief ? briefReport(directories) : textReport(directories);
}

// Counts objects, not properties: a block with five changed properties is one difference.
int differencesIn(const FullComparison& comparison) { return static_cast<int>(comparison.objects.size()); }

struct Written {
  std::string report;
  int differences = 0;
  Troubles trouble;
  // The same comparison as an HTML page, made only when the user saves it.
  std::function<std::string()> page;
};

// The two modules being compared at the moment, which a failure for lack of memory names.
struct ModulesAtHand {
  std::string a;
  std::string b;
};

// The page's name as the save dialog proposes it: both modules' names.
std::string pageNameFor(const FullCompareRequest& request) {
  return nativeText(nativePath(request.formA).stem()) + "-" + nativeText(nativePath(request.formB).stem()) +
         ".html";
}

Written compareDirectories(CommandEnvironment& env, ModuleElementView& inspection,
                           const FullCompareRequest& request, DirectoryPlan plan, ModulesAtHand& atHand) {
  DirectoryComparison directories;
  Written written;
  for (const auto& [pathA, pathB] : plan.pairing.pairs) {
    atHand = {pathA, pathB};
    auto compared = compareModuleFiles(env, inspection, pathA, pathB, request.comparison);
    if (auto* comparison = std::get_if<FullComparison>(&compared)) {
      written.differences += differencesIn(*comparison);
      directories.pairs.push_back(std::move(*comparison));
    } else {
      directories.errors.push_back(std::get<ModuleError>(std::move(compared)));
      written.trouble.add(Trouble::Load);
    }
  }
  // The report is of the two directories.
  atHand = {request.formA, request.formB};
  directories.onlyInA = std::move(plan.pairing.onlyInA);
  directories.onlyInB = std::move(plan.pairing.onlyInB);
  directories.skipped = std::move(plan.skipped);
  written.differences += static_cast<int>(directories.onlyInA.size() + directories.onlyInB.size());
  written.report = reportOf(request, directories);
  auto kept = std::make_shared<const DirectoryComparison>(std::move(directories));
  written.page = [kept, directoryA = request.labelA.value_or(request.formA),
                  directoryB = request.labelB.value_or(request.formB)] {
    return htmlPage(*kept, directoryA, directoryB);
  };
  return written;
}

std::optional<Written> compareModules(CommandEnvironment& env, ModuleElementView& inspection,
                                      const FullCompareRequest& request) {
  auto compared = compareModuleFiles(env, inspection, request.formA, request.formB, request.comparison);
  const std::string nameA = request.labelA.value_or(request.formA),
                    nameB = request.labelB.value_or(request.formB);
  if (const auto* error = std::get_if<ModuleError>(&compared)) {
    // The text and the page of one pair have no place for a module that did not load (the user
    // was told); the document has, for the programs that read it.
    if (request.format != ReportFormat::Json) return std::nullopt;
    FullComparison nothing{nameA, nameB, {}, {}, {}};
    Written written{jsonReport(nothing, {*error}, request.comparison.ignore), 0, {}, {}};
    written.trouble.add(Trouble::Load);
    return written;
  }
  auto& comparison = std::get<FullComparison>(compared);
  comparison.pathA = nameA;
  comparison.pathB = nameB;
  Written written{reportOf(request, comparison), differencesIn(comparison), {}, {}};
  auto kept = std::make_shared<const FullComparison>(std::move(comparison));
  written.page = [kept] { return htmlPage(*kept); };
  return written;
}

// A log file must not be one of the modules read, and a new one is no more readable than they
// are; one kept in memory touches no file.
StepEnd setLog(CommandEnvironment& env, const FullCompareRequest& request,
               const std::optional<DirectoryPlan>& plan) {
  if (env.logStorage == ReportStorage::Memory) {
    env.results.setPath(env.logPath, env.logStorage);
    return StepEnd::Done;
  }
  std::vector<std::string> read{request.formA, request.formB};
  if (plan) {
    read = plan->pairing.onlyInA;
    read.insert(read.end(), plan->pairing.onlyInB.begin(), plan->pairing.onlyInB.end());
    for (const auto& [pathA, pathB] : plan->pairing.pairs) read.insert(read.end(), {pathA, pathB});
  }
  env.results.setPath(env.logPath, env.logStorage, newLogModeFor(read));
  const auto module = moduleNamedByLog(env.logPath, read);
  if (!module) return StepEnd::Done;
  env.ui.showMessage(moduleAsLogMessage(*module));
  return StepEnd::StoppedAndTold;
}

// Compares, writes the report and shows it; what is at hand is kept up to date for a failure.
void compareAndShow(CommandEnvironment& env, ModuleElementView& inspection, const FullCompareRequest& request,
                    std::optional<DirectoryPlan> plan, ModulesAtHand& atHand, CommandOutcome& outcome) {
  std::optional<Written> written;
  {
    // The steps of each pair of modules, then one for the report.
    const int pairs = plan ? static_cast<int>(plan->pairing.pairs.size()) : 1;
    ProcessingStatus status(env.ui, pairs * kStepsPerPair + 1, StatusRepaint::AtOnce);
    written = plan ? compareDirectories(env, inspection, request, std::move(*plan), atHand)
                   : compareModules(env, inspection, request);
    env.ui.stepProgress();
    status.showReady();
  }
  if (!written) {
    outcome.trouble.add(Trouble::Load);
    return;
  }

  env.results.openForWriting();
  env.results.writeReport(written->report);
  outcome.trouble.add(written->trouble);
  if (!env.results.isOpen() || env.results.writeFailed()) outcome.trouble.add(Trouble::Log);
  env.results.offerHtmlPage(pageNameFor(request), std::move(written->page));
  // A report that could not be read back was shown as such, and is a trouble of the log as in
  // every other command.
  if (env.results.closeAndShow() == StepEnd::StoppedAndTold) outcome.trouble.add(Trouble::Log);
  outcome.entries = written->differences;
}

}  // namespace

FullCompareRequest fullCompareRequestOf(std::string formA, std::string formB) {
  FullCompareRequest request;
  request.formA = std::move(formA);
  request.formB = std::move(formB);
  return request;
}

CommandOutcome fullCompareCommand(CommandEnvironment& env, const FullCompareRequest& request) {
  CommandOutcome outcome;
  if (const std::string text = refusal(request); !text.empty()) {
    env.ui.showMessage(informationMessage(text));
    return outcome;
  }
  // The module store sees all the file holds; the Forms library only what its API reaches.
  ApiElementView apiInspection(env.api);
  ModuleElementView* inspection = &elementViewOf(env.api, apiInspection);
  const ParentSearch parentSearch(*inspection, request.parentDirectories);
  std::optional<DirectoryPlan> plan;
  if (isDirectory(request.formA)) {
    plan = planOf(request.formA, request.formB);
    // Two trees without a module are more likely a mistaken path than two equal trees.
    if (plan->pairing.pairs.empty() && plan->pairing.onlyInA.empty() && plan->pairing.onlyInB.empty()) {
      env.ui.showMessage(informationMessage(std::string(kNoModuleInEitherDirectory)));
      return outcome;
    }
  }
  if (setLog(env, request, plan) == StepEnd::StoppedAndTold) return outcome;
  outcome.ran = true;

  ModulesAtHand atHand{request.formA, request.formB};
  try {
    compareAndShow(env, *inspection, request, std::move(plan), atHand, outcome);
  } catch (const std::bad_alloc&) {
    // The modules have been released on the way out; an unfinished report is not shown.
    env.results.close();
    env.ui.showMessage(errorMessage("Not enough free Memory to compare " + atHand.a + " and " + atHand.b));
    outcome.trouble.add(Trouble::Memory);
  }
  return outcome;
}

}  // namespace torvane
