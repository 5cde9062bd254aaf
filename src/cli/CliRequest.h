#pragma once

#include <optional>
#include <string>
#include <vector>

#include "compare/CompareCommand.h"
#include "destroy/DestroyCommand.h"
#include "find/FindCriteria.h"
#include "fullcompare/FullCompareCommand.h"
#include "operation/SaveOptions.h"
#include "replace/ReplaceRequest.h"
#include "report/ReportPath.h"
#include "template/TemplateCommand.h"

namespace torvane {

enum class Subcommand { Compare, Find, Destroy, Template, Names, Replace, GitDiff, Show };

// One run of torvane-cli: the page fields filled from the arguments. Only the fields
// of the chosen subcommand are used.
struct CliRequest {
  Subcommand subcommand = Subcommand::Compare;
  std::optional<std::string> logPath;              // --log, as given
  ReportStorage logStorage = ReportStorage::File;  // memory for "--log -" on compare and find
  bool quiet = false;                              // do not print the results
  bool assumeYes = false;                          // answer the confirmation of Destroy or Replace OK
  CompareRequest compare;
  bool full = false;  // compare --full
  FullCompareRequest fullCompare;
  FindCriteria criteria;
  DestroyRequest destroy;
  TemplateRequest copyReference;  // names uses its templatePath and type
  ReplaceRequest replace;
  SaveOptions save;                       // destroy and template: --dry-run and --backup
  std::vector<std::string> modules;       // show: the one module
  std::vector<std::string> gitArguments;  // git-diff: as git passes them
};

}  // namespace torvane
