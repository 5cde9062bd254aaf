/*
 * Exercises the window that writes a report to disk and then shows it, with a recording user
 * interface in place of real dialogs. A run sets the path, opens the file, writes lines and calls
 * closeAndShow, which reads the file back for showing, so what is shown comes from disk and not
 * from memory. The recorder keeps the shown texts, messages and save requests, and can act while
 * the results are shown, which is when an offered HTML page can be saved.
 */
#include "report/ResultsWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "report/ReportPath.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace torvane {
namespace {

using testing::namesIn;
using testing::RecordingUserInterface;
using testing::TempDir;

// Keeps the chunks apart, since joined text would hide where one ended.
class ChunkSink : public TextSink {
 public:
  void append(std::string_view chunk) override { chunks.emplace_back(chunk); }
  std::vector<std::string> chunks;
};

TEST(ReportPath, TrailingSeparatorNamesTheDefaultFile) {
  const std::string sep(1, kPathSeparator);
  EXPECT_EQ(completeReportPath("dir" + sep), "dir" + sep + "Torvane.Log");
  EXPECT_EQ(completeReportPath("dir" + sep + "x.log"), "dir" + sep + "x.log");
  EXPECT_EQ(completeReportPath(""), "");
}

TEST(ResultsWindow, WritesEachLineAndHasTheWholeReportOnDiskOnceClosed) {
  TempDir dir;
  RecordingUserInterface ui;
  ResultsWindow window(ui);
  window.setPath(dir.file("report.log"));
  window.openForWriting();
  window.writeLine("\nfirst");
  window.writeLine("");
  // Written in large blocks: the file is complete once closed, and closed before it is shown.
  window.close();
  EXPECT_EQ(testing::readFile(dir.file("report.log")), "\nfirst\n\n");
  // Opening again starts the file afresh: the text shown below has none of the first report's
  // lines.
  window.openForWriting();
  window.writeLine("shown");
  EXPECT_EQ(window.closeAndShow(), StepEnd::Done);
  EXPECT_EQ(ui.shownResults, std::vector<std::string>{"shown\n"});
  EXPECT_TRUE(ui.messages.empty());
}

TEST(ResultsWindow, LoadsInChunksOfAThousandCharacters) {
  // Reading stops at the first chunk shorter than 1000 characters. So 2500 gives 1000, 1000 and
  // 500, exactly 1000 needs an empty chunk to mark the end, and an empty file gives that one empty
  // chunk alone.
  const struct {
    std::size_t size;
    std::vector<std::size_t> chunks;
  } cases[] = {{0, {0}}, {999, {999}}, {1000, {1000, 0}}, {2500, {1000, 1000, 500}}};
  for (const auto& c : cases) {
    TempDir dir;
    testing::writeFile(dir.file("r.log"), std::string(c.size, 'x'));
    RecordingUserInterface ui;
    ResultsWindow window(ui);
    window.setPath(dir.file("r.log"));
    ChunkSink sink;
    EXPECT_EQ(window.loadInto(sink), StepEnd::Done);
    std::vector<std::size_t> sizes;
    for (const auto& chunk : sink.chunks) sizes.push_back(chunk.size());
    EXPECT_EQ(sizes, c.chunks) << "report of " << c.size << " characters";
  }
}

TEST(ResultsWindow, ReportsAFileThatCannotBeOpened) {
  TempDir dir;
  RecordingUserInterface ui;
  ResultsWindow window(ui);
  // The directory is not created, so opening fails for writing and again for reading. The showing
  // still goes ahead, with an empty text.
  const std::string path = dir.file("missing") + kPathSeparator + "r.log";
  window.setPath(path);
  window.openForWriting();
  window.writeLine("lost");  // dropped without a message
  EXPECT_EQ(window.closeAndShow(), StepEnd::StoppedAndTold);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].request.text, "Cannot Open Log File '" + path + "' For Write");
  EXPECT_EQ(ui.messages[1].request.text, "Cannot Open Log File '" + path + "' For Read");
  for (const auto& message : ui.messages) {
    EXPECT_EQ(message.request.caption, "Error");
    EXPECT_EQ(message.request.icon, MessageIcon::Warning);
    EXPECT_EQ(message.request.buttons, MessageButtons::Ok);
  }
  ASSERT_EQ(ui.shownResults.size(), 1u);
  EXPECT_EQ(ui.shownResults[0], "");
}

TEST(ResultsWindow, RefusesToReadAReportThatIsNotAPlainFile) {
  TempDir dir;
  RecordingUserInterface ui;
  ResultsWindow window(ui);
  // A device has no end: reading it would never finish.
  window.setPath("/dev/zero");
  ChunkSink sink;
  EXPECT_EQ(window.loadInto(sink), StepEnd::StoppedAndTold);
  // A directory is refused like the device, and the sink stays without even an empty chunk.
  window.setPath(dir.path().string());
  EXPECT_EQ(window.loadInto(sink), StepEnd::StoppedAndTold);
  EXPECT_TRUE(sink.chunks.empty());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].request.text, "Cannot Open Log File '/dev/zero' For Read");
}

