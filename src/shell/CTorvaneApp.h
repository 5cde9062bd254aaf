#pragma once

#include <QApplication>
#include <memory>
#include <optional>

namespace torvane {

class ShellSession;

// The file named on the command line, if any: the last argument that is not a switch ("-x",
// and on Windows "/x").
std::optional<QString> commandLineFile(const QStringList& arguments);

// The application: starts the toolkit, names the settings key and opens the main window.
class CTorvaneApp : public QApplication {
  Q_OBJECT

 public:
  CTorvaneApp(int& argc, char** argv);
  ~CTorvaneApp() override;

  // The start-up; false when the program has to end.
  bool initInstance();
  int run();

  // Every event's handling; memory that runs out there is told, not a crash.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  std::unique_ptr<ShellSession> session_;
};

}  // namespace torvane
