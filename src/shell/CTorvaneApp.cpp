#include "shell/CTorvaneApp.h"

#include <QFile>
#include <QMessageBox>

#include "forms/PlatformFormsApi.h"
#include "shell/CMainFrame.h"
#include "shell/ShellSession.h"
#include "shell/TextConversion.h"

namespace torvane {

std::optional<QString> commandLineFile(const QStringList& arguments) {
  // The first argument is the program.
  for (auto i = arguments.size() - 1; i >= 1; --i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1Char('/'))) return argument;
  }
  return std::nullopt;
}

CTorvaneApp::CTorvaneApp(int& argc, char** argv) : QApplication(argc, argv) {
  // The per-user settings key is Quenbrook\Torvane.
  setOrganizationName(QStringLiteral("Quenbrook"));
  setApplicationName(QStringLiteral("Torvane"));
}

CTorvaneApp::~CTorvaneApp() = default;

bool CTorvaneApp::initInstance() {
  // A file named on the command line is opened as the document, which reads nothing from it.
  if (const auto file = commandLineFile(arguments()); file && !QFile(*file).open(QIODevice::ReadOnly)) {
    QMessageBox::warning(nullptr, QStringLiteral("Torvane"),
                         QStringLiteral("Cannot Open File '") + *file + '\'');
    return false;
  }
  std::string failure;
  std::unique_ptr<FormsApi> api = createPlatformFormsApi(failure);
  if (api == nullptr) {
    QMessageBox::warning(nullptr, QStringLiteral("Error"), fromCore(failure));
    return false;
  }
  session_ = std::make_unique<ShellSession>(std::move(api), platformServices());
  CMainFrame& frame = session_->frame();
  frame.show();
  frame.repaint();
  return true;
}

int CTorvaneApp::run() { return initInstance() ? exec() : 1; }

}  // namespace torvane
