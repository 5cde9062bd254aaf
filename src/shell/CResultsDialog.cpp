#include "shell/CResultsDialog.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "report/ResultsWindow.h"
#include "shell/DialogBuilder.h"
#include "shell/ModalUserInterface.h"
#include "shell/PageSetupSettings.h"
#include "shell/ReportPrinter.h"
#include "shell/RunPainting.h"
#include "shell/ScreenFit.h"
#include "shell/TextBoxSink.h"
#include "shell/TextConversion.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// Small enough for any screen, large enough that "Ok" stays this far from the last button.
constexpr int kOkClearance = 6;
// Leaves the text box 28 units of height, from 25 down to 53.
constexpr int kMinimumHeight = 60;

// The keys that move through the report and how each moves the text box's scroll bars. The
// buttons pass them on to the window, and the read-only box scrolls on Home and End alone.
struct ScrollKey {
  // Both key and modifiers have to match exactly, so Ctrl+Page Down is not covered by the Page
  // Down row.
  int key;
  Qt::KeyboardModifiers modifiers;
  QAbstractSlider::SliderAction vertical;
  QAbstractSlider::SliderAction horizontal;
};
// Ctrl+End goes to the last line but back to the left edge, so the start of that line is in view.
const std::array<ScrollKey, 4> kScrollKeys = {{
    {Qt::Key_PageDown, Qt::NoModifier, QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderNoAction},
    {Qt::Key_PageUp, Qt::NoModifier, QAbstractSlider::SliderPageStepSub, QAbstractSlider::SliderNoAction},
    {Qt::Key_Home, Qt::ControlModifier, QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, Qt::ControlModifier, QAbstractSlider::SliderToMaximum, QAbstractSlider::SliderToMinimum},
}};

// The print dialog of the whole report. Some versions of the toolkit's own dialog still offer a page
// range, whatever its options say, once another printer has been chosen in it; the choices are
// hidden, names as the toolkit gives them, each time it shows.
class WholeReportPrintDialog : public QPrintDialog {
 public:
  using QPrintDialog::QPrintDialog;

  void setVisible(bool visible) override {
    QPrintDialog::setVisible(visible);
    if (!visible) return;
    for (const char* name :
         {"printRange", "pagesRadioButton", "pagesLineEdit", "printCurrentPage", "printSelection"})
      if (auto* choice = findChild<QWidget*>(QString::fromLatin1(name))) choice->hide();
  }
};

// The report's columns line up only in a font of fixed pitch; some platforms' themes (Qt 5's
// offscreen one) name a proportional font as their fixed one.
QFont reportFont() {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontInfo(fixed).fixedPitch()) return fixed;
  QFont monospace(QStringLiteral("monospace"), fixed.pointSize());
  monospace.setStyleHint(QFont::TypeWriter);
  return monospace;
}

}  // namespace

CResultsDialog::CResultsDialog(ResultsWindow& window, ModalUserInterface& ui, PageSetupSettings& pageSetup,
                               ResultsPlacement& placement, QWidget* owner)
    : QDialog(owner),
      window_(window),
      ui_(ui),
      pageSetup_(pageSetup),
      placement_(placement),
      builder_(*this, dialogLayout(IDD_RESULTS)) {
  const std::string_view caption = builder_.layout().caption;
  setWindowTitle(QString::fromLatin1(caption.data(), static_cast<int>(caption.size())));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  const DialogBuilder& build = builder_;
  okButton_ = build.button(IDC_OK_BUTTON);
  okButton_->setDefault(true);
  textBox_ = new QPlainTextEdit(this);
  textBox_->setReadOnly(true);
  textBox_->setUndoRedoEnabled(false);
  textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
  textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textBox_->setFont(reportFont());
  textBox_->setTabStopDistance(tabStopDistance(textBox_->font()));
  build.place(*textBox_, IDC_RESULTS_TEXT);
  printButton_ = build.button(ID_FILE_PRINT);
  pageSetupButton_ = build.button(ID_FILE_PAGE_SETUP);
  // "Save as HTML…" follows "Page Setup", for a report that has a page.
  saveHtmlButton_ = build.button(IDC_RESULTS_SAVE_HTML, QStringLiteral("Save as HTML\u2026"));
  const bool offersPage = window_.offersHtmlPage();
  saveHtmlButton_->setVisible(offersPage);
  setTabOrder(okButton_, textBox_);
  setTabOrder(textBox_, printButton_);
  setTabOrder(printButton_, pageSetupButton_);
  setTabOrder(pageSetupButton_, saveHtmlButton_);
  const QPushButton& lastButton = offersPage ? *saveHtmlButton_ : *pageSetupButton_;
  const DialogUnits& units = builder_.units();
  const DialogLayout& layout = builder_.layout();
  const int okRoom =
      units.x(layout.width - build.row(IDC_OK_BUTTON).rect.x);  // "Ok" and the margin right of it
  setMinimumSize(lastButton.geometry().right() + 1 + units.x(kOkClearance) + okRoom, units.y(kMinimumHeight));
  const QSize size = placement_.size.isValid() ? placement_.size : units.size(layout.width, layout.height);
  resize(sizeOnScreen(*this, size.expandedTo(minimumSize())));
  if (placement_.maximised) setWindowState(windowState() | Qt::WindowMaximized);
  placeControls();

  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(printButton_, &QPushButton::clicked, this, &CResultsDialog::print);
  connect(pageSetupButton_, &QPushButton::clicked, this, &CResultsDialog::pageSetup);
  connect(saveHtmlButton_, &QPushButton::clicked, this, [this] { window_.saveHtmlPage(); });
}

