/*
 * Drives the main view's module list and the frame's commands for it, together with the log viewer
 * and the help page. The ShellTest fixture's script stands between the program and the desktop: a
 * test queues file choices and message answers first, triggers the command, then reads the
 * dialogs, messages, started programs and opened addresses that the script recorded. Those records
 * grow over a test, so loops clear them on each turn. The UrlOpener and HelpFile tests work
 * without the fixture, on real processes and a temporary directory.
 */
#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <optional>

#include "ShellTest.h"
#include "report/ReportPath.h"
#include "shell/CMyPropPageComp.h"
#include "shell/CMyPropPageCopy.h"
#include "shell/CMyPropPageSettings.h"
#include "shell/FrameCommands.h"
#include "shell/HelpFile.h"
#include "shell/TextConversion.h"
#include "shell/UrlOpener.h"

namespace torvane::testing {
namespace {

using ModuleListView = ShellTest;

// Reads the entries from top to bottom, so comparing the result checks the order as well as the
// content.
QStringList shownEntries(const QListWidget& list) {
  QStringList entries;
  for (int i = 0; i < list.count(); ++i) entries.append(list.item(i)->text());
  return entries;
}

#ifdef Q_OS_WIN
const QString kDefaultEditor = "notepad.exe";
#else
const QString kDefaultEditor = "xdg-open";
#endif

// The view shows paths with the platform's separators, so expected values need them too:
// "/m/a.fmb" becomes "\m\a.fmb" on Windows and stays as it is elsewhere.
QString native(const char* path) { return QDir::toNativeSeparators(QString::fromLatin1(path)); }

TEST_F(ModuleListView, SelectFormsAddsTheFilesSortedAndOnce) {
  selectForms({native("/m/orders.fmb"), native("/m/Customers.fmb"), native("/m/lib.pll")});
  // The same file again, in other letter case, and the beginning of a listed path.
  selectForms({native("/m/ORDERS.FMB"), native("/m/lib.pll"), native("/m/Cust"), native("/m/alerts.fmb")});
  // Only alerts.fmb is new in the second choice: ORDERS.FMB and lib.pll are already listed, and
  // /m/Cust is left out because /m/Customers.fmb begins with it. Three entries and one make the 4
  // below. The order ignores case, or Customers would come before alerts.
  EXPECT_EQ(shownEntries(view().moduleListBox()),
            QStringList({native("/m/alerts.fmb"), native("/m/Customers.fmb"), native("/m/lib.pll"),
                         native("/m/orders.fmb")}));
  EXPECT_EQ(view().modules().count(), 4);

  ASSERT_EQ(script.fileDialogs.size(), 2u);
  EXPECT_EQ(script.fileDialogs[0].title, "Select Form(s)");
  EXPECT_EQ(script.fileDialogs[0].nameFilters, QStringList({"Oracle Forms (*.fmb)", "PL/SQL Library (*.pll)",
                                                            "Forms XML Exports (*_fmb.xml *_pll.xml)"}));
  EXPECT_EQ(script.fileDialogs[0].defaultSuffix, "FMB");
  EXPECT_EQ(script.fileDialogs[0].mode, QFileDialog::ExistingFiles);
}

TEST_F(ModuleListView, CancellingTheFileDialogAddsNothing) {
  selectForms({native("/m/a.fmb")});
  // An empty choice plays the part of a cancelled dialog.
  selectForms({});
  EXPECT_EQ(shownEntries(view().moduleListBox()), QStringList{native("/m/a.fmb")});
}

TEST_F(ModuleListView, RemoveTakesTheSelectedEntryAndDeleteDoesTheSame) {
  selectForms({native("/m/a.fmb"), native("/m/b.fmb"), native("/m/c.fmb")});
  QListWidget& list = view().moduleListBox();
  frame().action(Command::RemoveForm)->trigger();  // nothing selected
  EXPECT_EQ(list.count(), 3);

  list.setCurrentRow(1);
  frame().action(Command::RemoveForm)->trigger();
  EXPECT_EQ(shownEntries(list), QStringList({native("/m/a.fmb"), native("/m/c.fmb")}));
  // Nothing stays selected after a removal, so a second Remove would not take the neighbour by
  // accident. The Delete key below therefore needs a row chosen again.
  EXPECT_TRUE(list.selectedItems().isEmpty());

  list.setCurrentRow(0);
  QTest::keyClick(&list, Qt::Key_Delete);
  EXPECT_EQ(shownEntries(list), QStringList{native("/m/c.fmb")});
}

TEST_F(ModuleListView, ClearEmptiesTheListAndKeepsTheLogPath) {
  const std::string logPath = session->document().logPath();
  frame().action(Command::ClearForms)->trigger();  // an empty list stays empty
  selectForms({native("/m/a.fmb"), native("/m/b.fmb")});
  frame().action(Command::ClearForms)->trigger();
  EXPECT_EQ(view().moduleListBox().count(), 0);
  EXPECT_EQ(view().modules().count(), 0);
  EXPECT_EQ(session->document().logPath(), logPath);
}

TEST_F(ModuleListView, ViewLogStartsTheEditorWithThePathAsOneArgument) {
  // VISUAL goes before EDITOR, and with neither set the platform's default is started. The
  // editor's value is split into a program and its options, "gvim -f" into "gvim" and "-f", but
  // the log path stays one argument even with spaces and a semicolon in it.
  const struct {
    const char* visual;
    const char* editor;
    const char* logFile;
    QString program;
    QStringList options;
    // The file name expected at the end of the path. It differs from logFile only where the box is
    // empty and the name falls back to "Torvane.Log".
    const char* opened;
  } cases[] = {
      {"", "", "Torvane.log", kDefaultEditor, {}, "Torvane.log"},
      {"",
       "my-editor --new-window",
       "my log; rm -rf x.txt",
       "my-editor",
       {"--new-window"},
       "my log; rm -rf x.txt"},
      {"gvim -f", "nano", "", "gvim", {"-f"}, "Torvane.Log"},
  };
  for (const auto& c : cases) {
    session->services().environment = {};
    // Empty values are not inserted, so these cases test an unset variable and not one set to
    // nothing.
    if (*c.visual != '\0') session->services().environment.insert("VISUAL", c.visual);
    if (*c.editor != '\0') session->services().environment.insert("EDITOR", c.editor);
    sheet().settingsPage().logFileBox().setText(c.logFile);
    script.startedPrograms.clear();
    frame().action(Command::ViewLog)->trigger();
    ASSERT_EQ(script.startedPrograms.size(), 1u) << c.logFile;
    EXPECT_EQ(script.startedPrograms[0].program, c.program);
    // The options are copied first because << appends to the list it is given, and the case is
    // const.
    EXPECT_EQ(script.startedPrograms[0].arguments, QStringList(c.options)
                                                       << startDirectory() + QDir::separator() + c.opened);
  }
}

TEST_F(ModuleListView, HelpContentsOpensThePageBesideTheProgramOrSaysThatNoViewerStarted) {
  const QString path = helpFilePath(QCoreApplication::applicationFilePath());
  ASSERT_TRUE(path.endsWith(".html"));
  for (const bool viewerStarts : {true, false}) {
    script.viewerStarts = viewerStarts;
    script.openedUrls.clear();
    script.messages.clear();
    // An answer is queued only for the turn that expects a message; the other turn must show none.
    if (!viewerStarts) script.answerMessage(QMessageBox::Ok);
    frame().action(Command::HelpContents)->trigger();
    ASSERT_EQ(script.openedUrls.size(), 1u);
    EXPECT_EQ(script.openedUrls[0], QUrl::fromLocalFile(path));
    if (viewerStarts) {
      EXPECT_TRUE(script.messages.empty());
    } else {
      ASSERT_EQ(script.messages.size(), 1u);
      EXPECT_EQ(script.messages[0].text,
                "Cannot Start a Viewer for '" + QDir::toNativeSeparators(path) + "'");
    }
  }
}

#ifndef Q_OS_WIN
// An opener that starts may still find no viewer: only its exit status tells.
TEST(UrlOpener, AnswersByTheOpenersExitStatus) {
  // The first two programs both start and differ only in their exit status; the third cannot be
  // started at all and must still bring an answer.
  const struct {
    const char* program;
    bool opened;
  } cases[] = {{"true", true}, {"false", false}, {"torvane-no-such-opener", false}};
  for (const auto& c : cases) {
    // Empty until the callback runs, which keeps "no answer yet" apart from the answer false.
    std::optional<bool> answer;
    QEventLoop loop;
    runOpener(QString::fromLatin1(c.program), {}, [&](bool opened) {
      answer = opened;
      loop.quit();
    });
    // Only a guard against an answer that never comes.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    // The callback may already have run inside runOpener. Its quit() would then have come before
    // exec() and had no effect, and the loop would wait for the timer's full minute.
    if (!answer) loop.exec();
    EXPECT_EQ(answer, c.opened) << c.program;
  }
}
#endif

// Beside the program first, as a build leaves it, then in the installed documentation directory;
// with neither, the path beside the program, which the message names.
TEST(HelpFile, IsFoundBesideTheProgramOrInTheInstalledDocumentation) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString bin = root.path() + "/bin";
  const QString beside = bin + "/torvane.html";
  const QString installed = QDir::cleanPath(bin + "/" TORVANE_INSTALLED_HELP_DIR "/torvane.html");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).absolutePath()) && QDir().mkpath(bin));
  // Neither page exists yet, so this is the fallback to the path beside the program.
  EXPECT_EQ(helpFilePath(bin + "/torvane"), beside);
  // The order matters: the installed page is made first and stays, so the second turn has both
  // files and shows that the one beside the program wins.
  for (const QString& page : {installed, beside}) {
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(helpFilePath(bin + "/torvane"), page);
  }
}

