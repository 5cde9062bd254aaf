#include "shell/CTorvaneApp.h"

#include <QFile>
#include <new>
#include <string>
#include <utility>

#include "forms/platform/PlatformFormsApi.h"
#include "shell/CMainFrame.h"
#include "shell/MessageBoxes.h"
#include "shell/ShellSession.h"
#include "shell/TextConversion.h"
#include "ui/Messages.h"

namespace torvane {

namespace {

// "/x" is a switch where Windows programs take them; elsewhere "/" begins an absolute path.
#ifdef _WIN32
constexpr bool kSlashSwitches = true;
#else
constexpr bool kSlashSwitches = false;
#endif

bool isSwitch(const QString& argument) {
  return argument.startsWith(QLatin1Char('-')) || (kSlashSwitches && argument.startsWith(QLatin1Char('/')));
}

// A failure outside a command, in the same box as a command's failures.
void showFailure(std::string text) { messageBox(errorMessage(std::move(text)), nullptr)->exec(); }

}  // namespace

std::optional<QString> commandLineFile(const QStringList& arguments) {
  // The first argument is the program.
  for (auto i = arguments.size() - 1; i >= 1; --i)
    if (!isSwitch(arguments[i])) return arguments[i];
  return std::nullopt;
}

CTorvaneApp::CTorvaneApp(int& argc, char** argv) : QApplication(argc, argv) {
  // The per-user settings key is Quenbrook\Torvane.
  setOrganizationName(QStringLiteral("Quenbrook"));
  setApplicationName(QStringLiteral("Torvane"));
}

CTorvaneApp::~CTorvaneApp() = default;

bool CTorvaneApp::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    // A comparison names its modules itself; here no module is at hand.
    showFailure(kNotEnoughMemory);
    return false;
  }
}

bool CTorvaneApp::initInstance() {
  // A file named on the command line is opened as the document, which reads nothing from it.
  if (const auto file = commandLineFile(arguments()); file && !QFile(*file).open(QIODevice::ReadOnly)) {
    showFailure("Cannot Open File '" + toCore(*file) + "'");
    return false;
  }
  std::string failure;
  std::unique_ptr<FormsApi> api = createPlatformFormsApi(failure);
  if (api == nullptr) {
    showFailure(failure);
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
