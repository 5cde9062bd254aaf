/*
 * Checks what the program shows once it has started: the window and its size, the menus, the
 * toolbar, the status bar, the lock panes and the About box, and also how a command line names a
 * file. The StartUp tests get a running session from the fixture and reach the widgets through its
 * accessors. What the platform or the user would supply is put in the script before the action
 * that needs it. The command line test runs without a session.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "ShellTest.h"
#include "report/ReportPath.h"
#include "shell/CAboutDlg.h"
#include "shell/CMessagePane.h"
#include "shell/CMyPropPageFind.h"
#include "shell/CTorvaneApp.h"
#include "shell/DialogUnits.h"
#include "shell/FrameCommands.h"
#include "shell/ScreenFit.h"
#include "shell/TextConversion.h"
#include "workspace/DialogLayout.h"

namespace torvane::testing {
namespace {

using StartUp = ShellTest;

TEST_F(StartUp, OpensTheMainWindowWithTheDefaultLogPath) {
  EXPECT_EQ(frame().windowTitle(), "Torvane");
  EXPECT_EQ(session->document().logPath(), toCore(startDirectory()) + kPathSeparator + "Torvane.log");
  EXPECT_EQ(frame().messagePane().text(), "Ready");
  EXPECT_EQ(frame().messagePane().progressBar(), nullptr);
  // Where the platform cannot tell whether a lock is on, its pane stays blank.
  for (const QLabel* indicator : frame().indicators()) EXPECT_EQ(indicator->text(), "");
  EXPECT_EQ(view().moduleListBox().count(), 0);

  std::vector<QString> tabs;
  for (int i = 0; i < sheet().count(); ++i) tabs.push_back(sheet().tabText(i));
  EXPECT_EQ(tabs, (std::vector<QString>{"Find", "Replace", "Template", "Destroy", "Compare", "Settings"}));
  EXPECT_EQ(sheet().currentIndex(), 0);
  // The view has the size of its template, and the window fits it unless the screen is smaller.
  const DialogUnits units(view().font());
  EXPECT_EQ(view().size(),
            units.size(dialogLayout(IDD_TORVANE_FORM).width, dialogLayout(IDD_TORVANE_FORM).height));
  const auto* area = qobject_cast<const QScrollArea*>(frame().centralWidget());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->widget(), &view());
  EXPECT_EQ(area->sizeHint(), view().size());
  // boundedTo takes the smaller width and the smaller height separately, so a hint of 900 x 700 on
  // a screen of 1280 x 600 gives 900 x 600.
  EXPECT_EQ(frame().size(), frame().sizeHint().boundedTo(frame().screen()->availableGeometry().size()));
}

TEST_F(StartUp, AWindowSmallerThanTheViewScrollsToEveryControl) {
  frame().show();
  frame().resize(400, 300);
  EXPECT_EQ(frame().size(), QSize(400, 300));
  const DialogUnits units(view().font());
  // The view keeps its template size when the frame shrinks; the scroll area shows a part of it
  // instead of squeezing the controls.
  EXPECT_EQ(view().size(),
            units.size(dialogLayout(IDD_TORVANE_FORM).width, dialogLayout(IDD_TORVANE_FORM).height));
  auto& area = *qobject_cast<QScrollArea*>(frame().centralWidget());
  QWidget& search = sheet().findPage().searchButton();
  area.ensureWidgetVisible(&search);
  // mapTo gives the button's corner in viewport coordinates, so this holds only when the whole
  // button lies in the visible part.
  EXPECT_TRUE(
      area.viewport()->rect().contains(QRect(search.mapTo(area.viewport(), QPoint()), search.size())));
  EXPECT_TRUE(frame().rect().contains(frame().statusBar()->geometry()));
}

TEST_F(StartUp, AWindowOpensAtItsOwnSizeOrTheScreensWhicheverIsSmaller) {
  const QSize screen = frame().screen()->availableGeometry().size();
  const struct {
    QSize wanted;
    QSize expected;
  } cases[] = {
      {QSize(300, 200), QSize(300, 200)},
      {QSize(screen.width() + 100, 200), QSize(screen.width(), 200)},
      {QSize(300, screen.height() + 1), QSize(300, screen.height())},
      {screen * 2, screen},
  };
  // Width and height are limited independently: on a 1920 x 1080 screen the second case asks for
  // 2020 x 200 and gets 1920 x 200, and the last asks for 3840 x 2160 and gets 1920 x 1080.
  for (const auto& c : cases) {
    const QWidget window;
    EXPECT_EQ(sizeOnScreen(window, c.wanted), c.expected) << c.wanted.width() << " x " << c.wanted.height();
  }
}

TEST_F(StartUp, MenuHasEveryItemWithItsTextInOrder) {
  const std::vector<std::pair<QString, std::vector<QString>>> expected = {
      {"&File", {"&New\tCtrl+N", "&Open...\tCtrl+O", "", "&Remove", "", "E&xit"}},
      {"&Edit", {"&Undo\tCtrl+Z", "", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}},
      {"&View", {"&Toolbar", "&Status Bar", "&View Log"}},
      {"&Help", {"&Contents", "", "&About Torvane..."}},
  };
  const QList<QAction*> menus = frame().menuBar()->actions();
  ASSERT_EQ(menus.size(), static_cast<int>(expected.size()));
  for (std::size_t m = 0; m < expected.size(); ++m) {
    const auto& [title, items] = expected[m];
    const QAction* menu = menus[static_cast<int>(m)];
    EXPECT_EQ(menu->text(), title);
    std::vector<QString> texts;
    // A separator is taken as an empty string, so its position in the menu is compared as well.
    for (const QAction* item : menu->menu()->actions())
      texts.push_back(item->isSeparator() ? "" : item->text());
    EXPECT_EQ(texts, items) << title.toStdString();
  }
  // The keys in the item texts are just labels to the comparison above, so the shortcuts that
  // trigger the actions are checked separately.
  EXPECT_EQ(frame().action(Command::ClearForms)->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(frame().action(Command::SelectForms)->shortcut(), QKeySequence("Ctrl+O"));
  // The Edit commands have no handler of the program's own.
  for (int command : {Command::Undo, Command::Cut, Command::Copy, Command::Paste})
    EXPECT_FALSE(frame().action(command)->isEnabled()) << command;
  EXPECT_TRUE(frame().action(Command::ToggleToolbar)->isChecked());
  EXPECT_TRUE(frame().action(Command::ToggleStatusBar)->isChecked());
}

TEST_F(StartUp, ToolbarHasSixButtonsWithTooltipsAndPrompts) {
  const struct {
    const char* tooltip;
    const char* prompt;
  } expected[] = {
      {"Clear Forms List", "Clear Forms List"},
      {"Select Form(s)", "Select Form(s)"},
      {"Remove Form", "Remove Form"},
      {"Exit", "Exit Torvane"},
      {nullptr, nullptr},
      {"View Log File", "View Log File"},
      {"Help Contents", "Help Contents"},
  };
  const QList<QAction*> buttons = frame().toolBar().actions();
  // Six buttons and one separator, whose place the row of null pointers marks. The size must match
  // before the loop indexes expected.
  ASSERT_EQ(buttons.size(), 7);
  for (int i = 0; i < buttons.size(); ++i) {
    if (expected[i].tooltip == nullptr) {
      EXPECT_TRUE(buttons[i]->isSeparator());
      continue;
    }
    EXPECT_EQ(buttons[i]->toolTip(), expected[i].tooltip);
    EXPECT_EQ(buttons[i]->statusTip(), expected[i].prompt);
    EXPECT_FALSE(buttons[i]->icon().isNull()) << expected[i].tooltip;
  }
}

TEST_F(StartUp, TheStatusBarCanBeHiddenAndShownFromTheViewMenu) {
  // The frame is shown first because isVisible is false for a child of a hidden window, whatever
  // the menu item did.
  frame().show();
  frame().action(Command::ToggleStatusBar)->trigger();
  EXPECT_FALSE(frame().statusBar()->isVisible());
  frame().action(Command::ToggleStatusBar)->trigger();
  EXPECT_TRUE(frame().statusBar()->isVisible());
  frame().action(Command::ToggleToolbar)->trigger();
  EXPECT_FALSE(frame().toolBar().isVisible());
  EXPECT_FALSE(frame().action(Command::ToggleToolbar)->isChecked());
}

TEST_F(StartUp, LockPanesShowTheirTextWhileTheLockIsOn) {
  // Calls frame() afresh each time, so it still works after the session has been replaced below.
  const auto shown = [this] {
    std::vector<QString> texts;
    for (const QLabel* indicator : frame().indicators()) texts.push_back(indicator->text());
    return texts;
  };
  // The locks as the program starts.
  script.lockStates = {true, false, std::nullopt};
  // The old session goes first; assigning over it in SetUp would build the new one while the old
  // one still existed.
  session.reset();
  SetUp();
  EXPECT_EQ(shown(), (std::vector<QString>{"CAP", "", ""}));

  // Read again on every key, wherever the focus is.
  script.lockStates = {false, true, true};
  // The key click does not change the script's states; it makes the program read them again. It
  // goes to the list box to show that the frame itself need not have the focus.
  QTest::keyClick(&view().moduleListBox(), Qt::Key_CapsLock);
  EXPECT_EQ(shown(), (std::vector<QString>{"", "NUM", "SCRL"}));

  // And when the window is activated, since a lock may have changed in another program.
  script.lockStates = {true, true, false};
  QEvent activation(QEvent::ActivationChange);
  // sendEvent delivers before it returns, so the panes can be checked at once.
  QApplication::sendEvent(&frame(), &activation);
  EXPECT_EQ(shown(), (std::vector<QString>{"CAP", "NUM", ""}));
}

TEST_F(StartUp, AboutBoxShowsTheVersionFollowedByTheBuild) {
  // Queued before the command is triggered, because the dialog comes, and is answered, during
  // trigger().
  script.expectDialog([](QDialog& dialog) {
    auto* about = qobject_cast<CAboutDlg*>(&dialog);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Torvane");
    EXPECT_EQ(about->versionLine().text(), "Torvane - Version 1.3 (Forms 6.0 Build)");
    EXPECT_TRUE(about->okButton().isDefault());
    saveScreenshot(*about, "about");
    about->okButton().click();
  });
  frame().action(Command::About)->trigger();
}

TEST(CommandLine, TheLastArgumentThatIsNoSwitchNamesTheFile) {
#ifdef _WIN32
  const bool slashSwitches = true;
#else
  const bool slashSwitches = false;
#endif
  const struct {
    QStringList arguments;
    std::optional<QString> file;
  } cases[] = {
      {{"torvane"}, std::nullopt},
      {{"torvane", "orders.fmb"}, "orders.fmb"},
      {{"torvane", "--reverse"}, std::nullopt},
      {{"torvane", "a.fmb", "b.fmb", "-p"}, "b.fmb"},
      {{"torvane", "a.fmb", "/p"}, slashSwitches ? std::optional<QString>("a.fmb") : "/p"},
      {{"torvane", "/home/me/ORDERS.fmb"},
       slashSwitches ? std::nullopt : std::optional<QString>("/home/me/ORDERS.fmb")},
  };
  // With slash switches, "a.fmb /p" names a.fmb, as /p is skipped; without them /p is itself the
  // last file. The first argument is the program, so "torvane" alone names nothing.
  for (const auto& c : cases)
    EXPECT_EQ(commandLineFile(c.arguments), c.file) << c.arguments.join(' ').toStdString();
}

}  // namespace
}  // namespace torvane::testing
