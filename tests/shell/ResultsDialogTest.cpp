#include <QAbstractButton>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdlib>

#include "LayoutCheck.h"
#include "ShellTest.h"
#include "shell/CResultsDialog.h"
#include "shell/DialogUnits.h"
#include "shell/TextConversion.h"
#include "workspace/DialogLayout.h"

namespace torvane::testing {
namespace {

class ResultsDialog : public ShellTest {
 protected:
  // Writes a report through the results window and shows it.
  void showReport(const std::vector<std::string>& lines) {
    ResultsWindow& results = session->results();
    results.setPath(logPath());
    results.openForWriting();
    for (const std::string& line : lines) results.writeLine(line);
    EXPECT_EQ(results.closeAndShow(), StepEnd::Done);
  }

  void showFile(const std::string& content) {
    writeFile(logPath(), content);
    session->results().setPath(logPath());
    EXPECT_EQ(session->results().closeAndShow(), StepEnd::Done);
  }

  // A poppler tool's output, or nothing when it is not installed.
  static QString poppler(const char* tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return {};
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);  // a long PDF takes a while, the longer on a busy machine
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  // The colon is part of the match, so "Pages" finds "Pages:  3" and gives "3", but does not match
  // "Page size:". Without the tool the output is a null string, which splits into one empty line,
  // and the result is null too.
  static QString pdfInfo(const QString& pdf, const QString& field) {
    for (const QString& line : poppler("pdfinfo", {pdf}).split('\n'))
      if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed();
    return {};
  }
};

TEST_F(ResultsDialog, ShowsTheWholeReportReadOnlyWithoutWrapping) {
  std::vector<std::string> lines;
  for (int i = 0; i < 2000; ++i) lines.push_back("line " + std::to_string(i) + std::string(40, '-'));
  script.expectResults([](CResultsDialog& results) {
    EXPECT_EQ(results.windowTitle(), "Torvane Results");
    EXPECT_TRUE(results.textBox().isReadOnly());
    EXPECT_FALSE(results.textBox().isUndoRedoEnabled());
    EXPECT_EQ(results.textBox().lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(results.okButton().text(), "Ok");
    EXPECT_EQ(results.printButton().text(), "Print");
    EXPECT_EQ(results.pageSetupButton().text(), "Page Setup");
    expectLaidOutAsTheTable(results, IDD_RESULTS);
  });
  showReport(lines);
  ASSERT_EQ(script.resultsTexts.size(), 1u);
  EXPECT_EQ(script.resultsTexts[0], fromCore(readFile(logPath())));
  EXPECT_GT(script.resultsTexts[0].size(), 32767);
}

TEST_F(ResultsDialog, CanBeResizedAndMaximisedWithTheTextBoxFollowing) {
  script.expectResults([](CResultsDialog& results) {
    EXPECT_TRUE(results.windowFlags() & Qt::WindowMaximizeButtonHint);
    const DialogUnits units(results.font());
    EXPECT_EQ(results.size(), units.size(dialogLayout(IDD_RESULTS).width, dialogLayout(IDD_RESULTS).height)
                                  .boundedTo(results.screen()->availableGeometry().size()));
    results.show();
    const QRect box = results.textBox().geometry();
    const int okFromRight = results.width() - results.okButton().x();
    const QSize before = results.size();
    for (const QSize& size : {before + QSize(300, 200), before - QSize(100, 50)}) {
      results.resize(size);
      const QSize grown = size - before;
      EXPECT_EQ(results.textBox().geometry(), box.adjusted(0, 0, grown.width(), grown.height()));
      EXPECT_EQ(results.width() - results.okButton().x(), okFromRight);
    }
    EXPECT_LT(results.minimumWidth(), before.width() - 100);
  });
  showFile("text\n");
}

TEST_F(ResultsDialog, MovesThroughTheReportByKeyWithTheFocusOnOkOrInTheTextBox) {
  std::vector<std::string> lines;
  for (int i = 0; i < 500; ++i) lines.push_back("line " + std::to_string(i) + std::string(300, '-'));
  script.expectResults([](CResultsDialog& results) {
    results.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
    QScrollBar& down = *results.textBox().verticalScrollBar();
    QScrollBar& across = *results.textBox().horizontalScrollBar();
    const int middle = down.maximum() / 2;
    const int page = down.pageStep();
    ASSERT_GT(middle, 2 * page);
    // Where each key leaves the view, from the middle. A page is what the box shows, give or take
    // a line: the box pages by its height in pixels, the scroll bar by whole lines of the font.
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      int expected;
      int slack;  // lines the view may stop away from it
    } cases[] = {
        {Qt::Key_PageDown, Qt::NoModifier, middle + page, 1},
        {Qt::Key_PageUp, Qt::NoModifier, middle - page, 1},
        {Qt::Key_End, Qt::ControlModifier, down.maximum(), 0},
        {Qt::Key_Home, Qt::ControlModifier, 0, 0},
    };
    for (QWidget* focus :
         {static_cast<QWidget*>(&results.okButton()), static_cast<QWidget*>(&results.textBox())}) {
      for (const auto& c : cases) {
        down.setValue(middle);
        across.setValue(across.maximum());
        QTest::keyClick(focus, c.key, c.modifiers);
        EXPECT_LE(std::abs(down.value() - c.expected), c.slack)
            << focus->metaObject()->className() << ", key " << c.key << ": at " << down.value();
        if (c.modifiers == Qt::ControlModifier) {
          EXPECT_EQ(across.value(), 0) << focus->metaObject()->className() << ", key " << c.key;
        }
      }
    }
    EXPECT_FALSE(results.isHidden());  // no key pressed "Ok"
  });
  showReport(lines);
}

TEST_F(ResultsDialog, OffersSaveAsHtmlOnlyForAReportWithAPage) {
  script.expectResults([](CResultsDialog& results) { EXPECT_TRUE(results.saveHtmlButton().isHidden()); });
  showFile("text\n");

  const std::string page = "<!DOCTYPE html><p>page</p>\n";
  const QString saved = QString::fromStdString(dir.file("saved.html"));
  const QString unreachable = QString::fromStdString(dir.file("missing/saved.html"));
  for (const QString& path : {saved, unreachable}) {
    script.fileDialogs.clear();
    script.messages.clear();
    script.expectResults([&](CResultsDialog& results) {
      QPushButton& save = results.saveHtmlButton();
      EXPECT_FALSE(save.isHidden());
      EXPECT_EQ(save.text(), "Save as HTML\u2026");
      EXPECT_GE(save.width(), save.sizeHint().width());
      script.chooseFiles({path});
      if (path == unreachable) script.answerMessage(QMessageBox::Ok);
      save.click();
    });
    writeFile(logPath(), "text\n");
    session->results().setPath(logPath());
    session->results().offerHtmlPage("ORDERS-ORDERS_V2.html", [&] { return page; });
    EXPECT_EQ(session->results().closeAndShow(), StepEnd::Done);

    ASSERT_EQ(script.fileDialogs.size(), 1u);
    const auto& asked = script.fileDialogs[0];
    EXPECT_EQ(asked.title, "Save as HTML");
    EXPECT_EQ(asked.acceptMode, QFileDialog::AcceptSave);
    EXPECT_EQ(asked.nameFilters, QStringList{"HTML Pages (*.html *.htm)"});
    EXPECT_EQ(asked.defaultSuffix, "html");
    ASSERT_EQ(asked.selectedFiles.size(), 1);
    EXPECT_TRUE(asked.selectedFiles[0].endsWith("/ORDERS-ORDERS_V2.html"))
        << asked.selectedFiles[0].toStdString();
    if (path == saved) {
      EXPECT_EQ(readFile(dir.file("saved.html")), page);
      EXPECT_TRUE(script.messages.empty());
    } else {
      ASSERT_EQ(script.messages.size(), 1u);
      EXPECT_EQ(script.messages[0].text,
                "Cannot Save the Page to '" + unreachable + "': No such file or directory");
      EXPECT_EQ(script.messages[0].ownerClass, "torvane::CResultsDialog");
    }
  }
}

TEST_F(ResultsDialog, AppendsTheReportInChunksAndKeepsCharactersThatAChunkSplits) {
  // The two bytes of one character fall on both sides of the first chunk's end.
  const std::string content = std::string(999, 'a') + "\xc3\xa9" + std::string(1500, 'b');
  int chunks = 0;
  script.expectResults([&chunks](CResultsDialog& results) { chunks = results.loadedChunks(); });
  showFile(content);
  // The content has 999 + 2 + 1500 = 2501 bytes. The first 1000 end between the two bytes of the
  // character, and steps of 1000 give pieces of 1000, 1000 and 501 bytes.
  EXPECT_EQ(chunks, 3);
  ASSERT_EQ(script.resultsTexts.size(), 1u);
  // The expected text is decoded in one go, so a character broken at a chunk's end would show as a
  // difference. The cast is for Qt 5, where the length is an int.
  EXPECT_EQ(script.resultsTexts[0], QString::fromLocal8Bit(content.data(), static_cast<int>(content.size())));
}

TEST_F(ResultsDialog, AMissingReportIsReportedAndTheWindowOpensEmpty) {
  session->results().setPath(logPath());
  script.answerMessage(QMessageBox::Ok);
  script.expectResults();
  EXPECT_EQ(session->results().closeAndShow(), StepEnd::StoppedAndTold);
  ASSERT_EQ(script.messages.size(), 1u);
  const auto& message = script.messages[0];
  EXPECT_EQ(message.text, fromCore("Cannot Open Log File '" + logPath() + "' For Read"));
  EXPECT_EQ(message.caption, "Error");
  EXPECT_EQ(message.icon, QMessageBox::Warning);
  EXPECT_EQ(message.ownerClass, "torvane::CResultsDialog");
  ASSERT_EQ(script.resultsTexts.size(), 1u);
  EXPECT_EQ(script.resultsTexts[0], "");
}

TEST_F(ResultsDialog, PrintsPageAfterPageUnderTheJobName) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 200; ++i) lines.push_back("report line " + std::to_string(1000 + i));
  // A line longer than the page is wide goes on to the next line, all of it.
  std::string longLine;
  for (int i = 1; i <= 60; ++i) longLine += "word" + std::to_string(100 + i) + ' ';
  lines.insert(lines.begin() + 100, longLine);
  const QString pdf = QString::fromStdString(dir.file("report.pdf"));
  script.expectResults([&](CResultsDialog& results) {
    script.printToFile(pdf);
    results.printButton().click();
  });
  showReport(lines);
  ASSERT_TRUE(QFileInfo::exists(pdf));
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
    GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  EXPECT_EQ(pdfInfo(pdf, "Title"), "VeduvOzuz.Log");
  EXPECT_GE(pdfInfo(pdf, "Pages").toInt(), 3);
  // Nothing is lost between the pages.
  const QString text = poppler("pdftotext", {pdf, "-"});
  for (const char* line : {"report line 1001", "report line 1100", "report line 1200"})
    EXPECT_TRUE(text.contains(line)) << line;
  qsizetype wordAt = 0;
  for (int i = 1; i <= 60; ++i) {
    wordAt = text.indexOf("word" + QString::number(100 + i), wordAt);
    EXPECT_GE(wordAt, 0) << "word" << 100 + i;
  }
}

