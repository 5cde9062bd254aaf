/*
 * Sets up the temporary log path, copies fixtures into the test's directory and gives recorded
 * messages in a form that is easy to compare. Tests work on copies, so commands that save leave
 * the source fixtures unchanged.
 */
#include "OperationsTestBase.h"

#include <filesystem>

namespace torvane::testing {

OperationsTest::OperationsTest() : logPath(dir.file("Torvane.log")) { env.logPath = logPath; }

// Returns the path of the copy. An empty as keeps the fixture's name, and copying to the same name
// again replaces the earlier copy.
std::string OperationsTest::fixture(const std::string& name, const std::string& as) {
  const std::filesystem::path source =
      std::filesystem::path(TORVANE_SOURCE_DIR) / "tests" / "operations" / "fixtures" / name;
  const std::string target = dir.file(as.empty() ? name : as);
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
  return target;
}

std::vector<std::string> OperationsTest::messageTexts() const {
  std::vector<std::string> texts;
  for (const auto& message : ui.messages)
    texts.push_back(message.request.caption + ": " + message.request.text);
  return texts;
}

void OperationsTest::expectOneConfirmation(const std::string& text) const {
  // Ends this helper only; the calling test goes on.
  ASSERT_EQ(ui.messages.size(), 1u);
  const MessageRequest& asked = ui.messages[0].request;
  EXPECT_EQ(asked.text, text);
  EXPECT_EQ(asked.caption, "Warning");
  EXPECT_EQ(asked.owner, MessageOwner::Page);
  EXPECT_EQ(asked.icon, MessageIcon::None);
  EXPECT_EQ(asked.buttons, MessageButtons::OkCancel);
  EXPECT_EQ(asked.defaultAnswer, MessageAnswer::Cancel);
}

}  // namespace torvane::testing
