#include "shell/UrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <memory>
#include <utility>

namespace torvane {

void openWithDesktop(const QUrl& url, OpenedCallback done) {
#if defined(Q_OS_WIN)
  // The shell's answer there is the viewer's start itself.
  done(QDesktopServices::openUrl(url));
#elif defined(Q_OS_MACOS)
  runOpener(QStringLiteral("open"), {url.toString()}, std::move(done));
#else
  runOpener(QStringLiteral("xdg-open"), {url.toString()}, std::move(done));
#endif
}

void runOpener(const QString& program, const QStringList& arguments, OpenedCallback done) {
  auto* process = new QProcess;
  // Answered once, by whichever of the two signals comes first.
  auto answer = std::make_shared<OpenedCallback>(std::move(done));
  const auto finish = [process, answer](bool opened) {
    if (!*answer) return;
    std::exchange(*answer, {})(opened);
    process->deleteLater();
  };
  QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                   [finish](int code, QProcess::ExitStatus status) {
                     finish(status == QProcess::NormalExit && code == 0);
                   });
  QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
    // A crash is told by finished as well.
    if (error == QProcess::FailedToStart) finish(false);
  });
  process->start(program, arguments);
}

}  // namespace torvane