// A tab moves to the next stop of eight columns, in the text box and on paper alike, and a line of
// PL/SQL stays one line with its indentation.
TEST_F(ResultsDialog, PrintsATabAsTheTextBoxShowsIt) {
  const std::vector<std::string> lines = {"6)\tLN$Rec := :BL1.INDICE ;", "BEGIN", "\tIF x THEN", "\t\tNULL;",
                                          "END;"};
  const QString pdf = QString::fromStdString(dir.file("tabs.pdf"));
  script.expectResults([&](CResultsDialog& results) {
    const QFontMetricsF metrics(results.textBox().font());
    EXPECT_DOUBLE_EQ(results.textBox().tabStopDistance(), 8 * metrics.horizontalAdvance(QLatin1Char(' ')));
    script.printToFile(pdf);
    results.printButton().click();
  });
  showReport(lines);
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  QStringList printed = poppler("pdftotext", {"-layout", pdf, "-"}).split('\n');
  while (!printed.isEmpty() && printed.back().remove('\f').trimmed().isEmpty()) printed.removeLast();
  ASSERT_EQ(printed.size(), static_cast<qsizetype>(lines.size())) << printed.join('\n').toStdString();
  // "-layout" shows the columns as spaces, the left margin removed.
  EXPECT_EQ(printed[0].indexOf("LN$Rec"), 8);
  EXPECT_EQ(printed[1].indexOf("BEGIN"), 0);
  EXPECT_EQ(printed[2].indexOf("IF x"), 8);
  EXPECT_EQ(printed[3].indexOf("NULL;"), 16);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// A long print takes a while, so one of the two Qt builds runs it.
TEST_F(ResultsDialog, PrintsEveryLineOfAReportOfThousandsOfPagesInOrder) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  // Past about 160,000 lines a report laid out as one document lost pages.
  constexpr int kLines = 200000;
  std::vector<std::string> lines;
  std::string report;
  for (int i = 1; i <= kLines; ++i) {
    lines.push_back("line " + std::to_string(i) + " of the long report");
    report += lines.back() + '\n';
  }
  const QString pdf = QString::fromStdString(dir.file("long.pdf"));
  script.expectResults([&](CResultsDialog& results) {
    script.printToFile(pdf);
    results.printButton().click();
  });
  showFile(report);
  EXPECT_TRUE(script.messages.empty());

  std::vector<std::string> printed;
  for (QString line : poppler("pdftotext", {pdf, "-"}).split('\n')) {
    line.remove('\f');  // the page breaks
    if (!line.isEmpty()) printed.push_back(line.toStdString());
  }
  ASSERT_EQ(printed.size(), lines.size());
  const auto [expected, actual] = std::mismatch(lines.begin(), lines.end(), printed.begin());
  EXPECT_EQ(expected, lines.end()) << "printed \"" << *actual << "\" for \"" << *expected << '"';
}
#endif

