#include "ScriptedServices.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "shell/CResultsDialog.h"
#include "shell/FileDialogs.h"
#include "shell/TypedNamesFileDialog.h"

namespace torvane::testing {

ShellServices ScriptedServices::services() {
  return {
      [this](QDialog& dialog) { runModal(dialog); },
      [this](QFileDialog& dialog) { return runFileDialog(dialog); },
      [this](const QString& program, const QStringList& arguments) {
        startedPrograms.push_back({program, arguments});
        return true;
      },
      [this](const QUrl& url, const OpenedCallback& done) {
        openedUrls.push_back(url);
        done(viewerStarts);
      },
      [this](LockKey key) { return lockStates[static_cast<std::size_t>(key)]; },
      environment,
  };
}

void ScriptedServices::expectDialog(DialogHandler handler) { handlers_.push_back(std::move(handler)); }

void ScriptedServices::answerMessage(QMessageBox::StandardButton button) {
  expectDialog([button](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    ASSERT_NE(box, nullptr) << "a message box was expected, not " << dialog.windowTitle().toStdString();
    // The box must really offer the button. Clicking it lets the box set its own result, as a
    // user's click would.
    ASSERT_NE(box->button(button), nullptr) << box->text().toStdString();
    box->button(button)->click();
  });
}

void ScriptedServices::printToFile(const QString& pdf) {
  expectDialog([pdf](QDialog& dialog) {
    auto* print = qobject_cast<QPrintDialog*>(&dialog);
    ASSERT_NE(print, nullptr) << dialog.windowTitle().toStdString();
    // The file name must be set before the dialog is accepted, since the caller may print as soon
    // as it returns.
    print->printer()->setOutputFileName(pdf);
    print->done(QDialog::Accepted);
  });
}

void ScriptedServices::expectResults(std::function<void(CResultsDialog&)> inspect) {
  expectDialog([inspect = std::move(inspect)](QDialog& dialog) {
    auto* results = qobject_cast<CResultsDialog*>(&dialog);
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    // When a message box comes instead, its text goes into the failure and shows what went wrong.
    ASSERT_NE(results, nullptr) << "the results window was expected, not "
                                << dialog.windowTitle().toStdString()
                                << (box != nullptr ? ": " + box->text().toStdString() : std::string());
    // The inspection may click buttons that open further dialogs, so it runs while the window is
    // still open.
    if (inspect) inspect(*results);
    results->okButton().click();
  });
}

void ScriptedServices::chooseFiles(QStringList files) {
  files_.push_back([files = std::move(files)](QFileDialog&) { return files; });
}

void ScriptedServices::typeFileNames(QString directory, QString text) {
  files_.push_back([directory = std::move(directory), text = std::move(text)](QFileDialog& dialog) {
    dialog.setDirectory(directory);
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    EXPECT_NE(nameBox, nullptr);
    if (nameBox == nullptr) return QStringList();
    nameBox->setText(text);
    static_cast<QDialog&>(dialog).accept();  // public there, and the dialog's own is called
    return dialog.result() == QDialog::Accepted ? chosenFiles(dialog) : QStringList();
  });
}

void ScriptedServices::runModal(QDialog& dialog) {
  dialogTitles.push_back(dialog.windowTitle());
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    QPushButton* defaultButton = box->defaultButton();
    messages.push_back(
        {box->windowTitle(), box->text(), box->textFormat(), box->icon(), box->standardButtons(),
         defaultButton != nullptr ? box->standardButton(defaultButton) : QMessageBox::NoButton,
         box->parentWidget(),
         box->parentWidget() != nullptr ? box->parentWidget()->metaObject()->className() : ""});
  }
  if (auto* results = qobject_cast<CResultsDialog*>(&dialog))
    resultsTexts.push_back(results->textBox().toPlainText());
  if (handlers_.empty()) {
    ADD_FAILURE() << "unexpected dialog \"" << dialog.windowTitle().toStdString() << "\"";
    dialog.reject();
    return;
  }
  const DialogHandler handler = std::move(handlers_.front());
  handlers_.pop_front();
  handler(dialog);
}

QStringList ScriptedServices::runFileDialog(QFileDialog& dialog) {
  fileDialogs.push_back({dialog.windowTitle(), dialog.nameFilters(), dialog.defaultSuffix(),
                         dialog.fileMode(), dialog.acceptMode(), dialog.selectedFiles(),
                         dialog.frameGeometry()});
  if (files_.empty()) {
    ADD_FAILURE() << "unexpected file dialog \"" << dialog.windowTitle().toStdString() << "\"";
    return {};
  }
  const auto answer = std::move(files_.front());
  files_.pop_front();
  return answer(dialog);
}

}  // namespace torvane::testing
