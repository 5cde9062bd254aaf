/*
 * Drives a TerminalUserInterface over string streams and compares the exact bytes it leaves on
 * standard output and standard error. Messages, questions and the progress line go to the error
 * stream and the results report to the output stream, so each stream is held to its own text. The
 * settings decide whether a question is asked, whether progress is drawn and whether control
 * characters are escaped. The last test goes through parseCommandLine and runRequest to see memory
 * that runs out arrive as an ordinary message.
 */
#include "cli/TerminalUserInterface.h"

#include "cli/TerminalText.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/CommandLine.h"
#include "cli/CommandRunner.h"
#include "forms/store/ModuleStore.h"
#include "report/ResultsWindow.h"
#include "support/TempDir.h"
#include "ui/Messages.h"

namespace torvane {
namespace {

using testing::TempDir;
using testing::writeFile;

MessageRequest destroyConfirmation() {
  return {MessageOwner::Page,
          "Warning",
          "You are about to Delete BLOCK EMP from one or more forms,\n\n Do you want to proceed?",
          MessageIcon::None,
          MessageButtons::OkCancel,
          MessageAnswer::Cancel,
          {}};
}

struct Terminal {
  // The settings are given by position: quiet, assume yes, input is a terminal, error stream is a
  // terminal.
  explicit Terminal(TerminalSettings settings, std::string typed = "")
      : in(std::move(typed)), ui(out, err, in, settings) {}
  // The streams stand before ui because members are built in this order and destroyed in reverse,
  // so the interface never outlives the streams it was given.
  std::ostringstream out, err;
  std::istringstream in;
  TerminalUserInterface ui;
};

TEST(TerminalMessages, OneLineOnStandardErrorAndOkForEveryOtherQuestion) {
  Terminal terminal({});
  EXPECT_EQ(terminal.ui.showMessage(informationMessage("No Forms Selected.")), MessageAnswer::Ok);
  EXPECT_EQ(terminal.ui.showMessage(errorQuestion("Could not Open Template Form T.fmb")), MessageAnswer::Ok);
  EXPECT_EQ(terminal.err.str(),
            "Information: No Forms Selected.\nError: Could not Open Template Form T.fmb\n");
  EXPECT_EQ(terminal.out.str(), "");
}

TEST(TerminalMessages, TheConfirmationAsksOnlyOnATerminalAndOtherwiseNeedsYes) {
  // The line breaks and the blank in the request's text come out as one space, so the question
  // stays on one line.
  const std::string asked =
      "Warning: You are about to Delete BLOCK EMP from one or more forms, Do you want to proceed? [y/N] ";
  // The typed text counts only when the input is a terminal and yes is not assumed: in the last
  // case a waiting y is ignored and the answer is Cancel. When the question is settled without
  // reading, the answer is written after it.
  const struct {
    bool inputIsTerminal;
    bool assumeYes;
    const char* typed;
    MessageAnswer answer;
    std::string after;
  } cases[] = {
      {true, false, "y\n", MessageAnswer::Ok, ""},
      {true, false, "YES\n", MessageAnswer::Ok, ""},
      {true, false, "\n", MessageAnswer::Cancel, ""},
      {true, false, "no\n", MessageAnswer::Cancel, ""},
      {true, false, "", MessageAnswer::Cancel, ""},  // end of input
      {true, true, "", MessageAnswer::Ok, "y\n"},
      {false, true, "", MessageAnswer::Ok, "y\n"},
      {false, false, "y\n", MessageAnswer::Cancel,
       "n (standard input is not a terminal: use --yes to proceed)\n"},
  };
  for (const auto& c : cases) {
    Terminal terminal({false, c.assumeYes, c.inputIsTerminal, false}, c.typed);
    EXPECT_EQ(terminal.ui.showMessage(destroyConfirmation()), c.answer) << c.typed << c.assumeYes;
    EXPECT_EQ(terminal.err.str(), asked + c.after) << c.typed << c.assumeYes;
  }
}

TEST(TerminalProgress, DrawnOnlyWhenStandardErrorIsATerminal) {
  Terminal quiet({});
  quiet.ui.setStatusText("Processing...");
  quiet.ui.createProgress(0, 2, 1);
  quiet.ui.stepProgress();
  quiet.ui.removeProgress();
  EXPECT_EQ(quiet.err.str(), "");

  Terminal shown({false, false, false, true});
  shown.ui.setStatusText("Processing...");
  shown.ui.createProgress(0, 2, 1);
  shown.ui.stepProgress();
  shown.ui.showMessage(errorMessage("Could not Load Form X.fmb"));
  shown.ui.stepProgress();
  shown.ui.stepProgress();  // never past the end
  shown.ui.removeProgress();
  // The bar has 30 cells and fills in proportion to the range, so 1 of 2 gives 15 marks.
  const auto bar = [](int filled, const char* count) {
    return "\rProcessing... [" + std::string(filled, '#') + std::string(30 - filled, '.') + "] " + count;
  };
  // A carriage return goes back to the start of the line without clearing it, so the line is
  // overwritten with spaces. The bar's own leading return takes no column and is left out: 15 + 30
  // + 2 + 3 = 50 spaces here.
  const std::string erase = "\r" + std::string(bar(0, "0/2").size() - 1, ' ') + "\r";
  // The message wipes the bar, prints its line and has the bar drawn again at 1/2; the third step
  // draws 2/2 once more.
  EXPECT_EQ(shown.err.str(), bar(0, "0/2") + bar(15, "1/2") + erase + "Error: Could not Load Form X.fmb\n" +
                                 bar(15, "1/2") + bar(30, "2/2") + bar(30, "2/2") + erase);
}

TEST(TerminalProgress, LineOfAnEmptyRangeIsFull) {
  EXPECT_EQ(progressLine("P", 0, 0, 0, 4), "P [####] 0/0");
  EXPECT_EQ(progressLine("P", 3, 0, 26, 26), "P [###.......................] 3/26");
}

TEST(TerminalResults, PrintsTheReportUnlessQuiet) {
  TempDir dir;
  writeFile(dir.path() / "Torvane.log", "SEARCH CRITERIA SPECIFIED ===> EMP\n\n");
  for (const bool quiet : {false, true}) {
    Terminal terminal({quiet, false, false, false});
    ResultsWindow window(terminal.ui);
    window.setPath(dir.file("Torvane.log"));
    terminal.ui.showResults(window);
    EXPECT_EQ(terminal.out.str(), quiet ? "" : "SEARCH CRITERIA SPECIFIED ===> EMP\n\n");
    EXPECT_EQ(terminal.err.str(), "");
  }
}

TEST(TerminalResults, AReportThatCannotBeReadIsAnError) {
  TempDir dir;
  Terminal terminal({});
  ResultsWindow window(terminal.ui);
  window.setPath(dir.file("missing.log"));
  EXPECT_EQ(window.closeAndShow(), StepEnd::StoppedAndTold);
  EXPECT_EQ(terminal.out.str(), "");
  EXPECT_EQ(terminal.err.str(), "Error: Cannot Open Log File '" + dir.file("missing.log") + "' For Read\n");
}

TEST(TerminalText, ControlCharactersThatATerminalActsOnAreShownEscaped) {
  // Tab and line feed pass, while the other control codes here become \x and two hex digits. Of
  // the bytes that form no character, those from 80 to 9f are escaped: in ED A0 80 the first two
  // pass and 80 is shown.
  const std::pair<std::string, std::string> cases[] = {
      {"plain\ttext\n", "plain\ttext\n"},
      {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
      {"a\rb\x7f\x01\x1f", "a\\x0db\\x7f\\x01\\x1f"},
      // The C1 controls, which an 8-bit terminal obeys: as characters by their code point, as
      // Latin-1 bytes by their value; a character whose UTF-8 holds such a byte is a letter.
      {"\xC2\x9b"
       "2J\xC2\x9b"
       "31m",
       "\\x9b2J\\x9b31m"},
      {"caf\xC3\xA9 \x9b"
       "2J \x85\x9f \xC3\x9b \xA0\xFF",
       "caf\xC3\xA9 \\x9b2J \\x85\\x9f \xC3\x9b \xA0\xFF"},
      {"\xC2\x80\xC2\x9f\xC2\xA0", "\\x80\\x9f\xC2\xA0"},
      // Not UTF-8: an overlong form and a surrogate are bytes, and a cut character ends as its bytes.
      {"\xE0\x82\x9b \xED\xA0\x80 \xF0\x90", "\xE0\\x82\\x9b \xED\xA0\\x80 \xF0\\x90"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(escapedForTerminal(text), shown);
}

TEST(TerminalText, MessagesAreEscapedOnlyOnATerminal) {
  for (const bool onTerminal : {false, true}) {
    Terminal terminal({false, false, false, onTerminal});
    MessageRequest message = errorQuestion("Could not Load Form \x1b[2J.fmb");
    message.reason = "the parent module file \x1b]0;x\x07.fmb is in none of .";
    terminal.ui.showMessage(message);
    // Caption and text share a line and the reason gets its own; on a terminal both are escaped.
    EXPECT_EQ(
        terminal.err.str(),
        onTerminal
            ? "Error: Could not Load Form \\x1b[2J.fmb\nReason: the parent module file \\x1b]0;x\\x07.fmb "
              "is in none of .\n"
            : "Error: Could not Load Form \x1b[2J.fmb\nReason: the parent module file \x1b]0;x\x07.fmb is "
              "in none of .\n");
  }
}

// A store whose every read of an object runs out of memory.
class ExhaustedStore : public ModuleStore {
 public:
  Status getObjProp(ObjectKind, ContextHandle, ObjectHandle, int, ObjectHandle&) override {
    throw std::bad_alloc();
  }
};

// Today's fault: the exception reached main, which printed "Exception: std::bad_alloc".
TEST(TerminalMessages, MemoryThatRunsOutWithNoModuleAtHandIsAnError) {
  TempDir dir;
  writeFile(dir.path() / "T.fmb",
            "<?xml version=\"1.0\"?>\n<Module version=\"60\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
            "  <FormModule Name=\"T\">\n    <Alert Name=\"A\"/>\n  </FormModule>\n</Module>\n");
  const auto parsed =
      parseCommandLine({"names", "--template", dir.file("T.fmb"), "--type", "ALERT"}, std::cout, std::cerr);
  ASSERT_TRUE(parsed.request);
  ExhaustedStore store;
  Terminal terminal({});
  // The bad_alloc thrown by the store must not leave runRequest: it becomes the return value 2 and
  // one error line that names no module.
  EXPECT_EQ(runRequest(*parsed.request, store, terminal.ui, dir.path().string(), terminal.out), 2);
  EXPECT_EQ(terminal.err.str(), "Error: Not enough free Memory\n");
}

}  // namespace
}  // namespace torvane