TEST_F(ResultsDialog, AnEmptyReportPrintsOneBlankPage) {
  const QString pdf = QString::fromStdString(dir.file("empty.pdf"));
  script.expectResults([&](CResultsDialog& results) {
    script.printToFile(pdf);
    results.printButton().click();
  });
  // The file exists with no bytes in it, so no message about a missing file comes before the
  // window.
  showFile("");
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
    GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  EXPECT_EQ(pdfInfo(pdf, "Pages"), "1");
}

// The choices that the print would ignore are not offered, whichever of them the dialog has.
void expectOnlyTheWholeReportOffered(QPrintDialog& print) {
  for (const auto option : {QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCurrentPage,
                            QAbstractPrintDialog::PrintSelection})
    EXPECT_FALSE(print.testOption(option)) << option;
  print.show();
  for (QAbstractButton* button : print.findChildren<QAbstractButton*>())
    if (button->text().contains("Options")) button->click();  // the dialog's choices, folded at first
  for (const char* name : {"printRange", "printCurrentPage", "printSelection"}) {
    const auto* choice = print.findChild<QAbstractButton*>(QString::fromLatin1(name));
    EXPECT_TRUE(choice == nullptr || !choice->isVisible() || !choice->isEnabled()) << name;
  }
}

TEST_F(ResultsDialog, PrintUsesWhatPageSetupChoseAndTheFilePrintedToLast) {
  const QString pdf = QString::fromStdString(dir.file("kept.pdf"));
  script.expectResults([&](CResultsDialog& results) {
    script.expectDialog([](QDialog& dialog) {
      auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
      ASSERT_NE(setup, nullptr) << dialog.windowTitle().toStdString();
      setup->printer()->setPageOrientation(QPageLayout::Landscape);
      setup->done(QDialog::Accepted);
    });
    results.pageSetupButton().click();
    script.expectDialog([&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      ASSERT_NE(print, nullptr);
      EXPECT_EQ(print->printer()->pageLayout().orientation(), QPageLayout::Landscape);
      expectOnlyTheWholeReportOffered(*print);
      print->printer()->setOutputFileName(pdf);
      print->done(QDialog::Accepted);
    });
    results.printButton().click();
  });
  showFile("text\n");
  ASSERT_TRUE(QFileInfo::exists(pdf));
  if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
    // "W x H pts": a landscape page is wider than it is high.
    const QStringList size = pdfInfo(pdf, "Page size").split(' ');
    ASSERT_GE(size.size(), 3);
    EXPECT_GT(size[0].toDouble(), size[2].toDouble()) << size.join(' ').toStdString();
  }
  // The next window's Page Setup and Print start from the kept choices.
  script.expectResults([&](CResultsDialog& results) {
    script.expectDialog([](QDialog& dialog) {
      auto* setup = qobject_cast<QPageSetupDialog*>(&dialog);
      ASSERT_NE(setup, nullptr);
      EXPECT_EQ(setup->printer()->pageLayout().orientation(), QPageLayout::Landscape);
      setup->reject();
    });
    results.pageSetupButton().click();
    script.expectDialog([&](QDialog& dialog) {
      auto* print = qobject_cast<QPrintDialog*>(&dialog);
      ASSERT_NE(print, nullptr);
      EXPECT_EQ(print->printer()->outputFileName(), pdf);
      print->reject();
    });
    results.printButton().click();
  });
  EXPECT_EQ(session->results().closeAndShow(), StepEnd::Done);
}

