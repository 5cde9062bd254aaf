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

// Not a check of its own: pictures of every page and of a Compare's results to look at.
TEST_F(Screenshots, OfTheMainWindowOnEveryPageAndOfTheResults) {
  sample("TEMPLATE.fmb");
  selectForms({sample("ORDERS.fmb"), sample("CUSTOMERS.fmb"), sample("ORDERS_LIB.pll")});
  frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
  for (int i = 0; i < sheet().count(); ++i) {
    showPage(i);
    saveScreenshot(frame(), "main-" + sheet().page(i).caption().toLower());
  }

  showPage(3);
  CMyPropPageComp& compare = sheet().comparePage();
  compare.formABox().setText(sample("ORDERS.fmb"));
  compare.formBBox().setText(sample("ORDERS_V2.fmb"));
  script.expectResults([this](CResultsDialog& results) {
    saveScreenshot(results, "results-compare");
    saveScreenshot(*frame().statusBar(), "status-bar-during-compare");
  });
  compare.compareButton().click();
}

}  // namespace
}  // namespace torvane::testing
