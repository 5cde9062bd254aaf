#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/EditorCommand.h"
#include "shell/ShellServices.h"

namespace torvane {
class CResultsDialog;
}

namespace torvane::testing {

// Platform services that answer every dialog from a script, so that nothing blocks, and
// record what the program asked for.
class ScriptedServices {
 public:
  using DialogHandler = std::function<void(QDialog&)>;

  struct Message {
    QString caption;
    QString text;
    Qt::TextFormat textFormat;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QWidget* owner;
    QString ownerClass;  // the owner's class, for owners gone by the time of the check
  };

  struct FileDialog {
    QString title;
    QStringList nameFilters;
    QString defaultSuffix;
    QFileDialog::FileMode mode;
    QFileDialog::AcceptMode acceptMode;
    QStringList selectedFiles;  // what the dialog proposes
    QRect frame;                // where it opens
  };

  // Services bound to this script, which must outlive them.
  ShellServices services();

  // The next modal dialogs, in order; one that comes unscripted fails the test.
  void expectDialog(DialogHandler handler);
  void answerMessage(QMessageBox::StandardButton button);
  // Answers the next print dialog by printing to a PDF file.
  void printToFile(const QString& pdf);
  // Looks at the results window, then presses its "Ok".
  void expectResults(std::function<void(CResultsDialog&)> inspect = {});
  // The answer of the next file dialog; none cancels it.
  void chooseFiles(QStringList files);
  // Types the text into the next file dialog's name box, in the directory, and presses its
  // button, as the user would.
  void typeFileNames(QString directory, QString text);

  bool allAnswered() const { return handlers_.empty() && files_.empty(); }

  std::vector<QString> dialogTitles;
  std::vector<Message> messages;
  std::vector<QString> resultsTexts;
  std::vector<FileDialog> fileDialogs;
  std::vector<ProgramCommand> startedPrograms;
  std::vector<QUrl> openedUrls;
  // Whether the desktop's opener, once it has ended, has opened an address with a viewer.
  bool viewerStarts = true;
  QProcessEnvironment environment;
  // Caps, Num and Scroll Lock, in the order of kLockKeys; unknown unless set.
  std::array<std::optional<bool>, kLockKeys.size()> lockStates{};

 private:
  void runModal(QDialog& dialog);
  QStringList runFileDialog(QFileDialog& dialog);

  std::deque<DialogHandler> handlers_;
  std::deque<std::function<QStringList(QFileDialog&)>> files_;
};

}  // namespace torvane::testing
