#pragma once

#include <QDialog>

#include "shell/DialogBuilder.h"
#include "shell/ResultsPlacement.h"

class QPlainTextEdit;
class QPushButton;

namespace torvane {

class PageSetupSettings;

class ResultsWindow;
class ModalUserInterface;

// The results window on screen: "Torvane Results" with the report in a read-only text
// box, "Ok", "Print", "Page Setup" and, for a report with an HTML page, "Save as HTML…".
// Built anew, with an empty text box, each time. It can be resized, down to where no button
// covers another, and maximised, and opens as it last closed; the text box fills it below
// the buttons. The keys that move through the report work wherever the
// focus is, "Ok" included.
class CResultsDialog : public QDialog {
  Q_OBJECT

 public:
  CResultsDialog(ResultsWindow& window, ModalUserInterface& ui, PageSetupSettings& pageSetup,
                 ResultsPlacement& placement, QWidget* owner);

  void done(int result) override;

  // Fills the text box from the report file, as the window opens.
  void loadReport();
  void print();
  void pageSetup();

  QPlainTextEdit& textBox() const { return *textBox_; }
  QPushButton& okButton() const { return *okButton_; }
  QPushButton& printButton() const { return *printButton_; }
  QPushButton& pageSetupButton() const { return *pageSetupButton_; }
  QPushButton& saveHtmlButton() const { return *saveHtmlButton_; }
  // The chunks appended by the last loading.
  int loadedChunks() const { return loadedChunks_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void placeControls();

  ResultsWindow& window_;
  ModalUserInterface& ui_;
  PageSetupSettings& pageSetup_;
  ResultsPlacement& placement_;
  DialogBuilder builder_;
  QPushButton* okButton_;
  QPlainTextEdit* textBox_;
  QPushButton* printButton_;
  QPushButton* pageSetupButton_;
  QPushButton* saveHtmlButton_;
  int loadedChunks_ = 0;
};

}  // namespace torvane
