/*
 * Checks the rules that turn command-line words into the pages' choices and a run's outcome into
 * an exit status, by calling them directly without starting the program. The problem functions
 * share one convention: an empty text means accepted, anything else is the message for the user.
 * The kinds are checked through a FindPage, so its ticking rules take part, and the module list is
 * checked together with the lines that name what it left out.
 */
#include "cli/ArgumentRules.h"

#include <gtest/gtest.h>

#include "cli/ExitStatus.h"
#include "report/ReportPath.h"

namespace torvane {
namespace {

TEST(FindKindNames, EachNameTicksExactlyItsBox) {
  for (const auto& kind : kFindKindNames) {
    // A new page for each kind, since ticks would otherwise add up from one name to the next. The
    // inner loop covers Select All, PL/SQL Code and Is Referenced as well, so a name that ticks
    // one box too many fails.
    FindPage page;
    tickKinds(kind.name, page);
    for (const auto& info : kFindBoxes)
      EXPECT_EQ(page.isTicked(info.box), info.box == kind.box) << kind.name << " / " << info.caption;
  }
}

TEST(FindKindNames, ListIgnoresBlanksAndEmptyNames) {
  FindPage page;
  // The two trailing commas make empty names, which are passed over instead of being refused as
  // unknown.
  EXPECT_EQ(kindsProblem(" blocks , items,,"), "");
  tickKinds(" blocks , items,,", page);
  EXPECT_TRUE(page.criteria.blocks);
  EXPECT_TRUE(page.criteria.items);
  EXPECT_FALSE(page.criteria.alerts);
  EXPECT_FALSE(page.selectAll);
}

TEST(FindKindNames, UnknownNameIsRefusedWithTheList) {
  // Kind names are matched with regard to case: blocks passes, and Blocks beside it is the one
  // quoted in the message.
  EXPECT_EQ(kindsProblem("blocks,Blocks"), "'Blocks' is not a kind; the kinds are " + findKindNamesText());
  EXPECT_EQ(kindsProblem("triggers"), "'triggers' is not a kind; the kinds are " + findKindNamesText());
}

TEST(BoxText, AcceptsUpToTheLimit) {
  // The limit itself is allowed: 30 characters pass and 31 are refused, with the actual length in
  // the message.
  EXPECT_EQ(boxTextProblem(std::string(30, 'A'), kDestroyNameLimit), "");
  EXPECT_EQ(boxTextProblem(std::string(31, 'A'), kDestroyNameLimit),
            "has 31 characters; the box accepts at most 30");
}

TEST(ObjectTypeArgument, AnyCaseOfTheThirteenTexts) {
  EXPECT_EQ(objectTypeProblem("list of values"), "");
  EXPECT_EQ(typedObjectType("List Of Values"), ObjectType::ListOfValues);
  // Case is free but the wording is not: a plural, an empty text and an abbreviation are all
  // refused.
  for (const char* refused : {"BLOCKS", "", "LOV"})
    EXPECT_NE(objectTypeProblem(refused).find("is not a type; the types are ALERT, BLOCK, "),
              std::string::npos)
        << refused;
}

TEST(LogPath, DefaultIsTheDocumentsRuleAndAnOptionIsUsedAsGiven) {
  EXPECT_EQ(logPathFor(std::nullopt, "start"), std::string("start") + kPathSeparator + "Torvane.log");
  // A given path is returned untouched, even one that ends in a separator or is empty; only a
  // missing option leads to the default name in the start directory.
  EXPECT_EQ(logPathFor(std::string("reports/"), "start"), "reports/");
  EXPECT_EQ(logPathFor(std::string(""), "start"), "");
}

TEST(ListedModules, SortedWithoutCaseAfterTheDuplicateRuleNamingWhatItLeftOut) {
  using Modules = std::vector<std::string>;
  // In the first row orders.FMB comes before ORDERS.fmb, so it is kept and the later spelling is
  // dropped. Sorting without case then puts B.pll first, although it was given fourth.
  const struct {
    Modules arguments;
    Modules modules;
    std::vector<DroppedModule> dropped;
    std::vector<std::string> lines;
  } cases[] = {
      {{"ORDERS_V2.fmb", "orders.FMB", "ORDERS.fmb", "B.pll", "ORDERS_V2.fmb"},
       {"B.pll", "orders.FMB", "ORDERS_V2.fmb"},
       {{"ORDERS.fmb", "orders.FMB"}, {"ORDERS_V2.fmb", "ORDERS_V2.fmb"}},
       {"Left out: ORDERS.fmb, listed already as orders.FMB",
        "Left out: ORDERS_V2.fmb, listed already as ORDERS_V2.fmb"}},
      // A path that a listed one begins with is not added; the longer one after it is.
      {{"a/FRAME.fmb.fmb", "a/frame.fmb"},
       {"a/FRAME.fmb.fmb"},
       {{"a/frame.fmb", "a/FRAME.fmb.fmb"}},
       {"Left out: a/frame.fmb, as the listed a/FRAME.fmb.fmb begins with it"}},
      {{"A.fmb", "A.fmb.bak"}, {"A.fmb", "A.fmb.bak"}, {}, {}},
  };
  for (const auto& c : cases) {
    const auto listed = listedModules(c.arguments);
    EXPECT_EQ(listed.modules, c.modules) << c.arguments.front();
    EXPECT_EQ(listed.dropped, c.dropped) << c.arguments.front();
    std::vector<std::string> lines;
    for (const auto& dropped : listed.dropped) lines.push_back(droppedModuleLine(dropped));
    EXPECT_EQ(lines, c.lines) << c.arguments.front();
  }
}

TEST(OneLine, LineBreaksAndTheirBlanksBecomeOneBlank) {
  EXPECT_EQ(oneLine("You are about to Delete BLOCK EMP from one or more forms,\n\n Do you want to proceed?"),
            "You are about to Delete BLOCK EMP from one or more forms, Do you want to proceed?");
  EXPECT_EQ(oneLine("No Forms Selected."), "No Forms Selected.");
  // The blanks on both sides of a line break go with it, and a break at the end leaves nothing
  // behind. The two blanks in the next text stay, as no line break touches them.
  EXPECT_EQ(oneLine("a  \r\n\tb\n"), "a b");
  EXPECT_EQ(oneLine("You are about to Delete  EMP"), "You are about to Delete  EMP");
}

TEST(ExitStatusOf, EachSubcommandAsScriptsExpect) {
  const auto troubled = [](Trouble trouble) {
    Troubles troubles;
    troubles.add(trouble);
    return troubles;
  };
  const Troubles none;
  // An outcome is whether the command ran, its troubles, its log entries and its changed forms.
  // Entries mean opposite things: 12 differences make a comparison exit 1, while 3 hits make a
  // search exit 0. A trouble gives 2 whatever was found, as in the Find row with 3 entries and a
  // failed load.
  const struct {
    Subcommand subcommand;
    CommandOutcome outcome;
    int expected;
  } cases[] = {
      {Subcommand::Compare, {true, none, 0}, 0},
      {Subcommand::Compare, {true, none, 12}, 1},
      {Subcommand::Compare, {false, none, 0}, 2},
      {Subcommand::Compare, {true, troubled(Trouble::Load), 0}, 2},
      {Subcommand::Compare, {true, troubled(Trouble::Memory), 0}, 2},
      {Subcommand::Find, {true, none, 3}, 0},
      {Subcommand::Find, {true, none, 0}, 1},
      {Subcommand::Find, {true, troubled(Trouble::Load), 3}, 2},
      {Subcommand::Find, {true, troubled(Trouble::Log), 3}, 2},
      {Subcommand::Find, {false, none, 0}, 2},
      {Subcommand::Destroy, {true, none, 3, 2}, 0},
      {Subcommand::Destroy, {true, none, 0, 0}, 1},
      {Subcommand::Destroy, {false, none, 0}, 2},
      {Subcommand::Destroy, {true, troubled(Trouble::Save), 1, 0}, 2},
      {Subcommand::Destroy, {true, troubled(Trouble::Load), 1, 1}, 2},
      {Subcommand::Template, {true, none, 2, 1}, 0},
      {Subcommand::Template, {true, none, 0, 0}, 1},
      {Subcommand::Template, {true, troubled(Trouble::Template), 0}, 2},
      {Subcommand::Names, {true, none, 0}, 0},
      {Subcommand::Names, {true, troubled(Trouble::Template), 0}, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(exitStatusFor(c.subcommand, c.outcome), c.expected)
        << static_cast<int>(c.subcommand) << " ran=" << c.outcome.ran
        << " trouble=" << static_cast<bool>(c.outcome.trouble) << " entries=" << c.outcome.entries
        << " changed=" << c.outcome.formsChanged;
}

}  // namespace
}  // namespace torvane
