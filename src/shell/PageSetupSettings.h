#pragma once

#include <memory>

class QPrinter;

namespace torvane {

// The application's printer, whose settings "Page Setup" and the print dialog edit and keep
// for the run of the program: every print uses them.
class PageSetupSettings {
 public:
  PageSetupSettings();
  ~PageSetupSettings();
  PageSetupSettings(const PageSetupSettings&) = delete;
  PageSetupSettings& operator=(const PageSetupSettings&) = delete;

  // Made on first use, since finding the printers can take a while.
  QPrinter& printer();

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace torvane
