#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace torvane {

class PageSetupSettings;
class ResultsWindow;
class ShellUserInterface;

// The results window on screen: "Torvane Results" with the report in a read-only text
// box, "Ok", "Print" and "Page Setup". Built anew, with an empty text box, each time.
class CResultsDialog : public QDialog {
  Q_OBJECT

 public:
  CResultsDialog(ResultsWindow& window, ShellUserInterface& ui, PageSetupSettings& pageSetup, QWidget* owner);

  // Fills the text box from the report file, as the window opens.
  void loadReport();
  void print();
  void pageSetup();

  QPlainTextEdit& textBox() const { return *textBox_; }
  QPushButton& okButton() const { return *okButton_; }
  QPushButton& printButton() const { return *printButton_; }
  QPushButton& pageSetupButton() const { return *pageSetupButton_; }
  // The chunks appended by the last loading.
  int loadedChunks() const { return loadedChunks_; }

 private:
  ResultsWindow& window_;
  ShellUserInterface& ui_;
  PageSetupSettings& pageSetup_;
  QPushButton* okButton_;
  QPlainTextEdit* textBox_;
  QPushButton* printButton_;
  QPushButton* pageSetupButton_;
  int loadedChunks_ = 0;
};

}  // namespace torvane