// A name typed without its suffix finds the module whatever the suffix's case, and every typed
// name that exists is kept, whatever the filter shows; in Select Form(s) and the pages' "Open".
TEST_F(ModuleListView, TypedNamesAreFoundWhateverTheCaseOfTheirSuffixAndKeptUnderAnyFilter) {
  const QString orders = sample("ORDERS.fmb");
  const QString library = sample("ORDERS_LIB.pll");
  const QString start = startDirectory();
  script.typeFileNames(start, "ORDERS");
  view().selectForms();
  EXPECT_EQ(shownEntries(view().moduleListBox()), QStringList({orders}));
  view().clearForms();
  // Two quoted names in one entry. The library is kept although the front filter shows *.fmb.
  script.typeFileNames(start, R"("ORDERS.fmb" "ORDERS_LIB.pll")");
  view().selectForms();
  EXPECT_EQ(shownEntries(view().moduleListBox()), QStringList({orders, library}));
  ASSERT_EQ(script.fileDialogs.size(), 2u);
  EXPECT_TRUE(script.fileDialogs[1].nameFilters.front().contains("*.fmb"));

  script.typeFileNames(start, "ORDERS");
  sheet().comparePage().openAButton().click();
  EXPECT_EQ(sheet().comparePage().formABox().text(), orders);
  script.typeFileNames(start, "ORDERS");
  sheet().copyPage().openButton().click();
  EXPECT_EQ(sheet().copyPage().templateBox().text(), orders);
}

TEST_F(ModuleListView, TheListWidensWithTheWindowAndShowsEachWholePathAsATooltip) {
  const QString orders = sample("ORDERS.fmb");
  selectForms({orders});
  EXPECT_EQ(view().moduleListBox().item(0)->toolTip(), orders);

  frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
  // From the view's own size: on a screen narrower than that the window opens smaller, and
  // only what it gains beyond the view goes to the list.
  frame().resize(frame().sizeHint());
  const int listWidth = view().moduleListBox().width();
  // A copy taken before the window is widened, to compare with the sheet's place afterwards.
  const QRect sheetPlace = sheet().geometry();
  frame().resize(frame().width() + 120, frame().height());
  // The list takes all of the 120 pixels; the sheet keeps its size and only moves right by the
  // same amount.
  EXPECT_EQ(view().moduleListBox().width(), listWidth + 120);
  EXPECT_EQ(sheet().geometry(), sheetPlace.translated(120, 0));
  EXPECT_LT(view().moduleListBox().geometry().right(), sheet().x());
}

}  // namespace
}  // namespace torvane::testing
