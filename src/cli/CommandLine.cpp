/*
 * Turns the arguments of one run into a CliRequest, or into an exit status when the run ends at
 * once. parseCommandLine builds a CLI11 application from the kSubcommands table, whose add
 * functions bind each option either straight to the request or to a TypedArguments field. CLI11
 * checks single values and the needs and excludes rules while it parses, then runs the chosen
 * subcommand's callback, which checks rules between options and converts the typed texts into
 * request fields. A problem found in either place is thrown as a CLI11 parse error and ends in the
 * one catch block.
 */
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "TorvaneVersion.h"
#include "cli/ArgumentRules.h"
#include "cli/ExitStatus.h"
#include "ui/NativePath.h"
#include "ui/UpperCase.h"
#include "workspace/Pages.h"

namespace torvane {

namespace {

// Shown as the footer of the main help and at the end of the footers that find, replace, destroy,
// template and names set, so a change of wording here reaches them all.
constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  compare   0 no difference, 1 differences, 2 trouble\n"
    "  find      0 at least one hit, 1 no hit, 2 trouble\n"
    "  replace   0 something replaced, 1 nothing matched, 2 trouble\n"
    "  destroy, template   0 a form changed, 1 no form changed, 2 trouble\n"
    "  names, show   0 completed, 2 trouble\n"
    "  git-diff  0 completed (differences or not, a module not compared named), 2 a usage error\n"
    "  Trouble is a refused check, a cancelled confirmation, a module, template or log\n"
    "  that could not be opened, a form that could not be saved, or a usage error.";

// The arguments as typed, before they fill the page fields: each subcommand's own, which its
// callback turns into its fields of the request once the whole command line is read.
struct CompareArguments {
  std::string formA, formB;
  // The default format is the word that the --brief check expects, so --brief without --format
  // passes. The callback parses this field whether or not --format was given.
  std::string format = "text", ignore;
  std::vector<std::string> labels;
};
struct FindArguments {
  std::string text, kinds;
  bool all = false, plsqlCode = false, referenced = false;
};
// The object that destroy and template work on and whose names names lists.
struct ObjectArguments {
  // destroy fills only type and name, names only templatePath and type; template can fill every
  // field.
  std::string templatePath, type, name;
  bool reference = false, overwrite = false;
};
struct ReplaceArguments {
  std::string text, with, texts;
  bool allTexts = false;
};
struct TypedArguments {
  CompareArguments compare;
  FindArguments find;
  ObjectArguments object;
  ReplaceArguments replace;
};

// A CLI11 validator returns an empty string for an accepted value and the error message otherwise.
// limit is captured by value, as the validator lives on in the option after this function returns.
CLI::Validator boxLimit(std::size_t limit) {
  return CLI::Validator([limit](std::string& text) { return boxTextProblem(text, limit); }, "");
}

// The checks are made when their subcommand is built, not at start-up: a run builds one.
CLI::Validator checkedBy(std::string (*problem)(std::string_view)) {
  return CLI::Validator([problem](std::string& text) { return problem(text); }, "");
}

// Parses into options that are thrown away, for the error message alone; the compare callback
// parses the same text again into the request.
std::string ignoreListProblem(std::string_view text) {
  IgnoreOptions options;
  return parseIgnoreList(std::string(text), options);
}

// The parsed format is dropped here as well, since only success or failure counts at this point.
std::string formatProblem(std::string_view text) {
  ReportFormat format;
  return parseReportFormat(std::string(text), format)
             ? std::string()
             : "Unknown format \"" + std::string(text) + "\" (use " + reportFormatWords() + ")";
}

// Whether the command changes modules, which it does only with a log file of the changes.
enum class Changes { NoModule, Modules };

std::string logFileProblem(std::string_view path) {
  return path == kNoLogFile ? std::string("a command that changes forms needs a log file") : std::string();
}

void addOutputOptions(CLI::App& command, CliRequest& request, Changes changes) {
  // logPath is an optional, so without --log it stays unset, and runRequest leaves it to
  // logPathFor to settle the path from the start directory.
  auto* log = command.add_option("--log", request.logPath,
                                 changes == Changes::Modules
                                     ? "The report's file, as given; in a directory when it ends in the "
                                       "separator (default: Torvane.log in the current directory)"
                                     : "The report's file, as given; in a directory when it ends in the "
                                       "separator; - or the null device: no file, the report is only printed "
                                       "(default: Torvane.log in the current directory)");
  log->type_name("PATH");
  // compare and find accept kNoLogFile instead, and parseCommandLine then keeps their report in
  // memory.
  if (changes == Changes::Modules) log->check(checkedBy(logFileProblem));
  command.add_flag("--quiet", request.quiet, "Do not print the report to standard output");
}

// --dry-run and --backup, for the commands that change modules.
void addSaveOptions(CLI::App& command, SaveOptions& save) {
  command.add_flag("--dry-run", save.previewOnly, "Write the log of a real run and save nothing");
  command.add_flag("--backup", save.backup,
                   "Before a module's first save, keep its file as it was beside it as NAME.bak");
}

void addModules(CLI::App& command, CliRequest& request, const std::string& name, const std::string& help) {
  // Not marked required, so the parser lets a command line without modules through with an empty
  // list. Positionals are filled in the order they are added, so a command with others, such as
  // TEXT and WITH, has to add those first.
  command.add_option(name, request.modules, help)->type_name("");
}

std::string typesFooter() { return "Types: " + objectTypeTexts() + "\n\n" + kExitStatuses; }

// By the time a callback converts the text with typedObjectType, objectTypeProblem has accepted
// it.
CLI::Option* addTypeOption(CLI::App& command, std::string& type) {
  return command.add_option("--type", type, "One of the thirteen types, in any case")
      ->type_name("TYPE")
      ->required()
      ->check(checkedBy(objectTypeProblem));
}

// typed is a reference to a member of arguments, so the callback's capture refers to that member
// and stays valid after this function returns.
void addCompare(CLI::App* compare, CliRequest& request, TypedArguments& arguments) {
  auto& typed = arguments.compare;
  compare
      ->add_option("FORM_A", typed.formA,
                   "The first module (.fmb or .pll, or as the converter names them, NAME_fmb.xml)")
      ->type_name("")
      ->required()
      ->check(boxLimit(kCompareFormLimit));
  compare->add_option("FORM_B", typed.formB, "The second module, of the same type")
      ->type_name("")
      ->required()
      ->check(boxLimit(kCompareFormLimit));
  // Added before the options that call needs(full), which makes CLI11 refuse them, --format html
  // for instance, when --full is absent.
  auto* full = compare->add_flag("--full", request.full,
                                 "Compare every object and property the files hold, with line diffs of the "
                                 "PL/SQL; FORM_A and FORM_B may be " +
                                     std::string(kNullDeviceName) + " or two directories");
  compare
      ->add_option(
          "--format", typed.format,
          "The full report's format: " + reportFormatWords() + " (default: text); html writes one page")
      ->type_name("FORMAT")
      ->check(checkedBy(formatProblem))
      ->needs(full);
  compare->add_option("--ignore", typed.ignore, "What the full comparison leaves out: " + ignoreWords())
      ->type_name("W,W,...")
      ->check(checkedBy(ignoreListProblem))
      ->needs(full);
  // Bound straight to the request, so without the option the field keeps its initial value. -U5
  // and --context 5 both give 5; 0 is accepted and a negative number refused.
  compare
      ->add_option("-U,--context", request.fullCompare.comparison.contextLines,
                   "Lines of context around the changed lines of a PL/SQL text (default: " +
                       std::to_string(kDefaultContextLines) + ")")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber)
      ->needs(full);
  compare
      ->add_option("--label", typed.labels,
                   "The name of Form A in the report's header, given again the name of Form B "
                   "(default: their paths)")
      ->type_name("LABEL")
      ->needs(full);
  compare
      ->add_flag("--brief", request.fullCompare.brief,
                 "Name only what differs: the headings of the objects, or the modules of two directories")
      ->needs(full);
  addOutputOptions(*compare, request, Changes::NoModule);
  // Runs once the whole command line has been read and each option's own checks have passed, so
  // the order in which the options were typed does not matter here.
  compare->callback([&request, &typed] {
    request.subcommand = Subcommand::Compare;
    // The vector can collect more labels than there are sides, so the upper limit is kept here:
    // three are refused, two name both sides, and one alone names Form A.
    if (typed.labels.size() > 2)
      throw CLI::ValidationError("--label", "at most two labels, one for each side");
    // --brief --format html is refused here, as the validator of --format sees only its own value.
    if (request.fullCompare.brief && typed.format != "text")
      throw CLI::ValidationError("--brief", "lists headings in the text report only");
    // Both requests get the paths; runCommand later picks one of the two by request.full.
    request.compare = {typed.formA, typed.formB};
    request.fullCompare.formA = typed.formA;
    request.fullCompare.formB = typed.formB;
    // The results are not looked at, because a typed list and format have already passed
    // ignoreListProblem and formatProblem.
    parseIgnoreList(typed.ignore, request.fullCompare.comparison.ignore);
    parseReportFormat(typed.format, request.fullCompare.format);
    if (!typed.labels.empty()) request.fullCompare.labelA = typed.labels.front();
    if (typed.labels.size() > 1) request.fullCompare.labelB = typed.labels[1];
    // The default comparison reads two module files; only the full one takes directories.
    if (request.full) return;
    // Checked here and not by a validator on the options, because the rule depends on --full,
    // which may follow the paths on the command line. FORM_A is tested first, so it is the one
    // named when both are wrong.
    for (const auto& [name, path] : {std::pair{"FORM_A", &typed.formA}, std::pair{"FORM_B", &typed.formB}})
      if (const auto problem = modulePathProblem(*path); !problem.empty())
        throw CLI::ValidationError(name, problem);
  });
}

void addFind(CLI::App* find, CliRequest& request, TypedArguments& arguments) {
  auto& typed = arguments.find;
  find->add_option("TEXT", typed.text, "The text to search for")
      ->type_name("")
      ->required()
      ->check(boxLimit(kSearchTextLimit));
  auto* kinds = find->add_option("--kinds", typed.kinds, "Where to look: kinds (below), comma-separated")
                    ->type_name("K,K,...")
                    ->check(checkedBy(kindsProblem));
  auto* all = find->add_flag("--all", typed.all, "Look everywhere (Select All)");
  // CLI11 applies the exclusion in both directions; with the test in the callback, exactly one of
  // the two has to be given.
  kinds->excludes(all);
  find->add_flag("--plsql-code", typed.plsqlCode, "Print the PL/SQL text of program unit and trigger hits");
  find->add_flag("--referenced", typed.referenced, "Mark hits that reference another module's object");
  addOutputOptions(*find, request, Changes::NoModule);
  addModules(*find, request, "MODULE", "Forms and libraries to search");
  find->footer("Kinds: " + findKindNamesText() + "\n\n" + kExitStatuses);
  find->callback([&request, &typed, find] {
    request.subcommand = Subcommand::Find;
    // count tells whether the option was typed. Neither option can be marked required by itself,
    // as either one will do.
    if (!typed.all && find->count("--kinds") == 0) throw CLI::RequiredError("--kinds or --all");
    // The criteria as the page's boxes would hold them.
    FindPage page;
    tickKinds(typed.kinds, page);
    if (typed.all) page.click(FindBox::SelectAll, true);
    if (typed.plsqlCode) page.click(FindBox::PlsqlCode, true);
    if (typed.referenced) page.click(FindBox::IsReferenced, true);
    request.criteria = page.criteria;
    // Set after the assignment above, which replaces the whole criteria and would wipe the text. A
    // typed emp is looked for as EMP.
    request.criteria.searchText = upperCased(typed.text);
  });
}

void addDestroy(CLI::App* destroy, CliRequest& request, TypedArguments& arguments) {
  auto& typed = arguments.object;
  addTypeOption(*destroy, typed.type);
  destroy->footer(typesFooter());
  destroy->add_option("--name", typed.name, "The object's name (upper-cased)")
      ->type_name("NAME")
      ->required()
      ->check(boxLimit(kDestroyNameLimit));
  destroy->add_flag("--yes", request.assumeYes, "Proceed without asking for confirmation");
  addSaveOptions(*destroy, request.save);
  addOutputOptions(*destroy, request, Changes::Modules);
  addModules(*destroy, request, "FORM", "Forms to change");
  destroy->callback([&request, &typed] {
    request.subcommand = Subcommand::Destroy;
    // The braces fill DestroyRequest by position, type first and then name, so they depend on the
    // order of its fields.
    request.destroy = {typedObjectType(typed.type), upperCased(typed.name)};
  });
}

// The template and the type, which template and names share.
void fillTemplateRequest(const ObjectArguments& typed, TemplateRequest& request) {
  request.templatePath = typed.templatePath;
  request.type = typedObjectType(typed.type);
  // names has no --name, --reference or --overwrite, so for it the mode is Copy and overwrite is
  // false; listNames reads only the type and the template path.
  request.name = upperCased(typed.name);
  request.mode = typed.reference ? TemplateMode::Reference : TemplateMode::Copy;
  request.overwrite = typed.overwrite;
}

void addTemplate(CLI::App* copy, CliRequest& request, TypedArguments& arguments) {
  auto& typed = arguments.object;
  copy->add_option("--template", typed.templatePath, "The template form")
      ->type_name("FILE")
      ->required()
      ->check(boxLimit(kTemplatePathLimit));
  addTypeOption(*copy, typed.type);
  copy->footer(typesFooter());
  copy->add_option("--name", typed.name, "The object's name in the template (upper-cased)")
      ->type_name("NAME")
      ->required();
  copy->add_flag("--reference", typed.reference, "Reference (subclass) the object instead of copying it");
  copy->add_flag("--overwrite", typed.overwrite, "Replace an object of the same name in a form");
  addSaveOptions(*copy, request.save);
  addOutputOptions(*copy, request, Changes::Modules);
  addModules(*copy, request, "FORM", "Forms to change");
  copy->callback([&request, &typed] {
    request.subcommand = Subcommand::Template;
    fillTemplateRequest(typed, request.copyReference);
  });
}

void addReplace(CLI::App* replace, CliRequest& request, TypedArguments& arguments) {
  auto& typed = arguments.replace;
  replace->add_option("TEXT", typed.text, "The text to replace, as typed")
      ->type_name("")
      ->required()
      ->check(boxLimit(kReplaceTextLimit));
  replace->add_option("WITH", typed.with, "What replaces it, inserted as typed")
      ->type_name("")
      ->required()
      ->check(boxLimit(kReplaceTextLimit));
  auto* in = replace->add_option("--in", typed.texts, "Which texts: names (below), comma-separated")
                 ->type_name("T,T,...")
                 ->check(checkedBy(replacedTextsProblem));
  auto* allTexts = replace->add_flag("--all", typed.allTexts, "Every text below");
  in->excludes(allTexts);
  replace->add_flag("--match-case", request.replace.matchCase,
                    "Match TEXT as typed, not without regard to case");
  replace->add_flag("--word", request.replace.wholeWord, "Match only a whole PL/SQL identifier");
  replace->add_flag("--include-inherited", request.replace.includeInherited,
                    "Also change texts that subclassed objects inherit from their parents");
  replace->add_flag("--yes", request.assumeYes, "Proceed without asking for confirmation");
  // Goes into the replace request's own save options, not request.save, because runCommand hands
  // replaceCommand only request.replace and the modules.
  addSaveOptions(*replace, request.replace.save);
  addOutputOptions(*replace, request, Changes::Modules);
  addModules(*replace, request, "MODULE", "Forms and libraries to change");
  replace->footer("Texts: " + replacedTextNamesText() + "\n\n" + kExitStatuses);
  replace->callback([&request, &typed, replace] {
    request.subcommand = Subcommand::Replace;
    // --in and --all already exclude each other, so after this test exactly one of them was given.
    if (!typed.allTexts && replace->count("--in") == 0) throw CLI::RequiredError("--in or --all");
    // Kept as typed, unlike the search text of find, because --match-case needs the original
    // letters.
    request.replace.text = typed.text;
    request.replace.with = typed.with;
    // --all goes through the same selection as --in, with the full list of names in place of a
    // typed one.
    selectReplacedTexts(typed.allTexts ? replacedTextNamesText() : typed.texts, request.replace.texts);
  });
}

// Adds neither module arguments nor output options: listNames writes the names straight to the
// output stream.
void addNames(CLI::App* names, CliRequest& request, TypedArguments& arguments) {
  auto& typed = arguments.object;
  names->add_option("--template", typed.templatePath, "The template form")
      ->type_name("FILE")
      ->required()
      ->check(boxLimit(kTemplatePathLimit));
  addTypeOption(*names, typed.type);
  names->footer(typesFooter());
  names->callback([&request, &typed] {
    request.subcommand = Subcommand::Names;
    fillTemplateRequest(typed, request.copyReference);
  });
}

// The unnamed parameter is there so that the function fits SubcommandEntry::add; the arguments go
// straight to the request.
void addGitDiff(CLI::App* gitDiff, CliRequest& request, TypedArguments&) {
  gitDiff
      ->add_option("ARGUMENTS", request.gitArguments,
                   "As git passes them: PATH OLD-FILE OLD-HEX OLD-MODE NEW-FILE NEW-HEX NEW-MODE [NEW-PATH "
                   "SIMILARITY], or the PATH of an unmerged file")
      ->type_name("")
      ->required();
  gitDiff->callback([&request] {
    request.subcommand = Subcommand::GitDiff;
    // Set here because this command has no --log option and the test at the end of
    // parseCommandLine covers only compare and find.
    request.logStorage = ReportStorage::Memory;
  });
}

void addShow(CLI::App* show, CliRequest& request, TypedArguments&) {
  // A vector option would take several values; required and expected(1) together make sure that
  // runCommand's modules.front() has exactly one to read.
  show->add_option("MODULE", request.modules, "The form or library")->type_name("")->required()->expected(1);
  show->callback([&request] {
    request.subcommand = Subcommand::Show;
    request.logStorage = ReportStorage::Memory;
  });
}

struct SubcommandEntry {
  std::string_view name, description;
  // Puts the options, checks and callback on a freshly added subcommand. They keep references to
  // request and arguments, so both must outlive the parse.
  void (*add)(CLI::App* command, CliRequest& request, TypedArguments& arguments);
};

// In the order that the help lists them.
constexpr SubcommandEntry kSubcommands[] = {
    {"compare", "Compare FORM_A with FORM_B (two forms or two libraries)", addCompare},
    {"find", "Find TEXT (upper-cased) in every MODULE", addFind},
    {"destroy", "Destroy the object NAME of TYPE in every FORM and save them", addDestroy},
    {"template", "Copy or reference the object NAME of TYPE from a template form", addTemplate},
    {"replace", "Replace TEXT with WITH in the chosen texts of every MODULE and save the changed modules",
     addReplace},
    {"names", "List the names of the template's objects of TYPE", addNames},
    {"git-diff",
     "git's external diff: the full report of one changed module, labelled with its repository path",
     addGitDiff},
    {"show",
     "Print the canonical text of MODULE, for git's textconv (one line per object, then its properties)",
     addShow},
};

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                   std::ostream& err) {
  // The options and callbacks of app refer to these two, so they are declared before it and
  // destroyed after it.
  CliRequest request;
  TypedArguments typed;

  CLI::App app(
      "Torvane: compare, search and change Oracle Forms 6 module files (.fmb forms, .pll "
      "libraries). Each command writes its report to the log file and prints it.",
      "torvane-cli");
  // Options are written with dashes everywhere: on Windows a module path such as /Forms/A.fmb
  // is an argument, not a switch.
  app.allow_windows_style_options(false);
  // CLI11 reports --version, like --help, by throwing, so it too ends in the catch block, with
  // status 0.
  app.set_version_flag("--version", std::string(kVersionText) + kBuildSuffix);
  // Exactly one subcommand is needed; a command line without any is a usage error unless it asks
  // for help or the version.
  app.require_subcommand(1);
  app.footer(kExitStatuses);
  // Once a subcommand is read no other can be, so a command line that begins with one builds
  // only it; any other builds them all, for the help to list them and the errors to name them.
  const auto named = std::find_if(std::begin(kSubcommands), std::end(kSubcommands), [&](const auto& s) {
    // The empty test comes first because front() on an empty vector is undefined. "find EMP A.fmb"
    // builds find alone, while --help or no arguments at all leave named at the end and build all
    // eight.
    return !arguments.empty() && arguments.front() == s.name;
  });
  // The test compares addresses, so the loop variable has to be a reference to the table's entry;
  // a copy would never equal named.
  for (const auto& subcommand : kSubcommands)
    if (named == std::end(kSubcommands) || &subcommand == named)
      subcommand.add(app.add_subcommand(std::string(subcommand.name), std::string(subcommand.description)),
                     request, typed);

  try {
    // CLI11 takes the arguments of a vector last first, as it pops them from the back.
    std::vector<std::string> lastFirst(arguments.rbegin(), arguments.rend());
    // The callbacks run inside this call, so what they throw is caught below too, and on return
    // the request is filled.
    app.parse(lastFirst);
  } catch (const CLI::ParseError& error) {
    // exit prints help and version text to out and errors to err. CLI11 has its own codes, such as
    // 105 for a failed validation, so any status but 0 becomes Trouble.
    const int status = app.exit(error, out, err);
    return {std::nullopt, status == 0 ? ExitStatus::Success : ExitStatus::Trouble};
  }
  // git-diff and show have chosen memory in their callbacks, names takes no --log, and the
  // commands that change modules refuse kNoLogFile, which leaves these two.
  const bool changesNoModule =
      request.subcommand == Subcommand::Compare || request.subcommand == Subcommand::Find;
  if (changesNoModule && namesNoLogFile(request.logPath)) request.logStorage = ReportStorage::Memory;
  return {request, ExitStatus::Success};
}

}  // namespace torvane