// Every dialog opens inside the screen's available area, its buttons within reach, whatever
// the size of the screen (the X server stage runs this on one of 640 x 480 too).
TEST_F(ResultsDialog, EveryDialogOpensWithinTheScreen) {
  const QRect screen = frame().screen()->availableGeometry();
  const auto expectWithin = [&screen](const QWidget& dialog) {
    EXPECT_TRUE(screen.contains(dialog.frameGeometry()))
        << dialog.windowTitle().toStdString() << " at " << dialog.frameGeometry().x() << ','
        << dialog.frameGeometry().y() << ' ' << dialog.frameGeometry().width() << 'x'
        << dialog.frameGeometry().height();
  };
  frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
  script.expectResults([&](CResultsDialog& results) {
    expectWithin(results);
    for (QPushButton* button : results.findChildren<QPushButton*>())
      EXPECT_TRUE(results.rect().contains(button->geometry())) << button->text().toStdString();
    script.expectDialog([&](QDialog& dialog) {
      expectWithin(dialog);
      dialog.reject();
    });
    results.pageSetupButton().click();
    script.expectDialog([&](QDialog& dialog) {
      expectWithin(dialog);
      dialog.reject();
    });
    results.printButton().click();
  });
  showFile("text\n");
  script.chooseFiles({});
  view().selectForms();
  ASSERT_EQ(script.fileDialogs.size(), 1u);
  EXPECT_TRUE(screen.contains(script.fileDialogs[0].frame));
}