void CResultsDialog::done(int result) {
  placement_.maximised = isMaximized();
  placement_.size = placement_.maximised ? normalGeometry().size() : size();
  QDialog::done(result);
}

void CResultsDialog::resizeEvent(QResizeEvent* event) {
  placeControls();
  QDialog::resizeEvent(event);
}

void CResultsDialog::keyPressEvent(QKeyEvent* event) {
  // Qt marks keys of the numeric pad with an extra modifier; without removing it, Page Down on the
  // pad would not match its row.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  for (const ScrollKey& scroll : kScrollKeys) {
    if (event->key() != scroll.key || modifiers != scroll.modifiers) continue;
    textBox_->verticalScrollBar()->triggerAction(scroll.vertical);
    textBox_->horizontalScrollBar()->triggerAction(scroll.horizontal);
    return;
  }
  // Other keys keep the usual dialog behaviour, such as Escape to close.
  QDialog::keyPressEvent(event);
}

void CResultsDialog::placeControls() {
  // "Ok" keeps its distance from the right edge, the text box its margins.
  const DialogUnits& units = builder_.units();
  const DialogLayout& layout = builder_.layout();
  okButton_->move(width() - units.x(layout.width - builder_.row(IDC_OK_BUTTON).rect.x), okButton_->y());
  const DialogRect text = builder_.row(IDC_RESULTS_TEXT).rect;
  textBox_->setGeometry(QRect(QPoint(units.x(text.x), units.y(text.y)),
                              QPoint(width() - units.x(layout.width - text.x - text.width) - 1,
                                     height() - units.y(layout.height - text.y - text.height) - 1)));
}

void CResultsDialog::loadReport() {
  textBox_->clear();
  TextBoxSink sink(*textBox_);
  // A report that cannot be read was shown as such, and closeAndShow gives that to the command.
  static_cast<void>(window_.loadInto(sink));
  loadedChunks_ = sink.chunks();
  textBox_->moveCursor(QTextCursor::Start);
}

void CResultsDialog::print() {
  // The choices of Page Setup hold for every print of the run, and so does the file printed to last.
  QPrinter& printer = pageSetup_.printer();
  printer.setPrintRange(QPrinter::AllPages);
  WholeReportPrintDialog dialog(&printer, this);
  // The whole report is printed: no page range, current page or selection to choose.
  QAbstractPrintDialog::PrintDialogOptions options =
      QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
#ifndef Q_OS_WIN
  // Elsewhere printing to a file is how the dialog offers a PDF, often the only printer.
  options |= QAbstractPrintDialog::PrintToFile;
#endif
  dialog.setOptions(options);
  ui_.runModal(dialog);
  if (dialog.result() != QDialog::Accepted) return;
  ui_.setWaitCursor(true);
  const int pages = printText(textBox_->toPlainText(), textBox_->font(), printer, paintDuringRun);
  ui_.setWaitCursor(false);
  if (pages > 0) return;
  const QString target =
      printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
  ui_.showMessage(
      message(MessageKind::Failure, MessageOwner::ResultsWindow, "Cannot Print to '" + toCore(target) + "'"));
}

void CResultsDialog::pageSetup() {
  // The dialog works on the printer kept by pageSetup_, which was passed in by reference, so the
  // choices outlast this window. QPageSetupDialog stores them in that printer itself when
  // accepted, so the result needs no check.
  QPageSetupDialog dialog(&pageSetup_.printer(), this);
  ui_.runModal(dialog);
}

}  // namespace torvane
