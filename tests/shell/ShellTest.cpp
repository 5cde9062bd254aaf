/*
 * Starts the program for a test in a temporary current directory, with the script in place of the
 * dialogs. The constructor enters the directory before SetUp creates the session, so paths that
 * the program derives from the current directory fall inside it. The helpers then act on that
 * session, and the destructor ends it before going back.
 */
#include "ShellTest.h"

#include <QDir>
#include <QPixmap>
#include <filesystem>

#include "forms/platform/PlatformFormsApi.h"
#include "report/ReportPath.h"
#include "shell/TextConversion.h"

namespace torvane::testing {

ShellTest::ShellTest() : previousDirectory_(QDir::currentPath()) {
  QDir::setCurrent(QString::fromStdString(dir.path().string()));
}

ShellTest::~ShellTest() {
  // Ended here rather than with the members, so that it closes while the temporary directory is
  // still current.
  session.reset();
  QDir::setCurrent(previousDirectory_);
  EXPECT_TRUE(script.allAnswered()) << "a scripted dialog did not come";
}

void ShellTest::SetUp() {
  std::string failure;
  std::unique_ptr<FormsApi> api = createPlatformFormsApi(failure);
  ASSERT_NE(api, nullptr) << failure;
  session = std::make_unique<ShellSession>(std::move(api), script.services());
}

QString ShellTest::sample(const std::string& name) const {
  const std::filesystem::path copy = dir.path() / name;
  copyWritable(std::filesystem::path(TORVANE_SOURCE_DIR) / "samples" / name, copy);
  return QDir::toNativeSeparators(QString::fromStdString(copy.string()));
}

QString ShellTest::startDirectory() const {
  return QDir::toNativeSeparators(QString::fromStdString(dir.path().string()));
}

std::string ShellTest::logPath() const { return completeReportPath(session->document().logPath()); }

void ShellTest::selectForms(const QStringList& paths) {
  // The answer is queued first, since the file dialog runs inside selectForms.
  script.chooseFiles(paths);
  view().selectForms();
}

void ShellTest::showPage(int index) { sheet().setCurrentIndex(index); }

void ShellTest::saveScreenshot(QWidget& widget, const QString& name) {
  QDir().mkpath(QStringLiteral(TORVANE_SCREENSHOT_DIR));
  EXPECT_TRUE(widget.grab().save(QStringLiteral(TORVANE_SCREENSHOT_DIR) + QLatin1Char('/') + name + ".png"));
}

}  // namespace torvane::testing
