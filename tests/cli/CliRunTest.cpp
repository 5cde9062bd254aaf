/*
 * Runs the built torvane-cli as a separate process and checks what a user or script would see:
 * exit status, the two output streams, the log and the module files afterwards. The fixture gives
 * each test a temporary directory with its own copies of the samples; cli runs the program there,
 * and file, exists and log look at what it left. Expected reports are either written out in the
 * test or read from golden files. Many tests make several runs in the same directory, so the order
 * of their steps matters: a later run sees the forms and the log that an earlier one wrote.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "CliProcess.h"
#include "support/JsonOutputs.h"
#include "support/RealExports.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;

// The originals are only read: SetUp copies them, and some tests compare a form with its original
// to show that a run changed nothing.
const fs::path kSamples = fs::path(TORVANE_SOURCE_DIR) / "samples";
const fs::path kGolden = fs::path(TORVANE_SOURCE_DIR) / "tests" / "cli" / "golden";

std::string golden(const std::string& name) { return readFile(kGolden / name); }

// A directory holding copies of the samples, in which torvane-cli runs and writes its log.
class CliCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& sample : fs::directory_iterator(kSamples))
      copyWritable(sample.path(), dir_.path() / sample.path().filename());
  }
  // A document that a run prints is kept for the schema test.
  CliRun cli(const std::vector<std::string>& arguments) {
    CliRun run = runCli(arguments, dir_.path());
    const auto format = std::find(arguments.begin(), arguments.end(), "--format");
    // The test for a word after --format must come before format[1] reads it. A refused run prints
    // no document, so the opening brace keeps its empty output away from the schema test.
    if (format != arguments.end() && format + 1 != arguments.end() && format[1] == "json" &&
        run.out.starts_with('{'))
      keptJson(run.out);
    return run;
  }
  std::string file(const std::string& name) const { return readFile(dir_.path() / name); }
  bool exists(const std::string& name) const { return fs::exists(dir_.path() / name); }
  // The log's default name, in the directory where the program runs. Tests that pass --log read
  // their file by its own name instead.
  std::string log() const { return file("Torvane.log"); }

  // The program runs inside this directory and the tests pass relative names, so the expected
  // messages and golden files never contain the temporary path.
  TempDir dir_;
};

TEST_F(CliCommands, CompareTwoVersionsOfAFormPrintsTheReportAndExitsOne) {
  const auto run = cli({"compare", "ORDERS.fmb", "ORDERS_V2.fmb"});
  // Status 1 means that differences were found, not that the run failed. The two Form lines go to
  // standard error, which leaves standard output identical to the log.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(log(), golden("compare-orders.log"));
  EXPECT_EQ(run.out, log());
  EXPECT_EQ(run.err, "Form A: ORDERS.fmb\nForm B: ORDERS_V2.fmb\n");
}

TEST_F(CliCommands, CompareTwoVersionsOfALibrary) {
  // Libraries go through the same command and the same checks as forms, with a golden report of
  // their own.
  const auto run = cli({"compare", "ORDERS_LIB.pll", "ORDERS_LIB_V2.pll"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(log(), golden("compare-orders-lib.log"));
  EXPECT_EQ(run.out, log());
  EXPECT_EQ(run.err, "Form A: ORDERS_LIB.pll\nForm B: ORDERS_LIB_V2.pll\n");
}

TEST_F(CliCommands, CompareOfIdenticalFormsIsEmptyAndExitsZero) {
  // The copy's mixed-case suffix also shows that Fmb is accepted as a form's suffix and that the
  // name is printed as it was typed.
  fs::copy_file(dir_.path() / "ORDERS.fmb", dir_.path() / "COPY.Fmb");
  const auto run = cli({"compare", "ORDERS.fmb", "COPY.Fmb"});
  EXPECT_EQ(run.status, 0);
  // The default comparison writes nothing at all for equal forms, not even a heading; the full
  // comparison below does write one.
  EXPECT_EQ(log(), "");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Form A: ORDERS.fmb\nForm B: COPY.Fmb\n");
}

TEST_F(CliCommands, CompareOfAFormThatDoesNotLoadExitsTwo) {
  // The missing form is tried on each side. Both orders must give the same single message, and
  // nothing may reach the report for the side that does load.
  for (const auto& [formA, formB] :
       {std::pair{"MISSING.fmb", "ORDERS.fmb"}, std::pair{"ORDERS.fmb", "MISSING.fmb"}}) {
    const auto run = cli({"compare", formA, formB});
    EXPECT_EQ(run.status, 2) << formA;
    EXPECT_EQ(run.err, "Form A: " + std::string(formA) + "\nForm B: " + formB +
                           "\nError: Could not Load Form MISSING.fmb\nReason: no such file\n");
    EXPECT_EQ(run.out, "") << formA;
    EXPECT_EQ(log(), "") << formA;
  }
}

TEST_F(CliCommands, RefusedCompareLeavesTheLogAndExitsTwo) {
  // Known content in the log shows that a refusal comes before the log is opened: opening it for
  // writing would have emptied it.
  writeFile(dir_.path() / "Torvane.log", "previous\n");
  // The first three rows use the default comparison, which names its two paths before it refuses;
  // with --full the message stands alone. The last row sets a form against the current directory,
  // as a file and a directory cannot be paired.
  const struct {
    std::vector<std::string> arguments;
    const char* err;
  } cases[] = {
      {{"compare", "ORDERS.fmb", "ORDERS_LIB.pll"},
       "Form A: ORDERS.fmb\nForm B: ORDERS_LIB.pll\nInformation: You can only compare objects of the same "
       "type.\n"},
      {{"compare", "", "ORDERS.fmb"},
       "Form A: \nForm B: ORDERS.fmb\nInformation: Must Specify Form Both Forms.\n"},
      {{"compare", "A.txt", "B.txt"},
       "Form A: A.txt\nForm B: B.txt\nInformation: Only files of type FMB and PLL are allowed.\n"},
      {{"compare", "--full", "ORDERS.fmb", "ORDERS_LIB.pll"},
       "Information: You can only compare objects of the same type.\n"},
      {{"compare", "--full", "ORDERS.fmb", "."},
       "Information: A directory can only be compared with a directory.\n"},
  };
  for (const auto& c : cases) {
    const auto run = cli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "") << c.err;
    EXPECT_EQ(log(), "previous\n") << c.err;
  }
}

TEST_F(CliCommands, FullCompareReportsEveryDifferenceAndExitsOneWhenAnyIsFound) {
  fs::copy_file(dir_.path() / "ORDERS.fmb", dir_.path() / "COPY.Fmb");
  auto run = cli({"compare", "--full", "ORDERS.fmb", "ORDERS_V2.fmb"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, readFile(fs::path(TORVANE_SOURCE_DIR) / "tests/fullcompare/golden/orders.txt"));
  EXPECT_EQ(run.out, log());
  // The full comparison puts the Form A and Form B lines into the report itself, so standard error
  // stays empty.
  EXPECT_EQ(run.err, "");

  // Equal forms still give a heading and a sentence here. A script has to go by the exit status,
  // not by whether the output is empty.
  run = cli({"compare", "--full", "ORDERS.fmb", "COPY.Fmb"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Form A: ORDERS.fmb\nForm B: COPY.Fmb\n\nNo differences.\n");

  run = cli({"compare", "--full", "--format", "json", "ORDERS.fmb", "COPY.Fmb"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\"differences\": []"), std::string::npos) << run.out;

  // The page is the whole report, in the log as on standard output.
  run = cli({"compare", "--full", "--format", "html", "ORDERS.fmb", "ORDERS_V2.fmb"});
  EXPECT_EQ(run.status, 1);
  // rfind with position 0 can match only at the very start, so this is a test for a prefix; the
  // same form is used throughout these tests.
  EXPECT_EQ(run.out.rfind("<!DOCTYPE html>\n", 0), 0u) << run.out;
  EXPECT_TRUE(run.out.ends_with("</html>\n")) << run.out;
  EXPECT_NE(run.out.find("<th>Form B</th><td>ORDERS_V2.fmb</td>"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("data-kind=\"BLOCK\" open><summary>BLOCK"), std::string::npos) << run.out;
  EXPECT_EQ(run.out, log());
  EXPECT_EQ(run.err, "");
}

TEST_F(CliCommands, FullCompareWithDevNullReportsEverythingNewOrDeleted) {
  // The null device stands for an empty side. As Form A it makes everything in the other module
  // new, as Form B it makes everything deleted, and on both sides there is nothing to differ.
  auto run = cli({"compare", "--full", "/dev/null", "ORDERS_LIB.pll"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("LIBRARY ORDERS_LIB *** NEW ***"), std::string::npos) << run.out;
  // The opposite mark must be absent altogether, which would catch objects being reported from the
  // wrong side.
  EXPECT_EQ(run.out.find("DELETED"), std::string::npos) << run.out;
  run = cli({"compare", "--full", "ORDERS.fmb", "/dev/null"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("BLOCK ORDERS *** DELETED ***"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("*** NEW ***"), std::string::npos) << run.out;
  run = cli({"compare", "--full", "/dev/null", "/dev/null"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Form A: /dev/null\nForm B: /dev/null\n\nNo differences.\n");
}

TEST_F(CliCommands, FullCompareOfDirectoriesPairsModulesByNameWithoutCase) {
  fs::create_directories(dir_.path() / "a");
  fs::create_directories(dir_.path() / "b");
  fs::copy_file(dir_.path() / "ORDERS.fmb", dir_.path() / "a/ORDERS.fmb");
  // The second directory spells the name in the other case, and the two must still be compared as
  // one module. ORDERS_LIB.pll is equal on both sides, and one module is left over in each
  // directory.
  fs::copy_file(dir_.path() / "ORDERS_V2.fmb", dir_.path() / "b/orders.FMB");
  fs::copy_file(dir_.path() / "ORDERS_LIB.pll", dir_.path() / "a/ORDERS_LIB.pll");
  fs::copy_file(dir_.path() / "ORDERS_LIB.pll", dir_.path() / "b/ORDERS_LIB.pll");
  fs::copy_file(dir_.path() / "TEMPLATE.fmb", dir_.path() / "a/TEMPLATE.fmb");
  fs::copy_file(dir_.path() / "CUSTOMERS.fmb", dir_.path() / "b/CUSTOMERS.fmb");
  const auto run = cli({"compare", "--full", "a", "b"});
  EXPECT_EQ(run.status, 1);
  const auto pair = run.out.find("Form A: a/ORDERS.fmb\nForm B: b/orders.FMB\n");
  const auto same = run.out.find("Form A: a/ORDERS_LIB.pll\nForm B: b/ORDERS_LIB.pll\n\nNo differences.\n");
  const auto onlyA = run.out.find("Only in Form A: a/TEMPLATE.fmb\n");
  const auto onlyB = run.out.find("Only in Form B: b/CUSTOMERS.fmb\n");
  EXPECT_NE(pair, std::string::npos) << run.out;
  // The text lists the compared pairs first, equal ones included, then the modules only in A, then
  // those only in B.
  EXPECT_LT(pair, same) << run.out;
  EXPECT_LT(same, onlyA) << run.out;
  EXPECT_LT(onlyA, onlyB) << run.out;

  const auto page = cli({"compare", "--full", "--format", "html", "a", "b"});
  EXPECT_EQ(page.status, 1);
  EXPECT_NE(page.out.find("<th>Directory A</th><td>a</td>"), std::string::npos) << page.out;
  EXPECT_NE(page.out.find("<h2>Only in Directory B</h2><ul>\n<li>b/CUSTOMERS.fmb</li>"), std::string::npos)
      << page.out;
}

TEST_F(CliCommands, FullCompareOfDirectoriesLosesNoModuleToANameAlikeInCaseAndNamesBackups) {
  fs::create_directories(dir_.path() / "a");
  fs::create_directories(dir_.path() / "b");
  fs::copy_file(dir_.path() / "ORDERS.fmb", dir_.path() / "a/ORDERS.fmb");
  // Two names in one directory that differ only in case need a case-sensitive file system;
  // elsewhere this copy would fail because its target exists already.
  fs::copy_file(dir_.path() / "ORDERS_V2.fmb", dir_.path() / "a/orders.fmb");
  fs::copy_file(dir_.path() / "ORDERS.fmb", dir_.path() / "a/ORDERS.fmb.bak");
  // Directory b holds the same content as a/orders.fmb. If the pairing took a/ORDERS.fmb instead,
  // the report would show differences, so No differences proves that the exact spelling is
  // preferred.
  fs::copy_file(dir_.path() / "ORDERS_V2.fmb", dir_.path() / "b/orders.fmb");
  writeFile(dir_.path() / "b/Notes.BAK", "");
  const auto run = cli({"compare", "--full", "a", "b"});
  // The one pair is equal, yet the status is 1, because a module found on one side only counts as
  // a difference.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "Form A: a/orders.fmb\nForm B: b/orders.fmb\n\nNo differences.\n\n"
            "Only in Form A: a/ORDERS.fmb\n"
            "Not compared: a/ORDERS.fmb.bak (a backup)\nNot compared: b/Notes.BAK (a backup)\n");

  const auto json = cli({"compare", "--full", "--format", "json", "a", "b"});
  EXPECT_NE(
      json.out.find(
          "\"skipped\": [\n    {\n      \"path\": \"a/ORDERS.fmb.bak\",\n      \"reason\": \"a backup\""),
      std::string::npos)
      << json.out;
  const auto page = cli({"compare", "--full", "--format", "html", "a", "b"});
  EXPECT_NE(page.out.find("<h2>Not compared</h2><ul>\n<li>a/ORDERS.fmb.bak (a backup)</li>"),
            std::string::npos)
      << page.out;
}

// The full comparison reads no parent's value, so a form whose object library is not beside it
// compares all the same; the default comparison needs the parent, as Forms does.
TEST_F(CliCommands, FullCompareOfAFormWhoseParentIsMissingSaysSoOnce) {
  TORVANE_NEED_REAL_EXPORTS();
  copyWritable(realExportsDir() / "customers_fmb.xml", dir_.path() / "customers_fmb.xml");
  std::string renamed = file("customers_fmb.xml");
  // Both texts are 22 characters long, the count given to replace. If the export no longer held
  // this block, find would return npos and replace would throw, so the test cannot go on with an
  // unchanged copy.
  renamed.replace(renamed.find("<Block Name=\"Controls\""), 22, "<Block Name=\"CONTROLX\"");
  writeFile(dir_.path() / "renamed_fmb.xml", renamed);
  auto run = cli({"compare", "--full", "customers_fmb.xml", "renamed_fmb.xml"});
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string note =
      "Note: The parent module stndrd20.olb was not found: its objects' values are compared as the "
      "subclassed "
      "objects write them.\n";
  // The note belongs to the heading, straight after the two names and before the first difference.
  EXPECT_EQ(run.out.rfind("Form A: customers_fmb.xml\nForm B: renamed_fmb.xml\n" + note + "\n", 0), 0u)
      << run.out;
  // The second search starts one character after the first hit, so it finds only a repetition.
  EXPECT_EQ(run.out.find(note, run.out.find(note) + 1), std::string::npos) << "said once";
  run = cli({"compare", "customers_fmb.xml", "renamed_fmb.xml"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Subclassed Module could not be found, Form customers_fmb.xml"), std::string::npos)
      << run.err;
}

TEST_F(CliCommands, FullCompareTakesLabelsContextAndBrief) {
  auto run = cli({"compare", "--full", "-U", "0", "--label", "a/ORDERS.fmb", "--label", "b/ORDERS.fmb",
                  "ORDERS.fmb", "ORDERS_V2.fmb"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("Form A: a/ORDERS.fmb\nForm B: b/ORDERS.fmb\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find(
                "    Trigger Text\n        @@ Form A 4,0 Form B 5,1 @@\n        +         5  check_order;\n"),
            std::string::npos)
      << run.out;
  // The document names its format and the words applied; an owner carries its kind, a
  // property its code, an attribute that no code reads says so.
  run = cli({"compare", "--full", "--format", "json", "--ignore", "comments,case", "--label", "a", "--label",
             "b", "ORDERS.fmb", "ORDERS_V2.fmb"});
  EXPECT_EQ(run.status, 1);
  for (const char* part :
       {"\"format\": {\n    \"name\": \"torvane-full-comparison\",\n    \"version\": 1\n  }",
        "\"ignore\": [\n    \"case\",\n    \"comments\"\n  ]", "\"formA\": \"a\"",
        "\"owners\": [\n        {\n          \"kind\": \"BLOCK\",\n          \"name\": \"ORDERS\"\n",
        "\"code\": "})
    EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
  run = cli({"compare", "--full", "--brief", "ORDERS.fmb", "ORDERS_V2.fmb"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.rfind("FORM ORDERS *** CHANGED ***\nALERT DELETE_ALERT *** CHANGED ***\n"
                          "ALERT SAVE_ALERT *** DELETED ***\n",
                          0),
            0u)
      << run.out;
  // The brief form has one line for each changed object. The full text indents its details by four
  // blanks, so no such run of blanks may appear.
  EXPECT_EQ(run.out.find("    "), std::string::npos) << run.out;

  // For directories the brief form has one line for each module that differs or is on one side
  // only. LIB.pll is equal on both sides and notes.txt is no module, so neither is mentioned.
  for (const char* side : {"a", "b"}) fs::create_directories(dir_.path() / side);
  fs::copy_file(dir_.path() / "ORDERS.fmb", dir_.path() / "a/ORDERS.fmb");
  fs::copy_file(dir_.path() / "ORDERS_V2.fmb", dir_.path() / "b/ORDERS.fmb");
  fs::copy_file(dir_.path() / "ORDERS_LIB.pll", dir_.path() / "a/LIB.pll");
  fs::copy_file(dir_.path() / "ORDERS_LIB.pll", dir_.path() / "b/LIB.pll");
  fs::copy_file(dir_.path() / "ORDERS_LIB.pll", dir_.path() / "b/MORE.pll");
  writeFile(dir_.path() / "a/notes.txt", "");
  run = cli({"compare", "--full", "--brief", "a", "b"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Differ: a/ORDERS.fmb\nOnly in B: b/MORE.pll\n");

  // Each row is refused for its own reason: a brief report as JSON, a third label, a negative
  // number of context lines, and --brief without --full.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"compare", "--full", "--brief", "--format", "json", "a", "b"},
           {"compare", "--full", "--label", "x", "--label", "y", "--label", "z", "a", "b"},
           {"compare", "--full", "-U", "-1", "a", "b"},
           {"compare", "--brief", "ORDERS.fmb", "ORDERS_V2.fmb"}})
    EXPECT_EQ(cli(arguments).status, 2) << arguments[2];
}

TEST_F(CliCommands, FullCompareListsAModuleThatDoesNotLoad) {
  const std::string error =
      "  \"errors\": [\n    {\n      \"path\": \"MISSING.fmb\",\n"
      "      \"reason\": \"Could not Load Form MISSING.fmb: no such file\"\n    }\n  ],\n";
  // A load failure still gives a complete JSON document, with the module under errors. Its
  // differences are empty too, so only the errors and status 2 tell it from a comparison that
  // found nothing.
  auto run = cli({"compare", "--full", "--format", "json", "MISSING.fmb", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out,
            "{\n  \"differences\": [],\n" + error +
                "  \"formA\": \"MISSING.fmb\",\n  \"formB\": \"ORDERS.fmb\",\n"
                "  \"format\": {\n    \"name\": \"torvane-full-comparison\",\n    \"version\": 1\n  },\n"
                "  \"ignore\": [],\n"
                "  \"notes\": [],\n"
                "  \"summary\": [],\n  \"warnings\": []\n}\n");
  EXPECT_EQ(run.err, "Error: Could not Load Form MISSING.fmb\nReason: no such file\n");
  // The text of one pair has no place for it: the user was told.
  run = cli({"compare", "--full", "MISSING.fmb", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");

  fs::create_directories(dir_.path() / "a");
  fs::create_directories(dir_.path() / "b");
  // Only the copy in a is broken. The readable b/BAD.fmb must not be reported as found only in b,
  // since its partner exists and merely failed to load.
  writeFile(dir_.path() / "a/BAD.fmb", "not a module");
  fs::copy_file(dir_.path() / "ORDERS.fmb", dir_.path() / "b/BAD.fmb");
  run = cli({"compare", "--full", "a", "b"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(
      run.out,
      "\nNot compared: a/BAD.fmb (Could not Load Form a/BAD.fmb: not well-formed XML: text before the root "
      "element)\n");
  run = cli({"compare", "--full", "--format", "json", "a", "b"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find("  \"errors\": [\n    {\n      \"path\": \"a/BAD.fmb\",\n"), std::string::npos)
      << run.out;
}

// A CI gate on trees whose modules it does not see must not pass.
TEST_F(CliCommands, FullCompareOfDirectoriesWithoutModulesIsRefused) {
  fs::create_directories(dir_.path() / "a/forms");
  fs::create_directories(dir_.path() / "b");
  // An object library does not count as a module, so directory a has a folder and a file in it and
  // is still refused. No format prints a document, not even an empty one.
  writeFile(dir_.path() / "a/forms/stndrd20_olb.xml", "an object library");
  for (const char* format : {"text", "json", "html"}) {
    const auto run = cli({"compare", "--full", "--format", format, "a", "b"});
    EXPECT_EQ(run.status, 2) << format;
    EXPECT_EQ(run.out, "") << format;
    EXPECT_NE(run.err.find("No module in either directory."), std::string::npos) << run.err;
  }
}

TEST_F(CliCommands, FindOverEverySampleInTheModuleListsOrder) {
  // The modules are given out of order and ORDERS.fmb twice. The golden log follows the sorted
  // list, and the second mention is named on standard error without raising the status.
  const auto run = cli({"find", "customer", "--all", "ORDERS_V2.fmb", "ORDERS.fmb", "ORDERS_LIB.pll",
                        "CUSTOMERS.fmb", "TEMPLATE.fmb", "ORDERS_LIB_V2.pll", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(log(), golden("find-customer.log"));
  EXPECT_EQ(run.out, log());
  EXPECT_EQ(run.err, "Left out: ORDERS.fmb, listed already as ORDERS.fmb\n");
}

TEST_F(CliCommands, ARealExportOpensUnderTheConvertersName) {
  TORVANE_NEED_REAL_EXPORTS();
  fs::copy_file(realExportsDir() / "DYNAMIC_BUILD_fmb.xml", dir_.path() / "DYNAMIC_BUILD_fmb.xml");
  // A name ending in _fmb.xml is opened as a form, and the log shows it in full.
  const auto run = cli({"find", "LV_TABLES", "--kinds", "lov", "DYNAMIC_BUILD_fmb.xml"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "SEARCH CRITERIA SPECIFIED ===> LV_TABLES\n\n\nFORM ===> DYNAMIC_BUILD_fmb.xml\n\nLOV NAME ===> "
            "LV_TABLES\n\n");
  EXPECT_EQ(run.err, "");
  // The default comparison accepts the converter's name as well.
  EXPECT_EQ(cli({"compare", "DYNAMIC_BUILD_fmb.xml", "DYNAMIC_BUILD_fmb.xml"}).status, 0);
}

// A repository as a Forms team keeps it: the converter's files in folders, beside the object
// library that a form subclasses from.
TEST_F(CliCommands, FullCompareOfTwoTreesWalksTheirFolders) {
  TORVANE_NEED_REAL_EXPORTS();
  for (const char* side : {"a", "b"}) {
    fs::create_directories(dir_.path() / side / "forms");
    copyWritable(realExportsDir() / "customers_fmb.xml", dir_.path() / side / "forms/customers_fmb.xml");
    // The file is empty, so it is the name alone that makes the report call it an object library.
    writeFile(dir_.path() / side / "forms/stndrd20_olb.xml", "");
  }
  std::string changed = readFile(dir_.path() / "b/forms/customers_fmb.xml");
  // Only the copy in b is renamed, and both texts have the 22 characters that are replaced. The
  // block under its new name is then reported as new in Form B.
  changed.replace(changed.find("<Block Name=\"Controls\""), 22, "<Block Name=\"CONTROLX\"");
  writeFile(dir_.path() / "b/forms/customers_fmb.xml", changed);
  fs::create_directories(dir_.path() / "b/libs");
  writeFile(dir_.path() / "b/libs/notes.txt", "");
  const auto run = cli({"compare", "--full", "a", "b"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out.rfind("Form A: a/forms/customers_fmb.xml\nForm B: b/forms/customers_fmb.xml\n", 0), 0u)
      << run.out;
  EXPECT_NE(run.out.find("BLOCK CONTROLX *** NEW ***"), std::string::npos) << run.out;
  // What was passed over is listed at the end with a reason, folder by folder. The text report
  // names notes.txt, which the brief report leaves out.
  EXPECT_TRUE(
      run.out.ends_with("Not compared: a/forms/stndrd20_olb.xml (an object library)\n"
                        "Not compared: b/forms/stndrd20_olb.xml (an object library)\n"
                        "Not compared: b/libs/notes.txt (not a form or a library)\n"))
      << run.out;
}

// The Summit CUSTOMERS form names its blocks Controls, NavigationControls, Navigator and Customers.
TEST_F(CliCommands, TheNamesOfARealExportMatchWithoutRegardToCase) {
  TORVANE_NEED_REAL_EXPORTS();
  copyWritable(realExportsDir() / "customers_fmb.xml", dir_.path() / "customers.fmb");
  // An empty file with the parent's name is enough for the default comparison below; without it
  // the run would end with status 2, as in the test of the missing parent.
  writeFile(dir_.path() / "stndrd20.olb", "");
  std::string renamed = file("customers.fmb");
  renamed.replace(renamed.find("<Block Name=\"Controls\""), 22, "<Block Name=\"CONTROLS\"");
  writeFile(dir_.path() / "renamed.fmb", renamed);

  auto run = cli({"find", "navig", "--kinds", "blocks", "--quiet", "customers.fmb"});
  // The search text is shown in capitals while each hit keeps the form's own spelling. Two of the
  // four blocks contain the text.
  EXPECT_EQ(log(),
            "SEARCH CRITERIA SPECIFIED ===> NAVIG\n\n\nFORM ===> customers.fmb\n\n"
            "BLOCK NAME ===> NavigationControls\n\nBLOCK NAME ===> Navigator\n\n");
  // The names command prints capitals in sorted order, whatever the spelling in the form.
  run = cli({"names", "--template", "customers.fmb", "--type", "block"});
  EXPECT_EQ(run.out, "CONTROLS\nCUSTOMERS\nNAVIGATIONCONTROLS\nNAVIGATOR\n");
  run = cli({"compare", "customers.fmb", "renamed.fmb"});
  EXPECT_EQ(run.status, 0) << "a block renamed only in case is the same block: " << run.out;
  // This run changes customers.fmb, so it has to come after the comparison. The name is typed in
  // small letters and the log shows the spelling of the block that was removed.
  run = cli({"destroy", "--type", "block", "--name", "controls", "--yes", "--quiet", "customers.fmb"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(log(), "\nFORM ===> customers.fmb\n\nDESTROY BLOCK ===> Controls\n\n");
}

TEST_F(CliCommands, FindWithTheDisplayOptionsMarksReferencesAndPrintsTheCode) {
  // The two kinds decide where to search; --plsql-code and --referenced only change what the log
  // shows for a hit.
  const auto run = cli({"find", "error", "--kinds", "pu-name,trigger-name", "--plsql-code", "--referenced",
                        "CUSTOMERS.fmb", "TEMPLATE.fmb"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(log(), golden("find-error-referenced.log"));
  EXPECT_EQ(run.err, "");
}

TEST_F(CliCommands, FindWithoutAHitExitsOne) {
  const auto run = cli({"find", "NOTHING_LIKE_THIS", "--all", "--quiet", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 1);
  // The line with the search text is written even when nothing matches, so the log of a fruitless
  // search is not empty. --quiet silences standard output only.
  EXPECT_EQ(log(), "SEARCH CRITERIA SPECIFIED ===> NOTHING_LIKE_THIS\n\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliCommands, FindListsModulesThatDidNotLoadAndExitsTwo) {
  writeFile(dir_.path() / "BROKEN.fmb", "<Module");
  // A directory that carries a form's suffix gets past the check of names and fails only at
  // loading, with a reason of its own.
  fs::create_directory(dir_.path() / "SUB.fmb");
  const auto run = cli(
      {"find", "DELETE_ALERT", "--kinds", "alerts", "MISSING.pll", "BROKEN.fmb", "SUB.fmb", "ORDERS.fmb"});
  // One module loads and has a hit, but the failed loads decide the status. The errors follow the
  // sorted list, not the order typed: MISSING.pll was given first and is reported second.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "Error: Could not Load Form BROKEN.fmb\n"
            "Reason: not well-formed XML: Error parsing start element tag at line 1, column 7\n"
            "Error: Could not Load PL/SQL Library MISSING.pll\nReason: no such file\n"
            "Error: Could not Load Form SUB.fmb\nReason: it is a directory\n");
  EXPECT_EQ(log(),
            "SEARCH CRITERIA SPECIFIED ===> DELETE_ALERT\n\n\nFORM ===> ORDERS.fmb\n\nALERT NAME ===> "
            "DELETE_ALERT\n\n");
  EXPECT_EQ(run.out, log());
}

TEST_F(CliCommands, RefusedFindOpensNoLog) {
  // Each row lacks one thing the search needs: modules, a text, or a kind to search in. Comments
  // together with --plsql-code does not count as a kind chosen.
  const struct {
    std::vector<std::string> arguments;
    const char* err;
  } cases[] = {
      {{"find", "EMP", "--all"}, "Information: No Forms Selected.\n"},
      {{"find", "", "--all", "ORDERS.fmb"}, "Information: No Search Text.\n"},
      {{"find", "EMP", "--kinds", "comments", "--plsql-code", "ORDERS.fmb"},
       "Information: Search Options Not Selected.\n"},
  };
  for (const auto& c : cases) {
    const auto run = cli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_FALSE(exists("Torvane.log")) << c.err;
  }
}

TEST_F(CliCommands, LogOptionNamesTheFileOrADirectory) {
  fs::create_directory(dir_.path() / "reports");
  auto run = cli({"find", "DELETE_ALERT", "--kinds", "alerts", "--log", "reports/", "--quiet", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 0);
  // The trailing slash names a directory, and the file in it is spelled Torvane.Log, with a
  // capital L, unlike the default Torvane.log.
  EXPECT_TRUE(exists("reports/Torvane.Log"));
  EXPECT_FALSE(exists("Torvane.log"));

  // Here the option follows the modules and names a file. Standard output carries the same report
  // as when the default log is used.
  run = cli({"compare", "ORDERS.fmb", "ORDERS_V2.fmb", "--log", "reports/orders.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(file("reports/orders.txt"), golden("compare-orders.log"));
  EXPECT_EQ(run.out, golden("compare-orders.log"));
}

TEST_F(CliCommands, ALogThatCannotBeOpenedIsTrouble) {
  // The search and the comparison word this failure differently, so each message is checked. Both
  // exit 2, because a log that was asked for and not written is trouble even if the forms are
  // readable.
  const auto find = cli({"find", "X", "--all", "--log", "no/such/dir/x.log", "ORDERS.fmb"});
  EXPECT_EQ(find.status, 2);
  EXPECT_EQ(find.err.rfind("Error: Unable to Open File 'no/such/dir/x.log'\n", 0), 0u) << find.err;

  const auto compare = cli({"compare", "ORDERS.fmb", "ORDERS_V2.fmb", "--log", "no/such/dir/x.log"});
  EXPECT_EQ(compare.status, 2);
  // The one message: nothing is loaded or shown after it.
  EXPECT_EQ(compare.err,
            "Form A: ORDERS.fmb\nForm B: ORDERS_V2.fmb\nError: Cannot Open Log File 'no/such/dir/x.log' "
            "For Write\n");
  EXPECT_EQ(compare.out, "");
}

TEST_F(CliCommands, NoLogFileForFindAndCompareWithDashOrTheNullDevice) {
  // Both spellings mean that no log is kept. The report must still reach standard output
  // unchanged, with the usual statuses and messages.
  for (const char* log : {"-", "/dev/null"}) {
    const auto find =
        cli({"find", "customer", "--all", "--log", log, "ORDERS_V2.fmb", "ORDERS.fmb", "ORDERS_LIB.pll",
             "CUSTOMERS.fmb", "TEMPLATE.fmb", "ORDERS_LIB_V2.pll", "ORDERS.fmb"});
    EXPECT_EQ(find.status, 0) << log;
    EXPECT_EQ(find.out, golden("find-customer.log")) << log;
    EXPECT_EQ(find.err, "Left out: ORDERS.fmb, listed already as ORDERS.fmb\n") << log;

    const auto compare = cli({"compare", "ORDERS.fmb", "ORDERS_V2.fmb", "--log", log});
    EXPECT_EQ(compare.status, 1) << log;
    EXPECT_EQ(compare.out, golden("compare-orders.log")) << log;
    EXPECT_EQ(compare.err, "Form A: ORDERS.fmb\nForm B: ORDERS_V2.fmb\n") << log;

    const auto full = cli({"compare", "--full", "ORDERS.fmb", "ORDERS_V2.fmb", "--log", log});
    EXPECT_EQ(full.status, 1) << log;
    EXPECT_EQ(full.out.rfind("Form A: ORDERS.fmb\nForm B: ORDERS_V2.fmb\n", 0), 0u) << log;
    EXPECT_EQ(full.err, "") << log;
  }
  EXPECT_FALSE(exists("Torvane.log"));
  // The dash must be understood as a word of the option, not taken as the name of a file to
  // create.
  EXPECT_FALSE(exists("-"));
}

TEST_F(CliCommands, AFormThatAnotherRunHoldsIsReportedAndTheRunGoesOn) {
  // Another run, as the commands take it: an advisory lock on the form's file.
  const int held = ::open((dir_.path() / "ORDERS.fmb").c_str(), O_RDONLY);
  // A flock belongs to the open file description, so the program's own opening of the form
  // conflicts with this one. If the lock were not obtained the run would simply change ORDERS.fmb,
  // hence the ASSERT that stops the test. The descriptor is closed only after the run, as closing
  // it gives up the lock.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const auto before = file("ORDERS.fmb");
  const auto run =
      cli({"destroy", "--type", "alert", "--name", "delete_alert", "--yes", "ORDERS.fmb", "ORDERS_V2.fmb"});
  ::close(held);
  // The held form decides the status although the other form was processed; its entry in the log
  // shows that the run went on.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("\nError: Form In Use By Another Run: ORDERS.fmb\n"), std::string::npos) << run.err;
  EXPECT_EQ(file("ORDERS.fmb"), before);
  EXPECT_NE(log().find("FORM ===> ORDERS_V2.fmb"), std::string::npos) << log();
}

TEST_F(CliCommands, AHardLinkedFormIsNotSavedAndTheReasonIsGiven) {
  // The second name need not be listed: the link alone raises the file's link count, and that is
  // what stops the save.
  fs::create_hard_link(dir_.path() / "ORDERS.fmb", dir_.path() / "ORDERS_LINK.fmb");
  const auto before = file("ORDERS.fmb");
  const auto run = cli({"destroy", "--type", "alert", "--name", "delete_alert", "--yes", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(
      run.err.find("\nError: Could not Save Form ORDERS.fmb\nReason: the file has more than one hard link\n"),
      std::string::npos)
      << run.err;
  EXPECT_EQ(file("ORDERS.fmb"), before);
  // The log records the failed save too, so it does not leave the impression that the alert was
  // removed.
  EXPECT_NE(log().find("FORM NOT SAVED ===> ORDERS.fmb\n"), std::string::npos) << log();
}

TEST_F(CliCommands, CommandsThatChangeFormsNeedALogFile) {
  const auto before = file("ORDERS.fmb");
  // Searches and comparisons accept these two values, but a run that changes forms must leave a
  // record. The dash is refused with an explanation, and the null device is refused as a file that
  // cannot be opened.
  auto run =
      cli({"destroy", "--type", "alert", "--name", "delete_alert", "--yes", "--log", "-", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("a command that changes forms needs a log file"), std::string::npos) << run.err;
  run = cli({"template", "--template", "TEMPLATE.fmb", "--type", "alert", "--name", "x", "--log", "-",
             "ORDERS.fmb"});
  EXPECT_EQ(run.status, 2);
  run = cli(
      {"destroy", "--type", "alert", "--name", "delete_alert", "--yes", "--log", "/dev/null", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Error: Unable to Open File '/dev/null'\n"), std::string::npos) << run.err;
  // The form is compared after all three runs, since one that had gone through would have removed
  // the alert.
  EXPECT_EQ(file("ORDERS.fmb"), before);
}

TEST_F(CliCommands, ALogThatNamesAModuleIsRefusedAndExitsTwo) {
  const auto orders = file("ORDERS.fmb");
  const auto template_ = file("TEMPLATE.fmb");
  // The default comparison names its two paths on standard error first.
  const std::string paths = "Form A: ORDERS.fmb\nForm B: ORDERS_V2.fmb\n";
  // The field before has a default, so that only the row of the default comparison states it. The
  // row with ./ORDERS.fmb shows that another spelling of a module's path is recognised, and the
  // last row that the template counts as a module too.
  const struct {
    std::vector<std::string> arguments;
    const char* module;
    std::string before = {};
  } cases[] = {
      {{"find", "ORDER", "--all", "--log", "ORDERS.fmb", "ORDERS.fmb"}, "ORDERS.fmb"},
      {{"compare", "--log", "ORDERS.fmb", "ORDERS.fmb", "ORDERS_V2.fmb"}, "ORDERS.fmb", paths},
      {{"compare", "--full", "--log", "ORDERS_V2.fmb", "ORDERS.fmb", "ORDERS_V2.fmb"}, "ORDERS_V2.fmb"},
      {{"destroy", "--type", "alert", "--name", "delete_alert", "--yes", "--log", "./ORDERS.fmb",
        "ORDERS.fmb"},
       "ORDERS.fmb"},
      {{"template", "--log", "TEMPLATE.fmb", "--template", "TEMPLATE.fmb", "--type", "alert", "--name", "x",
        "ORDERS.fmb"},
       "TEMPLATE.fmb"},
  };
  for (const auto& c : cases) {
    const auto run = cli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments[0];
    EXPECT_EQ(run.err, c.before + "Error: Cannot Use Module '" + c.module + "' As Log File\n");
    EXPECT_EQ(run.out, "") << c.arguments[0];
  }
  // Opening a module as the log would overwrite it, so the refusal must come earlier; unchanged
  // bytes prove that it did.
  EXPECT_EQ(file("ORDERS.fmb"), orders);
  EXPECT_EQ(file("TEMPLATE.fmb"), template_);
}

TEST_F(CliCommands, DestroyAndReplaceWithoutATerminalNeedYesAndTheirPreviewsDoNotAsk) {
  const struct {
    std::vector<std::string> arguments;
    std::string question;
  } cases[] = {
      {{"destroy", "--type", "alert", "--name", "delete_alert", "ORDERS.fmb"},
       "Warning: You are about to Delete ALERT DELETE_ALERT from one or more forms, Do you want to "
       "proceed? "},
      {{"replace", "customers", "clients", "--all", "ORDERS.fmb"},
       "Warning: You are about to Replace 'customers' With 'clients' in one or more modules, Do you want to "
       "proceed? "},
  };
  const auto before = file("ORDERS.fmb");
  for (const auto& c : cases) {
    // Written anew for each case, because the preview at the end of the loop replaces the log.
    writeFile(dir_.path() / "Torvane.log", "previous\n");
    const auto run = cli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments[0];
    // Standard input is the null device here, so the question is printed and answered with n at
    // once instead of waiting. The run then counts as refused: status 2, with the form and the log
    // untouched.
    EXPECT_EQ(run.err, c.question + "[y/N] n (standard input is not a terminal: use --yes to proceed)\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(file("ORDERS.fmb"), before);
    EXPECT_EQ(log(), "previous\n");

    std::vector<std::string> preview = c.arguments;
    // The option goes in straight after the subcommand, ahead of the command's own arguments. A
    // preview saves nothing, so it has nothing to ask and needs no --yes.
    preview.insert(preview.begin() + 1, "--dry-run");
    const auto previewed = cli(preview);
    EXPECT_EQ(previewed.status, 0) << c.arguments[0] << "\n" << previewed.err;
    EXPECT_EQ(previewed.err, "") << c.arguments[0];
    EXPECT_EQ(log().rfind("PREVIEW ONLY: NOTHING WAS SAVED\n\n\nFORM ===> ORDERS.fmb\n\n", 0), 0u) << log();
    EXPECT_EQ(file("ORDERS.fmb"), before);
  }
}

TEST_F(CliCommands, DestroyWithYesChangesAndSavesOnlyTheFormsThatHoldTheObject) {
  const auto template_ = file("TEMPLATE.fmb");
  // The name is typed in small letters and shown in capitals. Of the three modules only ORDERS.fmb
  // gets a heading in the log; the others have nothing to report.
  const auto run = cli({"destroy", "--type", "trigger", "--name", "post-query", "--yes", "TEMPLATE.fmb",
                        "ORDERS_LIB.pll", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(log(), "\nFORM ===> ORDERS.fmb\n\nDESTROY TRIGGER ===> POST-QUERY\n");
  EXPECT_EQ(run.out, log());
  // With --yes the question is still printed, with the answer y beside it, so the output shows
  // what was agreed to.
  EXPECT_EQ(
      run.err,
      "Warning: You are about to Delete TRIGGER POST-QUERY from one or more forms, Do you want to proceed? "
      "[y/N] y\n");
  EXPECT_EQ(file("TEMPLATE.fmb"), template_);
  // Only the form-level trigger goes; the block's trigger of that name stays.
  const auto orders = file("ORDERS.fmb");
  // The two triggers share a name and are told apart by their text: the one whose text is NULL;
  // must be gone, while the name must still occur.
  EXPECT_EQ(orders.find("<Trigger Name=\"POST-QUERY\" TriggerText=\"NULL;\""), std::string::npos);
  EXPECT_NE(orders.find("<Trigger Name=\"POST-QUERY\""), std::string::npos);
}

// True only when the command itself exits with 0. The constructor below relies on this to learn
// whether chattr took effect.
bool runShell(const std::string& command) { return std::system(command.c_str()) == 0; }

// Root writes through any permission bits, so the form is made immutable where the
// system allows it; otherwise its directory is made read-only, which stops a non-root user.
class UnwritableForm {
 public:
  explicit UnwritableForm(fs::path form) : form_(std::move(form)) {
    const std::string path = form_.string();
    immutable_ = runShell("chattr +i '" + path + "' 2>/dev/null");
    // Without write permission on the directory no file can be created or renamed in it.
    if (!immutable_) fs::permissions(form_.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
  }
  // Undoes whichever measure was taken. In a test the object is a local variable, so this runs
  // before the fixture removes its temporary directory, which could not be emptied otherwise.
  ~UnwritableForm() {
    if (immutable_) {
      runShell("chattr -i '" + form_.string() + "'");
    } else {
      fs::permissions(form_.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    }
  }
  // Whether the saving of the form must now fail.
  bool holds() const {
    // Asks the system instead of trusting the constructor. For root the permission bits do not
    // count, so when chattr failed as well both calls succeed, and the test is skipped rather than
    // failed.
    return access(form_.c_str(), W_OK) != 0 || access(form_.parent_path().c_str(), W_OK) != 0;
  }

 private:
  fs::path form_;
  // Remembers which of the two measures the destructor has to reverse.
  bool immutable_ = false;
};

TEST_F(CliCommands, DestroyInAFormThatCannotBeSavedSaysSoAndLeavesTheFile) {
  fs::create_directory(dir_.path() / "locked");
  // Moved, not copied, so that the form is alone in its directory; the count of entries after the
  // run then shows up any leftover file.
  fs::rename(dir_.path() / "ORDERS.fmb", dir_.path() / "locked" / "ORDERS.fmb");
  const auto before = file("locked/ORDERS.fmb");
  UnwritableForm locked(dir_.path() / "locked" / "ORDERS.fmb");
  if (!locked.holds()) GTEST_SKIP() << "neither chattr +i nor a read-only directory stops this user";

  const auto run = cli(
      {"destroy", "--type", "ALERT", "--name", "SAVE_ALERT", "--yes", "locked/ORDERS.fmb", "ORDERS_V2.fmb"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Error: Could not Save Form locked/ORDERS.fmb\n"), std::string::npos) << run.err;
  EXPECT_EQ(file("locked/ORDERS.fmb"), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path() / "locked"), fs::directory_iterator()), 1)
      << "a temporary file was left beside the form";
  // The removal is logged before the save is tried, so the line about the failed save follows it.
  // ORDERS_V2.fmb has no such alert and therefore no entry.
  EXPECT_EQ(log(),
            "\nFORM ===> locked/ORDERS.fmb\n\nDESTROY ALERT ===> SAVE_ALERT\n\n"
            "FORM NOT SAVED ===> locked/ORDERS.fmb\n\n");
}

TEST_F(CliCommands, CommandsThatChangeNoModuleExitOneAndSaySo) {
  const auto orders = file("ORDERS.fmb");
  const auto customers = file("CUSTOMERS.fmb");
  const auto template_ = file("TEMPLATE.fmb");
  const std::string noForm = "No form was changed.\n";
  // The ends of the messages differ on purpose: destroy and replace ask first, so their y comes
  // before the closing sentence, while template asks nothing. Replace speaks of modules because it
  // takes libraries as well as forms.
  const struct {
    std::vector<std::string> arguments;
    std::string log;
    std::string errEnd;
  } cases[] = {
      {{"destroy", "--type", "alert", "--name", "nosuch", "--yes", "ORDERS.fmb"}, "", "y\n" + noForm},
      {{"destroy", "--type", "program unit", "--name", "check_order", "--yes", "ORDERS_LIB.pll"},
       "",
       "y\n" + noForm},
      // The form holds the unit already, and no overwrite was asked for.
      {{"template", "--template", "TEMPLATE.fmb", "--type", "program unit", "--name", "show_error",
        "CUSTOMERS.fmb"},
       "",
       noForm},
      // The template is never changed by its own run, however the list spells it.
      {{"template", "--template", "TEMPLATE.fmb", "--type", "alert", "--name", "error_alert", "--reference",
        "--overwrite", "./TEMPLATE.fmb"},
       "LEFT OUT ===> ./TEMPLATE.fmb (THE TEMPLATE)\n\n",
       "Left out: ./TEMPLATE.fmb, the template itself\n" + noForm},
      {{"replace", "NOTHING_LIKE_THIS", "x", "--all", "--yes", "ORDERS.fmb", "ORDERS_LIB.pll"},
       "",
       "y\nNo module was changed.\n"},
  };
  for (const auto& c : cases) {
    const auto run = cli(c.arguments);
    // The fifth argument helps to tell the rows apart in a failure message, so each row needs at
    // least five.
    const std::string what = c.arguments[0] + " " + c.arguments[4];
    EXPECT_EQ(run.status, 1) << what;
    EXPECT_TRUE(run.err.ends_with(c.errEnd)) << run.err;
    EXPECT_EQ(log(), c.log) << what;
    EXPECT_EQ(file("ORDERS.fmb"), orders);
    EXPECT_EQ(file("CUSTOMERS.fmb"), customers);
    EXPECT_EQ(file("TEMPLATE.fmb"), template_);
  }
}

TEST_F(CliCommands, RefusedDestroyOpensNoLog) {
  const auto run = cli({"destroy", "--type", "ALERT", "--name", "", "--yes", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 2);
  // An empty name is refused before the question is put: there is no warning text, although --yes
  // was given.
  EXPECT_EQ(run.err, "Information: No Object Name Selected.\n");
  EXPECT_FALSE(exists("Torvane.log"));
}

TEST_F(CliCommands, TemplateCopiesAndReferencesIntoEveryForm) {
  auto run = cli({"template", "--template", "TEMPLATE.fmb", "--type", "program unit", "--name", "show_error",
                  "ORDERS.fmb", "CUSTOMERS.fmb", "ORDERS_LIB.pll"});
  EXPECT_EQ(run.status, 0);
  // CUSTOMERS.fmb has this program unit already and the library is no form, so just one of the
  // three modules is changed. One change is enough for status 0.
  EXPECT_EQ(log(), "\nFORM ===> ORDERS.fmb\n\nCOPY PROGRAM UNIT SHOW_ERROR\n\n");
  EXPECT_EQ(run.out, log());
  EXPECT_EQ(run.err, "");

  // With --overwrite the alert that CUSTOMERS.fmb has is replaced, which adds the OVERWRITE line;
  // ORDERS.fmb has none by that name and gets only the reference.
  run = cli({"template", "--template", "TEMPLATE.fmb", "--type", "alert", "--name", "error_alert",
             "--reference", "--overwrite", "CUSTOMERS.fmb", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(log(),
            "\nFORM ===> CUSTOMERS.fmb\n\nOVERWRITE ALERT\nREFERENCE ALERT ===> ERROR_ALERT\n\n"
            "\nFORM ===> ORDERS.fmb\n\nREFERENCE ALERT ===> ERROR_ALERT\n\n");

  // Reads the saved form back: ERROR_ALERT now stands in sorted order among the alerts that
  // ORDERS.fmb had before.
  run = cli({"names", "--template", "ORDERS.fmb", "--type", "alert"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "DELETE_ALERT\nERROR_ALERT\nSAVE_ALERT\n");
}

TEST_F(CliCommands, TemplateTroubleIsReportedAndTouchesNoForm) {
  const auto before = file("ORDERS.fmb");
  // A template that cannot be opened is an error with a reason; an object it does not have, an
  // empty name and an empty list of forms are information. The status is 2 for each of them.
  const struct {
    std::vector<std::string> arguments;
    const char* err;
  } cases[] = {
      {{"template", "--template", "NONE.fmb", "--type", "ALERT", "--name", "ERROR_ALERT", "ORDERS.fmb"},
       "Error: Could not Open Template Form NONE.fmb\nReason: no such file\n"},
      {{"template", "--template", "TEMPLATE.fmb", "--type", "ALERT", "--name", "NO_SUCH_ALERT", "ORDERS.fmb"},
       "Information: Object Not Found In Template: ALERT NO_SUCH_ALERT\n"},
      {{"template", "--template", "TEMPLATE.fmb", "--type", "ALERT", "--name", "", "ORDERS.fmb"},
       "Information: No Object Name Selected.\n"},
      {{"template", "--template", "TEMPLATE.fmb", "--type", "ALERT", "--name", "ERROR_ALERT"},
       "Information: No Forms Selected.\n"},
  };
  for (const auto& c : cases) {
    const auto run = cli(c.arguments);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "") << c.err;
    EXPECT_EQ(file("ORDERS.fmb"), before) << c.err;
  }
}

TEST_F(CliCommands, ReplaceExitsZeroWhenItChangedSomethingAndOneWhenNothingMatched) {
  const std::string before = file("ORDERS.fmb");
  auto run = cli({"replace", "customers", "clients", "--in", "trigger-text", "--word", "--dry-run", "--quiet",
                  "ORDERS.fmb"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(file("ORDERS.fmb"), before);
  EXPECT_EQ(log().rfind("PREVIEW ONLY: NOTHING WAS SAVED\n\n\nFORM ===> ORDERS.fmb\n\nREPLACE ===> ", 0), 0u);
  // Kept so that the log of the real run can be worked out from it instead of being written down
  // twice.
  const std::string preview = log();

  run = cli({"replace", "customers", "clients", "--in", "trigger-text", "--word", "--backup", "--yes",
             "ORDERS.fmb"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, log());
  // The backup holds the bytes from before the change, and the dry run above must not have altered
  // them.
  EXPECT_EQ(file("ORDERS.fmb.bak"), before);
  const std::string backupLine = "BACKUP ===> ORDERS.fmb.bak\n\n";
  // A preview's log differs from a real one by its first heading. Cutting that off leaves the
  // form's heading followed by the replacements, and the next step puts the backup line between
  // the two.
  std::string expected = preview.substr(std::string("PREVIEW ONLY: NOTHING WAS SAVED\n\n").size());
  EXPECT_EQ(log(), expected.insert(std::string("\nFORM ===> ORDERS.fmb\n\n").size(), backupLine));
  EXPECT_NE(file("ORDERS.fmb").find("FROM clients"), std::string::npos);

  // The same command again: the whole words are all replaced by now, so nothing matches and the
  // status is 1 with an empty log.
  run = cli({"replace", "customers", "clients", "--in", "trigger-text", "--word", "--quiet", "--yes",
             "ORDERS.fmb"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(log(), "");
  run = cli({"replace", "x", "y", "--all", "--quiet", "--yes", "MISSING.fmb"});
  EXPECT_EQ(run.status, 2);
}

// A dry run tells by its exit status what the real run will do, and saves nothing.
TEST_F(CliCommands, ADryRunExitsAsTheRealRun) {
  // The rows give each of the three changing commands a run that succeeds, one that changes
  // nothing and one with a missing module, for the statuses 0, 1 and 2.
  const struct {
    std::vector<std::string> arguments;
    int status;
  } cases[] = {
      {{"destroy", "--type", "alert", "--name", "delete_alert", "--yes", "ORDERS.fmb"}, 0},
      {{"destroy", "--type", "alert", "--name", "nosuch", "--yes", "ORDERS.fmb"}, 1},
      {{"destroy", "--type", "alert", "--name", "delete_alert", "--yes", "MISSING.fmb", "ORDERS.fmb"}, 2},
      {{"template", "--template", "TEMPLATE.fmb", "--type", "program unit", "--name", "show_error",
        "ORDERS.fmb"},
       0},
      {{"template", "--template", "TEMPLATE.fmb", "--type", "program unit", "--name", "show_error",
        "CUSTOMERS.fmb", "TEMPLATE.fmb"},
       1},
      {{"template", "--template", "TEMPLATE.fmb", "--type", "alert", "--name", "error_alert", "--reference",
        "ORDERS.fmb", "MISSING.fmb"},
       2},
      {{"replace", "customers", "clients", "--in", "trigger-text", "--word", "--yes", "ORDERS.fmb"}, 0},
      {{"replace", "NOTHING_LIKE_THIS", "x", "--all", "--yes", "ORDERS.fmb"}, 1},
      {{"replace", "customers", "clients", "--all", "--yes", "ORDERS.fmb", "MISSING.fmb"}, 2},
  };
  for (const auto& c : cases) {
    const std::string what = c.arguments[0] + " " + std::to_string(c.status);
    std::vector<std::string> dryRun = c.arguments;
    dryRun.insert(dryRun.begin() + 1, "--dry-run");
    const auto preview = cli(dryRun);
    EXPECT_EQ(preview.status, c.status) << what << "\n" << preview.err;
    // Checked between the two runs, because the real one may change ORDERS.fmb. CUSTOMERS.fmb and
    // TEMPLATE.fmb are included as some rows list them.
    for (const char* sample : {"ORDERS.fmb", "CUSTOMERS.fmb", "TEMPLATE.fmb"})
      EXPECT_EQ(file(sample), readFile(kSamples / sample)) << what;
    const auto real = cli(c.arguments);
    EXPECT_EQ(real.status, c.status) << what << "\n" << real.err;
    // The closing sentence about nothing being changed appears with status 1 and with no other, in
    // the preview as in the real run. With status 2 the errors are the message.
    EXPECT_EQ(real.err.ends_with("was changed.\n"), c.status == 1) << what << "\n" << real.err;
    EXPECT_EQ(preview.err.ends_with("was changed.\n"), c.status == 1) << what << "\n" << preview.err;
    // Puts the form back for the next row, which expects the sample's content. The other samples
    // need no such step, as no row changes them.
    copyWritable(kSamples / "ORDERS.fmb", dir_.path() / "ORDERS.fmb");
  }
}

TEST_F(CliCommands, NamesListsTheTemplatesObjectsOfAType) {
  auto run = cli({"names", "--template", "TEMPLATE.fmb", "--type", "Alert"});
  EXPECT_EQ(run.status, 0);
  // The names alone go to standard output, one to a line, so that a script can read them. The type
  // is accepted in any case, and no log is made.
  EXPECT_EQ(run.out, "ERROR_ALERT\nQUESTION_ALERT\n");
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(exists("Torvane.log"));

  run = cli({"names", "--template", "NONE.fmb", "--type", "ALERT"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // The failure to load is worded as for an ordinary form here, while the template command speaks
  // of the template form.
  EXPECT_EQ(run.err, "Error: Could not Load Form NONE.fmb\nReason: no such file\n");
}

TEST_F(CliCommands, UsageErrorsAndVersionAsAProcess) {
  auto run = cli({"find", "EMP", "ORDERS.fmb"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  // A mistake in the command line exits 2 like other trouble and is explained on standard error
  // only, so a script that reads the output gets nothing.
  EXPECT_EQ(run.err, "--kinds or --all is required\nRun with --help for more information.\n");

  run = cli({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Torvane - Version 1.3 (Forms 6.0 Build)\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CliCommands, OnATerminalDestroyAsksAndDrawsTheProgress) {
  // On a terminal the question waits for an answer, and the typed n declines it. Both output
  // streams arrive in out, because the terminal shows them together.
  auto run = runCliOnTerminal({"destroy", "--type", "ALERT", "--name", "SAVE_ALERT", "ORDERS.fmb"},
                              dir_.path(), "n\n");
  // Declining gives the same status as a run refused for want of a terminal, and the form stays
  // equal to its sample.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.out.find("Do you want to proceed? [y/N] "), std::string::npos) << run.out;
  EXPECT_EQ(file("ORDERS.fmb"), readFile(kSamples / "ORDERS.fmb"));

  run =
      runCliOnTerminal({"destroy", "--type", "ALERT", "--name", "SAVE_ALERT", "ORDERS.fmb", "ORDERS_V2.fmb"},
                       dir_.path(), "y\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("Processing... ["), std::string::npos) << run.out;
  // The progress counts the forms processed, not those changed: it reaches 2/2 although
  // ORDERS_V2.fmb has no SAVE_ALERT to remove.
  EXPECT_NE(run.out.find("] 2/2"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("DESTROY ALERT ===> SAVE_ALERT"), std::string::npos) << run.out;
  EXPECT_EQ(file("ORDERS.fmb").find("SAVE_ALERT"), std::string::npos);
}

}  // namespace
}  // namespace torvane::testing