// At its least size no button of the window covers another, and each showing opens at the size
// and in the maximised state in which the last one closed.
TEST_F(ResultsDialog, KeepsItsButtonsApartAndItsSizeAndStateBetweenShowings) {
  frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame()));
  session->results().offerHtmlPage("page.html", [] { return std::string("<p>page</p>"); });
  QSize chosen;
  script.expectResults([&](CResultsDialog& results) {
    results.show();  // a hidden window is laid out when it shows
    results.resize(results.minimumSize());
    const QList<QPushButton*> buttons = results.findChildren<QPushButton*>();
    for (const QPushButton* button : buttons) {
      EXPECT_TRUE(results.rect().contains(button->geometry())) << button->text().toStdString();
      for (const QPushButton* other : buttons)
        if (other != button) {
          EXPECT_FALSE(button->geometry().intersects(other->geometry()))
              << button->text().toStdString() << " covers " << other->text().toStdString();
        }
    }
    chosen = results.minimumSize() + QSize(40, 30);
    results.resize(chosen);
  });
  showFile("text\n");
  script.expectResults([&](CResultsDialog& results) {
    EXPECT_EQ(results.size(), chosen);
    results.setWindowState(Qt::WindowMaximized);
  });
  EXPECT_EQ(session->results().closeAndShow(), StepEnd::Done);
  script.expectResults(
      [&](CResultsDialog& results) { EXPECT_TRUE(results.windowState() & Qt::WindowMaximized); });
  EXPECT_EQ(session->results().closeAndShow(), StepEnd::Done);
}

}  // namespace
}  // namespace torvane::testing
