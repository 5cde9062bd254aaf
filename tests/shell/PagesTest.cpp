/*
 * Tests the property pages through their own controls: typing, clicking, picking files and
 * pressing shortcuts, then reading back the boxes, the pages' fields or requests, and the
 * document. File dialogs and messages go through the fixture's script, where the choice or answer
 * must be queued before the click that needs it. Later tests measure the pages instead, checking
 * places, gaps, mnemonics and Tab order against the dialog units and the mnemonics' table. Tests
 * that depend on keyboard focus across the window first show and activate the frame, since focus
 * and shortcuts work only in an active window.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>
#include <algorithm>

#include "ShellTest.h"
#include "report/ReportPath.h"
#include "shell/CMyPropPageComp.h"
#include "shell/CMyPropPageCopy.h"
#include "shell/CMyPropPageDestroy.h"
#include "shell/CMyPropPageFind.h"
#include "shell/CMyPropPageReplace.h"
#include "shell/CMyPropPageSettings.h"
#include "shell/DialogUnits.h"
#include "shell/TextConversion.h"
#include "workspace/PageMnemonics.h"

namespace torvane::testing {
namespace {

using Pages = ShellTest;

// The fourteen kind boxes and "Comments".
std::vector<FindBox> governedBoxes() {
  // Taken from the table, so a box added there as governed joins these checks by itself; the count
  // of 14 further down must then change as well.
  std::vector<FindBox> boxes;
  for (const FindBoxInfo& info : kFindBoxes)
    if (info.governedBySelectAll) boxes.push_back(info.box);
  return boxes;
}

TEST_F(Pages, FindBoxesFollowTheSelectAllRules) {
  CMyPropPageFind& find = sheet().findPage();
  // Reads the widget itself, so that the tick on screen and the page's fields are checked apart.
  const auto ticked = [&](FindBox box) { return find.checkBox(box).isChecked(); };
  EXPECT_TRUE(find.checkBox(FindBox::Comments).isVisibleTo(&find));
  EXPECT_FALSE(find.checkBox(FindBox::IsReferenced).isVisibleTo(&find));

  // Ticked before "Select All" because it is not governed by it: the end of the test expects this
  // tick to outlive the clearing of the others.
  find.checkBox(FindBox::PlsqlCode).click();
  find.checkBox(FindBox::SelectAll).click();
  for (FindBox box : governedBoxes()) EXPECT_TRUE(ticked(box)) << static_cast<int>(box);

  // Unticking one box unticks "Select All" and leaves the others.
  find.checkBox(FindBox::Blocks).click();
  EXPECT_FALSE(ticked(FindBox::SelectAll));
  EXPECT_FALSE(ticked(FindBox::Blocks));
  const std::vector<FindBox> governed = governedBoxes();
  // Fifteen boxes are governed and "Blocks" has just been unticked, which leaves 14.
  EXPECT_EQ(std::count_if(governed.begin(), governed.end(), ticked), 14);
  // The fields must already follow the clicks here, as the test makes no call to readControls.
  EXPECT_FALSE(find.fields().criteria.blocks);
  EXPECT_TRUE(find.fields().criteria.alerts);

  // Ticking it again does not tick "Select All"; unticking "Select All" clears them all.
  find.checkBox(FindBox::Blocks).click();
  EXPECT_FALSE(ticked(FindBox::SelectAll));
  // "Select All" is unticked at this point, so the first click ticks every governed box and the
  // second clears them.
  find.checkBox(FindBox::SelectAll).click();
  find.checkBox(FindBox::SelectAll).click();
  for (FindBox box : governedBoxes()) EXPECT_FALSE(ticked(box)) << static_cast<int>(box);
  EXPECT_TRUE(ticked(FindBox::PlsqlCode));
  EXPECT_TRUE(find.fields().criteria.plsqlCode);
}

TEST_F(Pages, TickingEveryKindBoxLeavesSelectAllUnticked) {
  CMyPropPageFind& find = sheet().findPage();
  // Hidden boxes are passed over, since a user could not click them.
  for (const FindBoxInfo& info : kFindBoxes)
    if (info.governedBySelectAll && info.visible) find.checkBox(info.box).click();
  // "Select All" acts on the others but does not sum them up: it gets its tick from its own click
  // only.
  EXPECT_FALSE(find.checkBox(FindBox::SelectAll).isChecked());
  EXPECT_FALSE(find.fields().selectAll);
}

TEST_F(Pages, UpperCaseBoxesShowWhatIsTypedInUpperCase) {
  QLineEdit& search = sheet().findPage().searchBox();
  QTest::keyClicks(&search, "order_id = 1");
  EXPECT_EQ(search.text(), "ORDER_ID = 1");
  // Moves the text from the box into the page's fields, which are read next.
  sheet().findPage().readControls();
  EXPECT_EQ(sheet().findPage().fields().criteria.searchText, "ORDER_ID = 1");

  QLineEdit& name = sheet().destroyPage().nameBox();
  QTest::keyClicks(&name, "delete_alert_with_a_much_too_long_name");
  // Cut at the box's limit of 30 characters, the last of them the L of "long".
  EXPECT_EQ(name.text(), "DELETE_ALERT_WITH_A_MUCH_TOO_L");
  // A pasted text is upper-cased too.
  name.clear();
  // insert() puts the text in without key events, as pasting does, so upper-casing tied to key
  // presses alone would fail here.
  name.insert("emp");
  EXPECT_EQ(name.text(), "EMP");
  // Each letter to its one upper-case letter, as names are matched.
  name.clear();
  // The sharp s has no single upper-case letter in the usual mapping: QString::toUpper would turn
  // it into "SS" and lengthen the name, so it has to stay as it is.
  name.insert(QString::fromUtf8("pr\u00fcfen stra\u00dfe"));
  EXPECT_EQ(name.text(), QString::fromUtf8("PR\u00dcFEN STRA\u00dfE"));
}

TEST_F(Pages, BoxesTakeNoMoreThanTheirLimits) {
  EXPECT_EQ(sheet().findPage().searchBox().maxLength(), 256);
  EXPECT_EQ(sheet().copyPage().templateBox().maxLength(), 256);
  EXPECT_EQ(sheet().destroyPage().nameBox().maxLength(), 30);
  EXPECT_EQ(sheet().comparePage().formABox().maxLength(), 254);
  EXPECT_EQ(sheet().comparePage().formBBox().maxLength(), 254);
  EXPECT_EQ(sheet().settingsPage().logFileBox().maxLength(), 256);
}

TEST_F(Pages, SettingsSetTheLogPathOnEveryKeystroke) {
  // Ends with the separator, so a bare file name can be appended. With an empty box the log path
  // is this directory alone.
  const std::string start = toCore(startDirectory()) + kPathSeparator;
  QLineEdit& box = sheet().settingsPage().logFileBox();
  EXPECT_EQ(box.text(), "Torvane.log");
  box.selectAll();
  // One Backspace empties the box because its whole text is selected.
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(session->document().logPath(), start);
  QTest::keyClick(&box, Qt::Key_R);
  EXPECT_EQ(session->document().logPath(), start + "r");
  QTest::keyClicks(&box, "un.txt");
  EXPECT_EQ(session->document().logPath(), start + "run.txt");
  // A full path is taken as it stands.
  const QString full = QDir(startDirectory()).absoluteFilePath(QStringLiteral("logs/run.txt"));
  box.setText(QDir::toNativeSeparators(full));
  // The start directory must not be put in front of a path that is already absolute.
  EXPECT_EQ(session->document().logPath(), toCore(QDir::toNativeSeparators(full)));
}

TEST_F(Pages, SwitchingTabsKeepsEveryPagesEntries) {
  QTest::keyClicks(&sheet().comparePage().formABox(), "a.fmb");
  QTest::keyClicks(&sheet().findPage().searchBox(), "emp");
  // Leaves and enters each page once, so that anything a page loses or resets on a switch would
  // show below.
  for (int i = 0; i < sheet().count(); ++i) showPage(i);
  showPage(0);
  EXPECT_EQ(sheet().comparePage().formABox().text(), "a.fmb");
  // The entry must be in the page's fields too, not only in the box.
  EXPECT_EQ(sheet().comparePage().fields().formA, "a.fmb");
  EXPECT_EQ(sheet().findPage().searchBox().text(), "EMP");
}

TEST_F(Pages, PickingAFileKeepsWhatWasTypedOnThePage) {
  CMyPropPageComp& compare = sheet().comparePage();
  QTest::keyClicks(&compare.formABox(), "typed.fmb");
  // Queued before the click, because the dialog takes its answer as it opens. The cancelled dialog
  // further down is recorded too, which makes three in the order B, A, template.
  script.chooseFiles({"/forms/B.fmb"});
  compare.openBButton().click();
  EXPECT_EQ(compare.formABox().text(), "typed.fmb");
  EXPECT_EQ(compare.formBBox().text(), QDir::toNativeSeparators("/forms/B.fmb"));
  script.chooseFiles({});  // cancelled
  compare.openAButton().click();
  EXPECT_EQ(compare.formABox().text(), "typed.fmb");

  CMyPropPageCopy& copy = sheet().copyPage();
  copy.overwriteBox().click();
  copy.referenceButton().click();
  script.chooseFiles({"/forms/TEMPLATE.fmb"});
  copy.openButton().click();
  // Choosing the template must leave the other choices of the page alone, here the overwrite tick
  // and the radio button.
  EXPECT_TRUE(copy.overwriteBox().isChecked());
  EXPECT_TRUE(copy.referenceButton().isChecked());
  EXPECT_EQ(copy.request().templatePath, toCore(QDir::toNativeSeparators("/forms/TEMPLATE.fmb")));
  EXPECT_EQ(copy.request().mode, TemplateMode::Reference);
  EXPECT_TRUE(copy.request().overwrite);

  const QStringList modules = {"Oracle Forms (*.fmb)", "PL/SQL Library (*.pll)",
                               "Forms XML Exports (*_fmb.xml *_pll.xml)"};
  ASSERT_EQ(script.fileDialogs.size(), 3u);
  EXPECT_EQ(script.fileDialogs[0].title, "Select Form B");
  EXPECT_EQ(script.fileDialogs[0].nameFilters, modules);
  EXPECT_EQ(script.fileDialogs[1].title, "Select Form A");
  EXPECT_EQ(script.fileDialogs[2].title, "Select Template Form");
  // Libraries are not offered as templates, unlike in the two dialogs of the Compare page.
  EXPECT_EQ(script.fileDialogs[2].nameFilters,
            QStringList({"Oracle Forms (*.fmb)", "Forms XML Exports (*_fmb.xml)"}));
  for (const auto& dialog : script.fileDialogs) {
    EXPECT_EQ(dialog.defaultSuffix, "FMB");
    EXPECT_EQ(dialog.mode, QFileDialog::ExistingFile);
  }
}

TEST_F(Pages, TypeListsHoldTheThirteenTypesWithNoneChosen) {
  for (QComboBox* list : {&sheet().copyPage().typeList(), &sheet().destroyPage().typeList()}) {
    QStringList types;
    for (int i = 0; i < list->count(); ++i) types.append(list->itemText(i));
    EXPECT_EQ(types, QStringList({"ALERT", "BLOCK", "CANVAS", "EDITOR", "LIBRARY", "LIST OF VALUES",
                                  "OBJECT GROUP", "PROGRAM UNIT", "PROPERTY CLASS", "RECORD GROUP", "TRIGGER",
                                  "VISUAL ATTRIBUTE", "WINDOW"}));
    // With index -1 the request has no type, which the nullopt checks below rely on, so a command
    // can tell that nothing was chosen.
    EXPECT_EQ(list->currentIndex(), -1);
  }
  EXPECT_EQ(sheet().destroyPage().request().type, std::nullopt);
  EXPECT_EQ(sheet().copyPage().request().type, std::nullopt);
  EXPECT_TRUE(sheet().copyPage().copyButton().isChecked());
}

TEST_F(Pages, ChoosingATemplateTypeFillsTheNameListAndKeepsTheChosenName) {
  CMyPropPageCopy& copy = sheet().copyPage();
  copy.templateBox().setText(sample("TEMPLATE.fmb"));
  copy.typeList().setCurrentIndex(copy.typeList().findText("BLOCK"));
  // Qt sends activated only when the user picks an entry, not after setCurrentIndex, so the test
  // has to send it for the page to load the names.
  emit copy.typeList().activated(copy.typeList().currentIndex());
  ASSERT_GT(copy.nameList().count(), 0);
  // The list is filled, but no name is chosen on the user's behalf.
  EXPECT_EQ(copy.nameList().currentIndex(), -1);
  for (int i = 0; i < copy.nameList().count(); ++i)
    EXPECT_EQ(copy.nameList().itemText(i), copy.nameList().itemText(i).toUpper());
  copy.nameList().setCurrentIndex(0);
  emit copy.nameList().activated(0);
  // Kept as a string because the next type refills the list and index 0 may then hold another
  // name.
  const std::string chosen = toCore(copy.nameList().itemText(0));
  EXPECT_EQ(copy.request().name, chosen);
  EXPECT_EQ(copy.request().type, ObjectType::Block);

  // Another type refills the list; the name stays until another is chosen.
  copy.typeList().setCurrentIndex(copy.typeList().findText("ALERT"));
  emit copy.typeList().activated(copy.typeList().currentIndex());
  EXPECT_EQ(copy.request().type, ObjectType::Alert);
  EXPECT_EQ(copy.request().name, chosen);
}

TEST_F(Pages, ATemplateThatCannotBeLoadedLeavesTheNameListEmptyAndIsToldOnce) {
  CMyPropPageCopy& copy = sheet().copyPage();
  copy.templateBox().setText("missing.fmb");
  // One answer for three steps: the load fails with the first type, and the next two must not ask
  // again.
  script.answerMessage(QMessageBox::Ok);
  // Stepping through the types with the arrow key.
  for (int step = 0; step < 3; ++step) QTest::keyClick(&copy.typeList(), Qt::Key_Down);
  // From no choice, three presses go through ALERT and BLOCK to CANVAS, so the type still changes
  // although the template cannot be loaded.
  EXPECT_EQ(copy.request().type, ObjectType::Canvas);
  EXPECT_EQ(copy.nameList().count(), 0);
  ASSERT_EQ(script.messages.size(), 1u);
  const auto& message = script.messages[0];
  EXPECT_EQ(message.caption, "Error");
  EXPECT_EQ(message.text, "Could not Load Form missing.fmb\n\nReason: no such file");
  EXPECT_EQ(message.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(message.owner, nullptr);
}

TEST_F(Pages, ControlsStandWhereTheTemplatePutsThem) {
  const CMyPropPageFind& find = sheet().findPage();
  const DialogUnits units(find.font());
  // A label wider in this font than in the template's moves the whole page right, alike.
  const int shift = find.searchBox().x() - units.x(40);
  EXPECT_GE(shift, 0);
  EXPECT_EQ(find.searchBox().geometry(), units.rect(40, 18, 165, 14).translated(shift, 0));
  EXPECT_EQ(find.searchButton().geometry(), units.rect(208, 18, 38, 14).translated(shift, 0));
  EXPECT_EQ(find.checkBox(FindBox::Alerts).pos(), units.rect(15, 51, 33, 10).topLeft() + QPoint(shift, 0));
  // "Comments" ends the third column of kinds, on the row of "Windows".
  EXPECT_EQ(find.checkBox(FindBox::Comments).x(), find.checkBox(FindBox::Canvas).x());
  EXPECT_EQ(find.checkBox(FindBox::Comments).y(), find.checkBox(FindBox::Windows).y());
  // "Comments" fills the last row of the Replace page's texts, beside "Titles".
  const CMyPropPageReplace& replace = sheet().replacePage();
  // The last text kind is "Comments" and the one before it "Titles"; box 1 only serves to give the
  // x of the second column.
  const QCheckBox& comments = replace.textBox(kReplacedTextKindCount - 1);
  EXPECT_EQ(comments.text().remove(QChar('&')), "Comments");
  EXPECT_EQ(comments.x(), replace.textBox(1).x());
  EXPECT_EQ(comments.y(), replace.textBox(kReplacedTextKindCount - 2).y());
  // The Compare page grows by the row of "Full comparison" below the two paths.
  const CMyPropPageComp& compare = sheet().comparePage();
  // No shift is added on this page, so a label that outgrew its room and pushed the boxes right
  // would fail here.
  EXPECT_EQ(compare.fullComparisonBox().pos(), units.rect(40, 56, 70, 10).topLeft());
  EXPECT_EQ(compare.compareButton().geometry(), units.rect(102, 75, 50, 14));
  EXPECT_EQ(compare.sizeHint(), units.size(252, 200));
  // A unit is a quarter of the average character width and an eighth of its height.
  EXPECT_EQ(units.x(4), units.baseWidth());
  EXPECT_EQ(units.y(8), units.baseHeight());
}

TEST_F(Pages, EveryCaptionHasRoomBeforeTheNextControlAndInsideItsFrame) {
  constexpr int kRoom = 2;  // pixels between a control and the next, or a frame's line
  const auto name = [](const QWidget* control) {
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return (button != nullptr ? button->text() : QString(control->metaObject()->className())).toStdString();
  };
  for (int i = 0; i < sheet().count(); ++i) {
    const CDialogPage& page = sheet().page(i);
    std::vector<const QWidget*> controls;
    std::vector<const QGroupBox*> frames;
    for (const QWidget* child : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // isHidden() is true only for controls hidden on purpose. isVisible() would be false for
      // everything on a page that is not in front, and those pages would go unchecked.
      if (child->isHidden()) continue;
      // Frames are kept apart because they surround other controls and would count as touching
      // them.
      if (const auto* frame = qobject_cast<const QGroupBox*>(child))
        frames.push_back(frame);
      else
        controls.push_back(child);
    }
    const std::string where = page.caption().toStdString() + ": ";
    for (const QWidget* a : controls) {
      for (const QWidget* b : controls) {
        if (a == b) continue;
        // Room is added on the right side only, which is enough because each pair is tried both
        // ways round. A control at x 10 and 90 wide ends at 99 and is stretched to 101, so the
        // next one in its row may start at 102.
        EXPECT_FALSE(a->geometry().adjusted(0, 0, kRoom, 0).intersects(b->geometry()))
            << where << name(a) << " touches " << name(b);
      }
      for (const QGroupBox* frame : frames) {
        // A control belongs to the frame that holds its centre, so one that sticks out over the
        // line is still checked against that frame.
        if (!frame->geometry().contains(a->geometry().center())) continue;
        // The top gives way by a text line's height for the frame's title, the other sides by the
        // room alone.
        const QRect inside = frame->geometry().adjusted(kRoom, frame->fontMetrics().height(), -kRoom, -kRoom);
        EXPECT_TRUE(inside.contains(a->geometry()))
            << where << name(a) << " touches the frame " << frame->title().toStdString();
      }
    }
  }
}

// Takes a label or a button and keeps the '&', because the tests need the letter that it marks.
QString captionOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  return qobject_cast<const QAbstractButton*>(&control)->text();
}

// Every page's labels and buttons, in Tab order, are its row of the mnemonics' table, each with
// the letter that the table gives it; a label names the box beside it, centred on it, and its
// text keeps clear of the page's edge.
TEST_F(Pages, EveryLabelAndButtonHasTheLetterOfTheTableInTabOrder) {
  for (int i = 0; i < sheet().count(); ++i) {
    const CDialogPage& page = sheet().page(i);
    // The ids stand in the order of the tabs, so one index serves for both.
    const PageId id = kPageIds[i];
    SCOPED_TRACE(page.caption().toStdString());
    std::vector<std::string> shown;
    for (const QWidget* control : page.captionedControls()) shown.push_back(toCore(captionOf(*control)));
    // Compares whole lists, so a missing, extra or misplaced caption fails as surely as a wrong
    // letter.
    EXPECT_EQ(shown, markedCaptions(id));

    const DialogUnits units(page.font());
    for (const QLabel* label : page.findChildren<QLabel*>()) {
      SCOPED_TRACE(label->text().toStdString());
      ASSERT_NE(label->buddy(), nullptr);
      // Two pixels are allowed, as centres of odd and even heights cannot meet exactly.
      EXPECT_LE(std::abs(label->geometry().center().y() - label->buddy()->geometry().center().y()), 2);
      const int textWidth = label->fontMetrics().horizontalAdvance(label->text().remove('&'));
      // right() is the last pixel inside the label, hence the 1. A right-aligned label at x 10 and
      // 50 wide has right() 59, so a text 30 wide starts at 60 - 30 = 30.
      const int textLeft =
          label->alignment() & Qt::AlignRight ? label->geometry().right() + 1 - textWidth : label->x();
      EXPECT_GE(textLeft, units.x(4));
      EXPECT_LT(label->geometry().right(), label->buddy()->x());
    }
  }
}

// Alt and a label's or box's letter, pressed as the user does with the focus anywhere in the
// window, reaches that control: no other control of the page takes it and no menu opens.
TEST_F(Pages, AltAndEachLetterReachesItsLabelsBoxOrItsCheckBox) {
  frame().show();
  frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  for (int i = 0; i < sheet().count(); ++i) {
    showPage(i);
    CDialogPage& page = sheet().page(i);
    SCOPED_TRACE(page.caption().toStdString());
    for (QWidget* control : page.captionedControls()) {
      // Pressing a push button runs a command; a hidden box takes no key.
      if (qobject_cast<QPushButton*>(control) != nullptr || !control->isVisibleTo(&page)) continue;
      const QString caption = captionOf(*control);
      const auto mark = caption.indexOf('&');
      // Must hold before the letter after the mark is read below.
      ASSERT_GE(mark, 0) << caption.toStdString();
      SCOPED_TRACE(caption.toStdString());
      auto* label = qobject_cast<QLabel*>(control);
      // A label takes no focus itself: its letter leads to its buddy.
      QWidget* target = label != nullptr ? label->buddy() : control;
      auto* box = qobject_cast<QAbstractButton*>(control);
      // Remembered to see whether the key changes the box, and to put it back afterwards.
      const bool checked = box != nullptr && box->isChecked();
      // Starting outside the page makes each letter move the focus, so a target still focused from
      // the last turn cannot pass by chance.
      view().moduleListBox().setFocus();
      QTest::keyClick(QApplication::focusWidget(), caption[mark + 1].toLower().toLatin1(), Qt::AltModifier);
      EXPECT_EQ(QApplication::focusWidget(), target);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      // A letter that a menu has too only focuses the box, as Qt does with a letter held twice.
      const bool menuLetter =
          kMenuBarLetters.find(caption[mark + 1].toLower().toLatin1()) != std::string_view::npos;
      if (qobject_cast<QCheckBox*>(control) != nullptr && !menuLetter) {
        // The box clicks itself a moment later, as it shows the press.
        EXPECT_TRUE(QTest::qWaitFor([&] { return box->isChecked() != checked; }, 1000));
        // Put back, so that the following controls are tested on the page as it was.
        box->setChecked(checked);
      }
    }
  }
}

// Enter presses the page's button from any of its boxes; every page but Settings has one.
TEST_F(Pages, EnterPressesThePagesButton) {
  // Stops before the last page, Settings, which has no default button.
  for (int i = 0; i + 1 < sheet().count(); ++i) {
    showPage(i);
    CDialogPage& page = sheet().page(i);
    SCOPED_TRACE(page.caption().toStdString());
    ASSERT_NE(page.defaultButton(), nullptr);
    QLineEdit* box = page.findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    // The messages of earlier pages are still recorded, so only the difference counts.
    const std::size_t before = script.messages.size();
    // No module listed and nothing typed: the command answers with its message.
    script.answerMessage(QMessageBox::Ok);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(script.messages.size(), before + 1);
  }
  EXPECT_EQ(sheet().settingsPage().defaultButton(), nullptr);
}

TEST_F(Pages, CtrlTabAndCtrlPageKeysTurnThePagesWhereverTheFocusIs) {
  frame().show();
  frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  QWidget& list = view().moduleListBox();
  // Each step starts from the page that the one before it left. From page 0 they go to 1, 2, 1 and
  // 0, and the last wraps round to 5, the last page. The Replace page's box can take the focus in
  // the second step only because the first has turned to its page. Shift with Tab reaches Qt as
  // Key_Backtab.
  const struct {
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;
  } steps[] = {
      {&list, Qt::Key_Tab, Qt::ControlModifier, 1},
      {&sheet().replacePage().replaceBox(), Qt::Key_PageDown, Qt::ControlModifier, 2},
      {&list, Qt::Key_PageUp, Qt::ControlModifier, 1},
      {&list, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
      {&list, Qt::Key_PageUp, Qt::ControlModifier, 5},
  };
  for (const auto& step : steps) {
    step.focus->setFocus();
    QTest::keyClick(step.focus, step.key, step.modifiers);
    // A wrong page here also spoils the steps after it, so the first failure is the one to look
    // at.
    EXPECT_EQ(sheet().currentIndex(), step.page);
  }
}

}  // namespace
}  // namespace torvane::testing
