#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest/QTest>

#include "ShellTest.h"
#include "shell/CDialogPage.h"
#include "shell/CMyPropPageComp.h"
#include "shell/CMyPropPageFind.h"
#include "shell/CResultsDialog.h"

namespace torvane::testing {
namespace {

using Screenshots = ShellTest;

// A tool, not a test: ctest leaves it out and the X server stage runs it. Pictures of the main window at
// start and on every page, of a Find's and a Compare's results, the print of the latter, and a full
// comparison's results with their "Save as HTML…", to look at.
TEST_F(Screenshots, OfTheMainWindowOnEveryPageAndOfTheResults) {
  frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
  saveScreenshot(frame(), "main-at-start");

  sample("TEMPLATE.fmb");
  selectForms({sample("ORDERS.fmb"), sample("CUSTOMERS.fmb"), sample("ORDERS_LIB.pll")});
  CMyPropPageFind& find = sheet().findPage();
  find.searchBox().setText("CUSTOMER");
  find.checkBox(FindBox::SelectAll).click();
  CMyPropPageComp& compare = sheet().comparePage();
  compare.formABox().setText(sample("ORDERS.fmb"));
  compare.formBBox().setText(sample("ORDERS_V2.fmb"));
  for (int i = 0; i < sheet().count(); ++i) {
    showPage(i);
    saveScreenshot(frame(), "main-" + sheet().page(i).caption().toLower());
  }

  showPage(0);
  script.expectResults([](CResultsDialog& results) { saveScreenshot(results, "results-find"); });
  find.searchButton().click();

  showPage(4);
  script.expectResults([this](CResultsDialog& results) {
    saveScreenshot(results, "results-compare");
    saveScreenshot(*frame().statusBar(), "status-bar-during-compare");
    script.printToFile(QStringLiteral(TORVANE_SCREENSHOT_DIR "/print-compare.pdf"));
    results.printButton().click();
  });
  compare.compareButton().click();

  compare.fullComparisonBox().click();
  script.expectResults([](CResultsDialog& results) { saveScreenshot(results, "results-full-compare"); });
  compare.compareButton().click();
}

}  // namespace
}  // namespace torvane::testing
