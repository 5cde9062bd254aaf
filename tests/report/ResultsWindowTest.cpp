#include "report/ResultsWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/ReportPath.h"
#include "support/RecordingUserInterface.h"
#include "support/TempDir.h"

namespace torvane {
namespace {

using testing::RecordingUserInterface;
using testing::TempDir;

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
  window.openForWriting();
  window.writeLine("shown");
  window.closeAndShow();
  EXPECT_EQ(ui.shownResults, std::vector<std::string>{"shown\n"});
  EXPECT_TRUE(ui.messages.empty());
}

TEST(ResultsWindow, LoadsInChunksOfAThousandCharacters) {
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
    EXPECT_TRUE(window.loadInto(sink));
    std::vector<std::size_t> sizes;
    for (const auto& chunk : sink.chunks) sizes.push_back(chunk.size());
    EXPECT_EQ(sizes, c.chunks) << "report of " << c.size << " characters";
  }
}

TEST(ResultsWindow, ReportsAFileThatCannotBeOpened) {
  TempDir dir;
  RecordingUserInterface ui;
  ResultsWindow window(ui);
  const std::string path = dir.file("missing") + kPathSeparator + "r.log";
  window.setPath(path);
  window.openForWriting();
  window.writeLine("lost");  // dropped without a message
  window.closeAndShow();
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
  EXPECT_FALSE(window.loadInto(sink));
  window.setPath(dir.path().string());
  EXPECT_FALSE(window.loadInto(sink));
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
  window.closeAndShow();
  window.closeAndShow();
  EXPECT_EQ(window.path(), dir.file("Torvane.Log"));
  EXPECT_EQ(ui.shownResults, (std::vector<std::string>{"one\n", "one\n"}));
}

}  // namespace
}  // namespace torvane
