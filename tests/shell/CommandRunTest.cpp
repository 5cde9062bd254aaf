/*
 * Runs the shell's commands through their real pages and buttons and checks what the user gets:
 * message boxes, the results window, the log file, the changed modules and the status bar. A test
 * puts modules in the list or names them on the page, tells the script how to answer the coming
 * dialogs and then clicks. The answers must be set before the click, because the command, its
 * questions and its results window have run by the time click returns. Callbacks passed to
 * expectResults look at the state in between.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <utility>

#include "ShellTest.h"
#include "shell/CMessagePane.h"
#include "shell/CMyPropPageComp.h"
#include "shell/CMyPropPageCopy.h"
#include "shell/CMyPropPageDestroy.h"
#include "shell/CMyPropPageFind.h"
#include "shell/CMyPropPageReplace.h"
#include "shell/CMyPropPageSettings.h"
#include "shell/CResultsDialog.h"
#include "shell/TextConversion.h"

namespace torvane::testing {
namespace {

class CommandRun : public ShellTest {
 protected:
  // Two trees of forms beside the samples' subclass parent: a holds ORDERS and CUSTOMERS, b the
  // changed ORDERS alone.
  std::pair<std::filesystem::path, std::filesystem::path> sampleTrees() {
    const std::filesystem::path samples = std::filesystem::path(TORVANE_SOURCE_DIR) / "samples";
    const std::filesystem::path a = dir.path() / "a", b = dir.path() / "b";
    std::filesystem::create_directory(a);
    std::filesystem::create_directory(b);
    copyWritable(samples / "ORDERS.fmb", a / "ORDERS.fmb");
    copyWritable(samples / "CUSTOMERS.fmb", a / "CUSTOMERS.fmb");
    // Saved under the name ORDERS.fmb, because modules of two directories are paired by file name;
    // CUSTOMERS.fmb is left without a partner.
    copyWritable(samples / "ORDERS_V2.fmb", b / "ORDERS.fmb");
    sample("TEMPLATE.fmb");
    return {a, b};
  }
};

// What the status bar and the cursor show while the results window is open.
struct DuringResults {
  // The starting values are ones that the tests do not expect, so a callback that did not run
  // makes them fail.
  QString status;
  int progress = -1;
  bool waitCursor = true;
};

// The callback keeps references to both arguments, so they must outlive the results window. It
// reads the state while the window is open, since the progress bar is gone once the command has
// ended; -1 stands for no bar.
std::function<void(CResultsDialog&)> recordInto(DuringResults& seen, const CMainFrame& frame) {
  return [&seen, &frame](CResultsDialog&) {
    seen.status = frame.messagePane().text();
    const QProgressBar* bar = frame.messagePane().progressBar();
    seen.progress = bar != nullptr ? bar->value() : -1;
    seen.waitCursor = QApplication::overrideCursor() != nullptr;
  };
}

// After a command the bar must be gone, not just empty, and an override cursor left behind would
// stay on the whole application.
void expectIdle(const CMainFrame& frame) {
  EXPECT_EQ(frame.messagePane().text(), "Ready");
  EXPECT_EQ(frame.messagePane().progressBar(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Qt emits activated when a user picks an entry, not when code sets the index, so the signal is
// sent by hand to make the page react as to a real choice.
void chooseType(QComboBox& list, const QString& type) {
  list.setCurrentIndex(list.findText(type));
  emit list.activated(list.currentIndex());
}

TEST_F(CommandRun, CompareShowsTheReportOfTwoFormsInTheResultsWindow) {
  showPage(4);
  CMyPropPageComp& compare = sheet().comparePage();
  QTest::keyClicks(&compare.formABox(), sample("ORDERS.fmb"));
  QTest::keyClicks(&compare.formBBox(), sample("ORDERS_V2.fmb"));
  DuringResults seen;
  // Starts true, so the check for false also proves that the callback ran.
  bool offersPage = true;
  script.expectResults([&](CResultsDialog& results) {
    recordInto(seen, frame())(results);
    offersPage = !results.saveHtmlButton().isHidden();
  });
  compare.compareButton().click();

  ASSERT_EQ(script.resultsTexts.size(), 1u);
  EXPECT_FALSE(offersPage);
  const std::string report = readFile(logPath());
  EXPECT_NE(report.find("\n******************** "), std::string::npos) << report;
  // The window shows the log file's own text, converted from the core's strings to Qt's.
  EXPECT_EQ(script.resultsTexts[0], fromCore(report));
  // The window comes before the status bar returns to "Ready", with the normal cursor.
  EXPECT_EQ(seen.status, "Processing...");
  EXPECT_EQ(seen.progress, 26);
  EXPECT_FALSE(seen.waitCursor);
  expectIdle(frame());
}

TEST_F(CommandRun, FullComparisonIsTheCheckBoxesChoice) {
  showPage(3);
  CMyPropPageComp& compare = sheet().comparePage();
  QTest::keyClicks(&compare.formABox(), sample("ORDERS.fmb"));
  QTest::keyClicks(&compare.formBBox(), sample("ORDERS_V2.fmb"));
  compare.fullComparisonBox().click();
  script.expectResults();
  compare.compareButton().click();

  ASSERT_EQ(script.resultsTexts.size(), 1u);
  const std::string report = readFile(logPath());
  // Searching backwards from position 0 can match at the start alone, so this tests the report's
  // first two lines.
  EXPECT_EQ(report.rfind("Form A: " + toCore(sample("ORDERS.fmb")) +
                             "\nForm B: " + toCore(sample("ORDERS_V2.fmb")) + "\n",
                         0),
            0u)
      << report;
  EXPECT_NE(report.find("ALERT SAVE_ALERT *** DELETED ***"), std::string::npos) << report;
  EXPECT_TRUE(compare.fullComparison());
  expectIdle(frame());
}

TEST_F(CommandRun, AFullComparisonOfTwoModulesOrTwoDirectoriesOffersItsPageToSave) {
  const auto [a, b] = sampleTrees();
  // The proposed name joins the last parts of the two paths without their extension: ORDERS.fmb
  // and ORDERS_V2.fmb give ORDERS-ORDERS_V2.html, and the directories a and b give a-b.html.
  const struct {
    QString formA;
    QString formB;
    const char* proposed;
    std::vector<const char*> shown;  // texts that the page holds
  } cases[] = {
      {sample("ORDERS.fmb"),
       sample("ORDERS_V2.fmb"),
       "ORDERS-ORDERS_V2.html",
       {"SAVE_ALERT", "ORDERS_V2.fmb"}},
      {QString::fromStdString(a.string()),
       QString::fromStdString(b.string()),
       "a-b.html",
       {"Full comparison of two directories", "Only in Directory A", "CUSTOMERS.fmb", "SAVE_ALERT"}},
  };
  showPage(3);
  CMyPropPageComp& compare = sheet().comparePage();
  compare.fullComparisonBox().click();
  for (const auto& c : cases) {
    compare.formABox().setText(c.formA);
    compare.formBBox().setText(c.formB);
    // The "saved-" prefix keeps the chosen path different from the proposed one, so the check on
    // the dialog's file cannot pass on the path given by the script.
    const QString page = QString::fromStdString(dir.file(std::string("saved-") + c.proposed));
    script.fileDialogs.clear();
    // The save button belongs to the results window, so it is pressed from the callback, while
    // that window is open.
    script.expectResults([&](CResultsDialog& results) {
      ASSERT_FALSE(results.saveHtmlButton().isHidden());
      script.chooseFiles({page});
      results.saveHtmlButton().click();
    });
    compare.compareButton().click();

    ASSERT_EQ(script.fileDialogs.size(), 1u) << c.proposed;
    ASSERT_EQ(script.fileDialogs[0].selectedFiles.size(), 1);
    EXPECT_TRUE(script.fileDialogs[0].selectedFiles[0].endsWith(QString("/") + c.proposed))
        << script.fileDialogs[0].selectedFiles[0].toStdString();
    const std::string html = readFile(toCore(page));
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u) << html.substr(0, 200);
    for (const char* text : c.shown)
      EXPECT_NE(html.find(text), std::string::npos) << c.proposed << ": " << text;
  }
  EXPECT_TRUE(script.messages.empty());
}

// Counts the paint events that a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  // Passing the event on to the base class, which returns false, lets the widget still paint
  // itself; the filter just counts.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

TEST_F(CommandRun, TheWindowsPaintWhileACommandRuns) {
  frame().show();
  // A window not yet on screen gets no paint events, so the run must not start before it is
  // exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
  sample("TEMPLATE.fmb");
  selectForms({sample("ORDERS.fmb"), sample("CUSTOMERS.fmb")});
  // A scrolling list paints on its viewport, so that is the widget to watch, not the list itself.
  QWidget& list = *view().moduleListBox().viewport();
  PaintCounter counter(list);
  CMyPropPageFind& find = sheet().findPage();
  find.searchBox().setText("CUSTOMER");
  find.checkBox(FindBox::Blocks).click();
  // A part of the window to paint again, as when another window has moved across it.
  list.update();
  // The update above just queues a paint event. It is delivered once events are handled, which has
  // to happen between the click and the callback for the count to rise above 0. The -1 fails the
  // test if no results open.
  int paintsDuringRun = -1;
  script.expectResults([&](CResultsDialog&) { paintsDuringRun = counter.paints; });
  find.searchButton().click();
  EXPECT_GT(paintsDuringRun, 0);
}

// The values that the status bar's progress bars take, each bar's maximum beside it.
class ProgressRecorder : public QObject {
 public:
  explicit ProgressRecorder(QWidget& pane) { pane.installEventFilter(this); }
  std::vector<std::pair<int, int>> values;  // value, maximum

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The bar is made anew during a run, so the pane is watched for it. ChildAdded would come too
    // early, while the child is still being constructed and the cast to QProgressBar could fail;
    // by ChildPolished the object is whole.
    if (event->type() == QEvent::ChildPolished)
      if (auto* bar = qobject_cast<QProgressBar*>(static_cast<QChildEvent*>(event)->child()))
        connect(bar, &QProgressBar::valueChanged, this,
                [this, bar](int value) { values.emplace_back(value, bar->maximum()); });
    return QObject::eventFilter(watched, event);
  }
};

TEST_F(CommandRun, AFullComparisonsBarStepsAsEachModuleLoadsAndEachPairIsCompared) {
  const auto [a, b] = sampleTrees();
  const struct {
    QString formA, formB;
    int steps;  // three a pair, one for the report; a module on one side only is not loaded
  } cases[] = {
      {sample("ORDERS.fmb"), sample("ORDERS_V2.fmb"), 4},
      {QString::fromStdString(a.string()), QString::fromStdString(b.string()), 4},
  };
  showPage(4);
  CMyPropPageComp& compare = sheet().comparePage();
  compare.fullComparisonBox().click();
  for (const auto& c : cases) {
    compare.formABox().setText(c.formA);
    compare.formBBox().setText(c.formB);
    // Created for each case before the click, so that the list starts empty and the bar's arrival
    // is not missed.
    ProgressRecorder recorder(frame().messagePane());
    script.expectResults();
    compare.compareButton().click();
    std::vector<std::pair<int, int>> expected;
    // Both cases expect (1,4), (2,4), (3,4), (4,4): no step is skipped or repeated, and the
    // maximum holds from the first step on. The directories count ORDERS alone as a pair, so 3 + 1
    // gives 4 there too.
    for (int step = 1; step <= c.steps; ++step) expected.emplace_back(step, c.steps);
    EXPECT_EQ(recorder.values, expected) << c.formA.toStdString();
  }
  expectIdle(frame());
}

TEST_F(CommandRun, CompareRefusesPathsItCannotCompare) {
  // The test creates none of these files, yet the messages speak of the paths alone: a missing
  // second path, then two different types, then two equal types that are not supported. So the
  // checks come before a file is opened.
  const struct {
    const char* formA;
    const char* formB;
    const char* message;
  } cases[] = {
      {"a.fmb", "", "Must Specify Form Both Forms."},
      {"a.fmb", "b.pll", "You can only compare objects of the same type."},
      {"a.txt", "b.txt", "Only files of type FMB and PLL are allowed."},
  };
  showPage(4);
  CMyPropPageComp& compare = sheet().comparePage();
  for (const auto& c : cases) {
    compare.formABox().setText(c.formA);
    compare.formBBox().setText(c.formB);
    script.messages.clear();
    script.answerMessage(QMessageBox::Ok);
    compare.compareButton().click();
    ASSERT_EQ(script.messages.size(), 1u) << c.message;
    const auto& message = script.messages[0];
    EXPECT_EQ(message.text, c.message);
    EXPECT_EQ(message.caption, "Information");
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_EQ(message.buttons, QMessageBox::Ok);
    EXPECT_EQ(message.owner, &compare);
  }
  // A refusal comes before the log is opened, so no log file is left.
  EXPECT_FALSE(std::filesystem::exists(logPath()));
  EXPECT_TRUE(script.resultsTexts.empty());
}

TEST_F(CommandRun, EveryListPageAsksForModulesFirst) {
  // No modules are listed and the pages' own fields are left empty. The message about the list
  // comes all the same, so that check comes first.
  const std::vector<std::pair<int, QPushButton*>> buttons = {
      {0, &sheet().findPage().searchButton()},
      {1, &sheet().replacePage().replaceButton()},
      {2, &sheet().copyPage().copyRefButton()},
      {3, &sheet().destroyPage().destroyButton()},
  };
  for (const auto& [page, button] : buttons) {
    showPage(page);
    script.messages.clear();
    script.answerMessage(QMessageBox::Ok);
    button->click();
    ASSERT_EQ(script.messages.size(), 1u) << button->text().toStdString();
    EXPECT_EQ(script.messages[0].text, "No Forms Selected.");
    EXPECT_EQ(script.messages[0].caption, "Information");
    EXPECT_EQ(script.messages[0].owner, &sheet().page(page));
  }
}

TEST_F(CommandRun, FindSearchesTheListedModulesAndShowsTheEntries) {
  const QString orders = sample("ORDERS.fmb");
  sample("TEMPLATE.fmb");  // the forms' subclass parent
  selectForms({orders, sample("CUSTOMERS.fmb")});
  CMyPropPageFind& find = sheet().findPage();
  // Typed in lower case, yet the report's criteria line gives it as CUSTOMER.
  QTest::keyClicks(&find.searchBox(), "customer");
  find.checkBox(FindBox::Blocks).click();
  find.checkBox(FindBox::Items).click();
  DuringResults seen;
  script.expectResults(recordInto(seen, frame()));
  find.searchButton().click();

  ASSERT_EQ(script.resultsTexts.size(), 1u);
  const QString& text = script.resultsTexts[0];
  EXPECT_TRUE(text.startsWith("SEARCH CRITERIA SPECIFIED ===> CUSTOMER\n\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("\nFORM ===> " + orders + "\n\n")) << text.toStdString();
  EXPECT_EQ(text, fromCore(readFile(logPath())));
  // The status bar is back at "Ready" and the bar full while the window is open.
  EXPECT_EQ(seen.status, "Ready");
  // Two modules are listed, so the full bar stands at 2.
  EXPECT_EQ(seen.progress, 2);
  EXPECT_FALSE(seen.waitCursor);
  expectIdle(frame());
}

// Today's fault: a file named so showed a green heading inside "Could not Load Form".
TEST_F(CommandRun, ModuleNamesAreShownAsPlainTextNeverAsMarkup) {
  // The two names test two places: the unloadable file's name reaches the message box, and the
  // loadable one's reaches the report's header. The markup is part of the file name itself, so it
  // must come out character for character.
  const QString unloadable = startDirectory() + "/<h1><font color=green>All forms saved.fmb";
  const QString loadable = startDirectory() + "/<h1><font color=red>ORDERS.fmb";
  writeFile(toCore(unloadable), "not a form");
  std::filesystem::copy_file(toCore(sample("ORDERS.fmb")), toCore(loadable));
  sample("TEMPLATE.fmb");  // the form's subclass parent
  selectForms({unloadable, loadable});
  CMyPropPageFind& find = sheet().findPage();
  QTest::keyClicks(&find.searchBox(), "customer");
  find.checkBox(FindBox::Items).click();
  script.answerMessage(QMessageBox::Ok);
  QString shown;
  script.expectResults([&](CResultsDialog& results) { shown = results.textBox().toPlainText(); });
  find.searchButton().click();

  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_TRUE(script.messages[0].text.startsWith("Could not Load Form " + unloadable + "\n\nReason: "))
      << script.messages[0].text.toStdString();
  // Qt's default, AutoText, would guess from the text whether it is markup, so the format must be
  // set explicitly.
  EXPECT_EQ(script.messages[0].textFormat, Qt::PlainText);
  // The results window is a plain-text box: the header shows the name as it stands.
  EXPECT_TRUE(shown.contains("\nFORM ===> " + loadable + "\n\n")) << shown.toStdString();
}

TEST_F(CommandRun, AFailedLoadSaysWhyAndItsCancelEndsTheWalkWithTheResultsShown) {
  sample("TEMPLATE.fmb");  // the forms' subclass parent
  const QString customers = sample("CUSTOMERS.fmb");
  const QString missing = startDirectory() + QDir::separator() + "MISSING.fmb";
  const QString orders = sample("ORDERS.fmb");
  // The order matters: CUSTOMERS is searched first, MISSING fails and is answered with Cancel, and
  // ORDERS comes after the failure, so that its absence from the report shows that the walk ended.
  selectForms({customers, missing, orders});
  CMyPropPageFind& find = sheet().findPage();
  QTest::keyClicks(&find.searchBox(), "customer");
  find.checkBox(FindBox::Blocks).click();
  script.answerMessage(QMessageBox::Cancel);
  script.expectResults();
  find.searchButton().click();

  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0].caption, "Error");
  EXPECT_EQ(script.messages[0].text, "Could not Load Form " + missing + "\n\nReason: no such file");
  EXPECT_EQ(script.messages[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
  ASSERT_EQ(script.resultsTexts.size(), 1u);
  const std::string shown = toCore(script.resultsTexts[0]);
  EXPECT_NE(shown.find("\nFORM ===> " + toCore(customers) + "\n\n"), std::string::npos) << shown;
  EXPECT_TRUE(shown.ends_with("RUN CANCELLED AFTER " + toCore(missing) + "\n\n")) << shown;
  EXPECT_EQ(shown.find(toCore(orders)), std::string::npos) << shown;
  EXPECT_EQ(shown, readFile(logPath()));
  expectIdle(frame());
}

TEST_F(CommandRun, ASettingThatNamesAModuleIsRefusedBeforeAnythingIsOpened) {
  const QString orders = sample("ORDERS.fmb");
  const std::string before = readFile(toCore(orders));
  selectForms({orders});
  // A bare name here and a full path in the list still count as the same file, so the refusal
  // cannot rest on comparing the two texts.
  sheet().settingsPage().logFileBox().setText("ORDERS.fmb");
  CMyPropPageFind& find = sheet().findPage();
  QTest::keyClicks(&find.searchBox(), "customer");
  find.checkBox(FindBox::Blocks).click();
  script.answerMessage(QMessageBox::Ok);
  find.searchButton().click();

  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0].caption, "Error");
  EXPECT_EQ(script.messages[0].text, "Cannot Use Module '" + orders + "' As Log File");
  EXPECT_EQ(script.messages[0].icon, QMessageBox::Warning);
  EXPECT_EQ(script.messages[0].buttons, QMessageBox::Ok);
  EXPECT_TRUE(script.resultsTexts.empty());
  // Opening a log for writing empties it, so a refusal that came too late would have cost the
  // module its content.
  EXPECT_EQ(readFile(toCore(orders)), before);
  expectIdle(frame());
}

TEST_F(CommandRun, DestroyAsksFirstWithCancelAsTheDefault) {
  const QString orders = sample("ORDERS.fmb");
  selectForms({orders});
  showPage(3);
  CMyPropPageDestroy& destroy = sheet().destroyPage();
  chooseType(destroy.typeList(), "ALERT");
  QTest::keyClicks(&destroy.nameBox(), "delete_alert");

  // Cancel comes first: the missing log below shows that the question is asked before a file is
  // written.
  script.answerMessage(QMessageBox::Cancel);
  destroy.destroyButton().click();
  ASSERT_EQ(script.messages.size(), 1u);
  const auto& question = script.messages[0];
  EXPECT_EQ(question.caption, "Warning");
  EXPECT_EQ(question.text,
            "You are about to Delete ALERT DELETE_ALERT from one or more forms,\n\n Do you want to proceed?");
  EXPECT_EQ(question.icon, QMessageBox::NoIcon);
  EXPECT_EQ(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(question.defaultButton, QMessageBox::Cancel);
  EXPECT_EQ(question.owner, &destroy);
  EXPECT_FALSE(std::filesystem::exists(logPath()));

  script.answerMessage(QMessageBox::Ok);
  script.expectResults();
  destroy.destroyButton().click();
  ASSERT_EQ(script.resultsTexts.size(), 1u);
  EXPECT_EQ(script.resultsTexts[0], "\nFORM ===> " + orders + "\n\nDESTROY ALERT ===> DELETE_ALERT\n\n");
  EXPECT_EQ(readFile(toCore(orders)).find("<Alert Name=\"DELETE_ALERT\""), std::string::npos);
  expectIdle(frame());
}

TEST_F(CommandRun, CopyReferenceRunsWithThePagesChoices) {
  const QString orders = sample("ORDERS.fmb");
  selectForms({orders});
  showPage(2);
  CMyPropPageCopy& copy = sheet().copyPage();
  copy.templateBox().setText(sample("TEMPLATE.fmb"));
  chooseType(copy.typeList(), "ALERT");
  // Stops the test on an empty list, where itemText(0) would give an empty string and the check on
  // the report would look for no name at all.
  ASSERT_GT(copy.nameList().count(), 0);
  copy.nameList().setCurrentIndex(0);
  emit copy.nameList().activated(0);
  const QString name = copy.nameList().itemText(0);
  // No answer is scripted for a message box, as this command runs without asking.
  script.expectResults();
  copy.copyRefButton().click();
  ASSERT_EQ(script.resultsTexts.size(), 1u);
  EXPECT_TRUE(script.resultsTexts[0].contains("COPY ALERT ===> " + name + "\n\n"))
      << script.resultsTexts[0].toStdString();
  expectIdle(frame());
}

TEST_F(CommandRun, ReplacePreviewsAsTypedWithoutAskingAndThenAsksAndSavesWithABackup) {
  const QString orders = sample("ORDERS.fmb");
  const std::string before = readFile(toCore(orders));
  selectForms({orders});
  showPage(1);
  CMyPropPageReplace& replace = sheet().replacePage();
  // These boxes keep the case as typed, unlike the names typed on the Find and Destroy pages,
  // which come out in capitals.
  QTest::keyClicks(&replace.replaceBox(), "customers");
  QTest::keyClicks(&replace.withBox(), "Clients");
  EXPECT_EQ(replace.replaceBox().text(), "customers");
  EXPECT_EQ(replace.withBox().text(), "Clients");
  replace.textBox(0).click();  // Trigger Text
  replace.optionBox(CMyPropPageReplace::Option::WholeWord).click();
  replace.saveBoxes().previewBox().click();
  replace.saveBoxes().backupBox().click();

  const std::string entry =
      "REPLACE ===> BLOCK TRIGGER ORDERS.POST-QUERY (1)\nLINE 3\n-   FROM customers\n+   FROM Clients\n\n";
  // The preview lists the backup that a real run would make, though it makes none, so one header
  // serves both runs.
  const std::string header =
      "\nFORM ===> " + toCore(orders) + "\n\nBACKUP ===> " + toCore(orders) + ".bak\n\n";
  script.expectResults();
  replace.replaceButton().click();
  ASSERT_EQ(script.resultsTexts.size(), 1u);
  EXPECT_EQ(toCore(script.resultsTexts[0]), "PREVIEW ONLY: NOTHING WAS SAVED\n\n" + header + entry);
  EXPECT_EQ(readFile(toCore(orders)), before);
  EXPECT_FALSE(std::filesystem::exists(toCore(orders) + ".bak"));

  // The real run asks first; Cancel leaves the preview's log.
  replace.saveBoxes().previewBox().click();
  // The second click has cleared the preview box while the backup box stays ticked, so this is a
  // real run.
  script.answerMessage(QMessageBox::Cancel);
  replace.replaceButton().click();
  // One message in total, so the preview before it asked nothing.
  ASSERT_EQ(script.messages.size(), 1u);
  const auto& question = script.messages[0];
  EXPECT_EQ(question.caption, "Warning");
  EXPECT_EQ(question.text,
            "You are about to Replace 'customers' With 'Clients' in one or more modules,\n\n Do you want to "
            "proceed?");
  EXPECT_EQ(question.icon, QMessageBox::NoIcon);
  EXPECT_EQ(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(question.defaultButton, QMessageBox::Cancel);
  EXPECT_EQ(question.owner, &replace);
  // The question comes before the log is opened, so Cancel keeps the earlier preview readable.
  EXPECT_EQ(readFile(logPath()), "PREVIEW ONLY: NOTHING WAS SAVED\n\n" + header + entry);
  EXPECT_EQ(readFile(toCore(orders)), before);

  script.answerMessage(QMessageBox::Ok);
  script.expectResults();
  replace.replaceButton().click();
  ASSERT_EQ(script.resultsTexts.size(), 2u);
  EXPECT_EQ(toCore(script.resultsTexts[1]), header + entry);
  EXPECT_EQ(readFile(toCore(orders) + ".bak"), before);
  EXPECT_NE(readFile(toCore(orders)).find("FROM Clients"), std::string::npos);
  expectIdle(frame());
}

TEST_F(CommandRun, DestroyAndCopyReferencePreviewWithTheirBoxes) {
  const QString orders = sample("ORDERS.fmb");
  const std::string before = readFile(toCore(orders));
  selectForms({orders});
  showPage(3);
  CMyPropPageDestroy& destroy = sheet().destroyPage();
  chooseType(destroy.typeList(), "ALERT");
  QTest::keyClicks(&destroy.nameBox(), "delete_alert");
  destroy.saveBoxes().previewBox().click();
  // A preview is not asked for.
  script.expectResults();
  destroy.destroyButton().click();
  ASSERT_EQ(script.resultsTexts.size(), 1u);
  EXPECT_TRUE(script.resultsTexts[0].startsWith("PREVIEW ONLY: NOTHING WAS SAVED\n\n"));
  EXPECT_EQ(readFile(toCore(orders)), before);

  showPage(2);
  CMyPropPageCopy& copy = sheet().copyPage();
  copy.templateBox().setText(sample("TEMPLATE.fmb"));
  chooseType(copy.typeList(), "ALERT");
  ASSERT_GT(copy.nameList().count(), 0);
  copy.nameList().setCurrentIndex(0);
  emit copy.nameList().activated(0);
  // Preview is ticked on the Destroy page alone. This run writes a backup, which a preview does
  // not do, so the pages keep their boxes apart.
  copy.saveBoxes().backupBox().click();
  script.expectResults();
  copy.copyRefButton().click();
  ASSERT_EQ(script.resultsTexts.size(), 2u);
  EXPECT_TRUE(script.resultsTexts[1].contains("BACKUP ===> " + orders + ".bak\n\n"));
  // Equal to the content from before both commands, so the earlier preview did not change the
  // module either.
  EXPECT_EQ(readFile(toCore(orders) + ".bak"), before);
}

}  // namespace
}  // namespace torvane::testing