TEST(ResultsWindow, ShowsTheFileAsItIsOnDiskAtEachShowing) {
  TempDir dir;
  RecordingUserInterface ui;
  ResultsWindow window(ui);
  window.setPath(dir.path().string() + kPathSeparator);
  window.openForWriting();
  window.writeLine("one");
  EXPECT_EQ(window.closeAndShow(), StepEnd::Done);
  // Nothing was opened or written since the last showing, so the same text must come from the file
  // again.
  EXPECT_EQ(window.closeAndShow(), StepEnd::Done);
  EXPECT_EQ(window.path(), dir.file("Torvane.Log"));
  EXPECT_EQ(ui.shownResults, (std::vector<std::string>{"one\n", "one\n"}));
}

TEST(ResultsWindow, SavesTheOfferedPageWholeWhereTheUserChoosesWhileItIsShown) {
  const std::string page = "<!DOCTYPE html><p>differences</p>\n";
  const struct {
    const char* name;
    const char* existing;  // the file's content before, or a directory when "/"
    bool cancel;
    const char* message;  // after the path, or nothing when saved
    const char* content;  // the file after, if a file
  } cases[] = {
      {"new.html", nullptr, false, nullptr, page.c_str()},
      {"old.html", "old page", false, nullptr, page.c_str()},
      {"old.html", "old page", true, nullptr, "old page"},
      {"missing/new.html", nullptr, false, "': No such file or directory", nullptr},
      {"folder", "/", false, "': Is a directory", nullptr},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const std::string path = dir.file(c.name);
    if (c.existing != nullptr && std::string(c.existing) == "/")
      std::filesystem::create_directory(path);
    else if (c.existing != nullptr)
      testing::writeFile(path, c.existing);
    // Taken before the report is written. Comparing names at the end shows that a save leaves no
    // extra file behind, whether it succeeds, fails or is cancelled.
    const std::vector<std::string> before = namesIn(dir.path());
    RecordingUserInterface ui;
    ResultsWindow window(ui);
    window.setPath(dir.file("report.log"));
    window.openForWriting();
    window.writeLine("text report");
    int renderings = 0;
    // The page is rendered on demand: one rendering when a path is chosen, even if the write then
    // fails, and none after a cancel.
    window.offerHtmlPage("A-B.html", [&] {
      ++renderings;
      return page;
    });
    // Without a scripted path the save request counts as cancelled.
    if (!c.cancel) ui.scriptSaveFiles({path});
    ui.whileResultsShown = [](ResultsWindow& shown) {
      ASSERT_TRUE(shown.offersHtmlPage());
      shown.saveHtmlPage();
    };
    // A failed or cancelled save does not change how the showing ends.
    EXPECT_EQ(window.closeAndShow(), StepEnd::Done);

    ASSERT_EQ(ui.saveFileRequests.size(), 1u) << c.name;
    const SaveFileRequest& asked = ui.saveFileRequests[0];
    EXPECT_EQ(asked.caption, "Save as HTML");
    EXPECT_EQ(asked.suggestedName, "A-B.html");
    EXPECT_EQ(asked.filter, "HTML Pages|*.html;*.htm||");
    EXPECT_EQ(asked.extension, "html");
    EXPECT_EQ(renderings, c.cancel ? 0 : 1) << c.name;
    if (c.message == nullptr) {
      EXPECT_TRUE(ui.messages.empty()) << c.name;
    } else {
      ASSERT_EQ(ui.messages.size(), 1u) << c.name;
      EXPECT_EQ(ui.messages[0].request.text, "Cannot Save the Page to '" + path + c.message);
      EXPECT_EQ(ui.messages[0].request.owner, MessageOwner::ResultsWindow);
    }
    if (c.content != nullptr) {
      EXPECT_EQ(testing::readFile(path), c.content) << c.name;
    }
    // A new name is expected when the file was not there and the save worked. Sorting puts the
    // added name in its place, as the lists are compared in order, and report.log goes because it
    // was written after the first listing.
    std::vector<std::string> expected = before;
    if (c.existing == nullptr && c.message == nullptr) expected.push_back(c.name);
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> after = namesIn(dir.path());
    std::erase(after, "report.log");
    EXPECT_EQ(after, expected) << c.name;
  }
}

TEST(ResultsWindow, TheOfferOfAPageEndsWhenTheWindowCloses) {
  TempDir dir;
  RecordingUserInterface ui;
  ResultsWindow window(ui);
  window.setPath(dir.file("report.log"));
  EXPECT_FALSE(window.offersHtmlPage());
  window.openForWriting();
  window.offerHtmlPage("A-B.html", [] { return std::string("page"); });
  EXPECT_EQ(window.closeAndShow(), StepEnd::Done);
  EXPECT_FALSE(window.offersHtmlPage());
  // With the offer gone this call does nothing: no file is asked for.
  window.saveHtmlPage();
  EXPECT_TRUE(ui.saveFileRequests.empty());
}

}  // namespace
}  // namespace torvane
