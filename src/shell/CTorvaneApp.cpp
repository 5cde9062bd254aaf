#include "shell/CTorvaneApp.h"

#include <QFile>
#include <QMessageBox>
#include <new>

#include "forms/PlatformFormsApi.h"
#include "shell/CMainFrame.h"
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

// A failure outside a command, whose text may name a file: shown as plain text, never read as markup.
void showFailure(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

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
    showFailure(QStringLiteral("Error"), QString::fromLatin1(kNotEnoughMemory));
    return false;
  }
}

bool CTorvaneApp::initInstance() {
  // A file named on the command line is opened as the document, which reads nothing from it.
  if (const auto file = commandLineFile(arguments()); file && !QFile(*file).open(QIODevice::ReadOnly)) {
    showFailure(QStringLiteral("Torvane"), QStringLiteral("Cannot Open File '") + *file + '\'');
    return false;
  }
  std::string failure;
  std::unique_ptr<FormsApi> api = createPlatformFormsApi(failure);
  if (api == nullptr) {
    showFailure(QStringLiteral("Error"), fromCore(failure));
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
