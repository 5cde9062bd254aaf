/*
 * Feeds argument lists to parseCommandLine and checks the request, exit status and text that come
 * back. The lists start at the subcommand, with no program name, and both output streams are
 * captured in memory. Lines expected to succeed go through request(), which unwraps the parsed
 * request; help, version and rejected lines go through parse(), because there the status and the
 * printed text are the result. The tests share no state, so their order doesn't matter.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>

#include "workspace/Pages.h"

namespace torvane {
namespace {

// Holds the texts as strings because the streams that collected them end with parse().
struct Parsed {
  ParsedCommandLine result;
  std::string out, err;
};

Parsed parse(const std::vector<std::string>& arguments) {
  std::ostringstream out, err;
  auto result = parseCommandLine(arguments, out, err);
  // The braces fill Parsed by position. Both texts are strings, so swapping out and err in the
  // struct would still compile and would mix them up here.
  return {std::move(result), out.str(), err.str()};
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. On a failed parse it
// prints the error text and returns a default request, so the caller's checks still run instead of
// reading an empty optional.
CliRequest request(const std::vector<std::string>& arguments) {
  auto parsed = parse(arguments);
  EXPECT_TRUE(parsed.result.request) << parsed.err;
  return parsed.result.request.value_or(CliRequest{});
}

TEST(CommandLine, CompareTakesTheTwoPathsAsTyped) {
  // Mixed case and the trailing slash must survive, since these are paths; only search texts and
  // object names are upper-cased.
  const auto r = request({"compare", "a/Orders.Fmb", "b/ORDERS.fmb", "--log", "out/", "--quiet"});
  EXPECT_EQ(r.subcommand, Subcommand::Compare);
  EXPECT_EQ(r.compare.formA, "a/Orders.Fmb");
  EXPECT_EQ(r.compare.formB, "b/ORDERS.fmb");
  EXPECT_EQ(r.logPath, "out/");
  EXPECT_TRUE(r.quiet);
}

TEST(CommandLine, FindFillsTheFindPage) {
  // The first positional is the search text and the rest are modules, even with options in
  // between: emp_ becomes EMP_, while A.fmb and B.pll keep their case.
  const auto r = request({"find", "emp_", "--kinds", "blocks,pu-text", "--plsql-code", "A.fmb", "B.pll"});
  EXPECT_EQ(r.subcommand, Subcommand::Find);
  EXPECT_EQ(r.criteria.searchText, "EMP_");
  EXPECT_TRUE(r.criteria.blocks);
  EXPECT_TRUE(r.criteria.programUnitText);
  EXPECT_FALSE(r.criteria.items);
  EXPECT_TRUE(r.criteria.plsqlCode);
  EXPECT_FALSE(r.criteria.isReferenced);
  EXPECT_EQ(r.modules, (std::vector<std::string>{"A.fmb", "B.pll"}));
  EXPECT_FALSE(r.logPath);
}

TEST(CommandLine, FindAllIsSelectAll) {
  const auto r = request({"find", "X", "--all", "--referenced"});
  // Walks the box table, so a box added there is covered without editing this test. A box with a
  // null flag has no criteria member to read. Those governed by select-all must be set by --all,
  // IsReferenced by its own option, and the others must stay false.
  for (const auto& info : kFindBoxes) {
    if (info.flag == nullptr) continue;
    const bool ticked = info.governedBySelectAll || info.box == FindBox::IsReferenced;
    EXPECT_EQ(r.criteria.*info.flag, ticked) << info.caption;
  }
  EXPECT_TRUE(r.modules.empty());
}

// Once a subcommand is read, another's name is an argument like any other.
TEST(CommandLine, OtherSubcommandsNamesAreArgumentsOfTheOneRead) {
  // Here show fills the search text and so becomes SHOW, while compare and replace, after --all,
  // fall through to the modules unchanged.
  const auto r = request({"find", "show", "--all", "compare", "replace"});
  EXPECT_EQ(r.subcommand, Subcommand::Find);
  EXPECT_EQ(r.criteria.searchText, "SHOW");
  EXPECT_EQ(r.modules, (std::vector<std::string>{"compare", "replace"}));
  EXPECT_EQ(request({"compare", "names", "find"}).compare.formB, "find");
}

TEST(CommandLine, DestroyUpperCasesTheNameAndTheType) {
  // The type is one argument containing a space, and it matches RecordGroup although given in
  // lower case.
  const auto r = request({"destroy", "--type", "record group", "--name", "emp_rg", "--yes", "F.fmb"});
  EXPECT_EQ(r.subcommand, Subcommand::Destroy);
  EXPECT_EQ(r.destroy.type, ObjectType::RecordGroup);
  EXPECT_EQ(r.destroy.name, "EMP_RG");
  EXPECT_TRUE(r.assumeYes);
  EXPECT_EQ(r.modules, (std::vector<std::string>{"F.fmb"}));
}

TEST(CommandLine, TemplateModeAndOverwrite) {
  auto r = request({"template", "--template", "T.fmb", "--type", "Block", "--name", "emp", "F.fmb"});
  EXPECT_EQ(r.copyReference.templatePath, "T.fmb");
  EXPECT_EQ(r.copyReference.type, ObjectType::Block);
  EXPECT_EQ(r.copyReference.name, "EMP");
  EXPECT_EQ(r.copyReference.mode, TemplateMode::Copy);
  EXPECT_FALSE(r.copyReference.overwrite);
  // A fresh request replaces the first, so no setting carries over. This one also shows that
  // modules may be left out.
  r = request(
      {"template", "--template", "T.fmb", "--type", "BLOCK", "--name", "EMP", "--reference", "--overwrite"});
  EXPECT_EQ(r.copyReference.mode, TemplateMode::Reference);
  EXPECT_TRUE(r.copyReference.overwrite);
}

TEST(CommandLine, ReplaceTakesItsTextsAsTypedAndItsOptions) {
  // The space after the comma in the --in list is ignored. Unlike the text of find, both texts
  // keep their case.
  auto r = request(
      {"replace", "pkg_Old", "Pkg_New", "--in", "title, pu-text", "--word", "--dry-run", "F.fmb", "L.pll"});
  EXPECT_EQ(r.subcommand, Subcommand::Replace);
  EXPECT_EQ(r.replace.text, "pkg_Old");
  EXPECT_EQ(r.replace.with, "Pkg_New");
  EXPECT_TRUE(r.replace.texts.title);
  EXPECT_TRUE(r.replace.texts.programUnitText);
  EXPECT_FALSE(r.replace.texts.triggerText);
  EXPECT_TRUE(r.replace.wholeWord);
  EXPECT_FALSE(r.replace.matchCase);
  EXPECT_FALSE(r.replace.includeInherited);
  EXPECT_TRUE(r.replace.save.previewOnly);
  EXPECT_FALSE(r.replace.save.backup);
  EXPECT_EQ(r.modules, (std::vector<std::string>{"F.fmb", "L.pll"}));

  // An empty replacement counts as given; leaving it out altogether is the usage error "WITH is
  // required".
  r = request({"replace", "a", "", "--all", "--match-case", "--include-inherited", "--backup", "F.fmb"});
  EXPECT_EQ(r.replace.with, "");
  // This list is written by hand, so a flag added to ReplacedTexts is checked only once it is
  // named here.
  for (bool ReplacedTexts::*flag :
       {&ReplacedTexts::triggerText, &ReplacedTexts::programUnitText, &ReplacedTexts::recordGroupQuery,
        &ReplacedTexts::whereClause, &ReplacedTexts::orderByClause, &ReplacedTexts::alertMessage,
        &ReplacedTexts::title})
    EXPECT_TRUE(r.replace.texts.*flag);
  EXPECT_TRUE(r.replace.matchCase);
  EXPECT_TRUE(r.replace.includeInherited);
  EXPECT_TRUE(r.replace.save.backup);
  EXPECT_FALSE(r.replace.save.previewOnly);
}

TEST(CommandLine, DestroyAndTemplateTakeThePreviewAndBackupOptions) {
  auto r = request({"destroy", "--type", "BLOCK", "--name", "EMP", "--dry-run", "--backup", "F.fmb"});
  // These two subcommands put the options in the request's own save, whereas replace carries them
  // in replace.save.
  EXPECT_TRUE(r.save.previewOnly);
  EXPECT_TRUE(r.save.backup);
  r = request({"template", "--template", "T.fmb", "--type", "BLOCK", "--name", "EMP", "--backup", "F.fmb"});
  EXPECT_FALSE(r.save.previewOnly);
  EXPECT_TRUE(r.save.backup);
}

TEST(CommandLine, NamesTakesTheTemplateAndType) {
  const auto r = request({"names", "--template", "T.fmb", "--type", "alert"});
  EXPECT_EQ(r.subcommand, Subcommand::Names);
  EXPECT_EQ(r.copyReference.templatePath, "T.fmb");
  EXPECT_EQ(r.copyReference.type, ObjectType::Alert);
}

TEST(CommandLine, EmptyTextsReachTheCommandsOwnChecks) {
  // An empty argument still takes its position: in the compare line formA is empty and B.fmb isn't
  // moved into its place.
  EXPECT_EQ(request({"find", "", "--all", "A.fmb"}).criteria.searchText, "");
  EXPECT_EQ(request({"destroy", "--type", "BLOCK", "--name", "", "A.fmb"}).destroy.name, "");
  EXPECT_EQ(request({"compare", "", "B.fmb"}).compare.formA, "");
}

TEST(CommandLine, HelpAndVersionEndAtOnceWithSuccess) {
  auto parsed = parse({"--version"});
  // A missing request doesn't mean failure, so the exit status has to be read to tell help and
  // version from an error.
  EXPECT_FALSE(parsed.result.request);
  EXPECT_EQ(parsed.result.exitStatus, 0);
  // Compared whole, including the newline, so a change to the version text must be made here too.
  EXPECT_EQ(parsed.out, "Torvane - Version 1.3 (Forms 6.0 Build)\n");

  parsed = parse({"--help"});
  EXPECT_EQ(parsed.result.exitStatus, 0);
  for (const char* part : {"compare", "find", "destroy", "template", "names", "replace", "Exit status:"})
    EXPECT_NE(parsed.out.find(part), std::string::npos) << part;

  parsed = parse({"find", "--help"});
  EXPECT_EQ(parsed.result.exitStatus, 0);
  EXPECT_NE(parsed.out.find("Kinds: alerts, blocks, canvas, comments, editors, items, lov, pu-name"),
            std::string::npos);
}

TEST(CommandLine, UsageErrorsEndWithStatusTwoAndSayWhy) {
  // The said member is a fragment looked for in the error text, so the wording around it can
  // change. The length rows sit one past the limit: 257 characters against 256, and 31 against 30.
  // Position matters as well: --quiet is accepted after compare but rejected before it.
  const struct {
    std::vector<std::string> arguments;
    const char* said;
  } cases[] = {
      {{}, "A subcommand is required"},
      {{"merge", "A.fmb"}, "A subcommand is required"},
      {{"--quiet", "compare", "A.fmb", "B.fmb"}, "The following argument was not expected: --quiet"},
      {{"compare", "A.fmb", "B.fmb", "find"}, "The following argument was not expected: find"},
      {{"show", "A.fmb", "--version"}, "The following argument was not expected: --version"},
      {{"compare", "A.fmb"}, "FORM_B is required"},
      {{"compare", ".", "A.fmb"}, "FORM_A: '.' is a directory, not a module file"},
      {{"compare", "A.fmb", "/"}, "FORM_B: '/' is a directory, not a module file"},
      {{"find", "EMP", "A.fmb"}, "--kinds or --all is required"},
      {{"find", "EMP", "--kinds", "blocks", "--all", "A.fmb"}, "excludes"},
      {{"find", "EMP", "--kinds", "block", "A.fmb"}, "'block' is not a kind; the kinds are alerts, blocks,"},
      {{"find", std::string(257, 'E'), "--all"}, "TEXT: has 257 characters; the box accepts at most 256"},
      {{"destroy", "--type", "BLOCKS", "--name", "EMP"}, "'BLOCKS' is not a type; the types are ALERT,"},
      {{"destroy", "--type", "BLOCK", "--name", std::string(31, 'N')},
       "--name: has 31 characters; the box accepts at most 30"},
      {{"destroy", "--name", "EMP", "A.fmb"}, "--type is required"},
      {{"template", "--type", "BLOCK", "--name", "EMP"}, "--template is required"},
      {{"names", "--template", "T.fmb"}, "--type is required"},
      {{"compare", "A.fmb", "B.fmb", "--yes"}, "--yes"},
      {{"replace", "A", "B", "A.fmb"}, "--in or --all is required"},
      {{"replace", "A", "B", "--in", "titles", "A.fmb"},
       "'titles' is not a text; the texts are trigger-text, pu-text,"},
      {{"replace", "A", "--all"}, "WITH is required"},
      {{"find", "EMP", "--all", "--dry-run", "A.fmb"}, "--dry-run"},
  };
  // The checks don't stop the loop, so one run reports all failing rows, and the streamed fragment
  // tells which row failed.
  for (const auto& c : cases) {
    const auto parsed = parse(c.arguments);
    EXPECT_FALSE(parsed.result.request) << c.said;
    EXPECT_EQ(parsed.result.exitStatus, 2) << c.said;
    EXPECT_NE(parsed.err.find(c.said), std::string::npos)
        << "expected \"" << c.said << "\" in: " << parsed.err;
    // Errors must go to the error stream alone, leaving standard output empty.
    EXPECT_EQ(parsed.out, "") << c.said;
  }
}

}  // namespace
}  // namespace torvane
