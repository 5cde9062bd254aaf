#pragma once

#include <memory>

class QPrinter;

namespace torvane {

// The application's printer settings that "Page Setup" edits and keeps for the run
// of the program; printing starts from the default printer instead.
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
