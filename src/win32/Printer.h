#pragma once

#include <windows.h>

#include <string>

namespace torvane::win32 {

// The printer, paper and orientation chosen in Page Setup or the print dialog, kept for the rest
// of the run so that every print starts from them.
struct PrinterSettings {
  PrinterSettings() = default;
  ~PrinterSettings();
  PrinterSettings(const PrinterSettings&) = delete;
  PrinterSettings& operator=(const PrinterSettings&) = delete;

  HGLOBAL devMode = nullptr;
  HGLOBAL devNames = nullptr;
};

// A printer's device context and its print job: one job at a time, page after page.
class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  virtual HDC dc() const = 0;
  // The printer's name, for a message when printing fails.
  virtual std::string name() const = 0;
  virtual bool startJob(const char* documentName) = 0;
  virtual bool startPage() = 0;
  virtual bool endPage() = 0;
  // Ends the job, or abandons it when a page failed.
  virtual void endJob(bool completed) = 0;
};

}  // namespace torvane::win32
