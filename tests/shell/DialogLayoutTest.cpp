/*
 * Checks the dialog table from two sides: the windows that the Qt shell builds must match their
 * rows, and the rows themselves must be consistent for both desktop programs. The window tests run
 * on the ShellTest fixture and share expectLaidOutAsTheTable, while the table test needs no
 * window.
 */
#include <gtest/gtest.h>

#include "LayoutCheck.h"
#include "ShellTest.h"
#include "shell/CAboutDlg.h"
#include "shell/CDialogPage.h"
#include "shell/DialogUnits.h"
#include "workspace/DialogLayout.h"

namespace torvane::testing {
namespace {

using DialogLayoutOfTheQtProgram = ShellTest;

TEST_F(DialogLayoutOfTheQtProgram, EveryPageIsBuiltFromItsTemplatesRows) {
  // Template n is compared with the sheet's page n, so this order must follow the order of the
  // tabs.
  const int templates[] = {IDD_PAGE_FIND,    IDD_PAGE_REPLACE, IDD_PAGE_TEMPLATE,
                           IDD_PAGE_DESTROY, IDD_PAGE_COMPARE, IDD_PAGE_SETTINGS};
  for (int index = 0; index < 6; ++index) {
    const CDialogPage& page = sheet().page(index);
    const DialogLayout& layout = dialogLayout(templates[index]);
    EXPECT_EQ(page.caption().toStdString(), std::string(layout.caption));
    EXPECT_EQ(page.sizeHint(), DialogUnits(page.font()).size(layout.width, layout.height));
    expectLaidOutAsTheTable(page, templates[index]);
  }
}

TEST_F(DialogLayoutOfTheQtProgram, TheMainViewAndTheAboutBoxAreBuiltFromTheirTemplatesRows) {
  expectLaidOutAsTheTable(view(), IDD_TORVANE_FORM);
  const CAboutDlg about(&frame());
  expectLaidOutAsTheTable(about, IDD_ABOUTBOX);
}

TEST(DialogLayout, EachTemplateNamesEachControlOnceForEachProgram) {
  for (const DialogLayout& layout : kDialogLayouts)
    for (const ControlLayout& row : layout.controls)
      for (const DesktopProgram program : {DesktopProgram::Qt, DesktopProgram::Windows}) {
        if (!row.shownIn(program)) continue;
        // Comparing addresses proves the row is the one found by its id: two rows with one id for
        // the same program could not both pass.
        EXPECT_EQ(&layout.control(row.id, program), &row) << layout.templateId << " " << row.id;
        EXPECT_LE(row.rect.x + row.rect.width, layout.width) << layout.templateId << " " << row.id;
        EXPECT_LE(row.rect.y + row.rect.height, layout.height) << layout.templateId << " " << row.id;
      }
  EXPECT_THROW(dialogLayout(IDD_PAGE_FIND).control(IDC_REPLACE_UNAVAILABLE, DesktopProgram::Qt),
               std::out_of_range);
  EXPECT_THROW(dialogLayout(999), std::out_of_range);
}

}  // namespace
}  // namespace torvane::testing
