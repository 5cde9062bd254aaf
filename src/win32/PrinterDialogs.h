#pragma once

#include <windows.h>

#include <memory>

#include "win32/Printer.h"

namespace torvane::win32 {

// The system's print dialog over the run's printer settings, which take the choice: the whole
// report is printed, so it has no page range, selection or printing to a file. None when cancelled.
std::unique_ptr<PrintTarget> pickPrinter(HWND owner, PrinterSettings& settings);

// The system's Page Setup dialog over the run's printer settings (printer, paper, orientation);
// the margins are the printout's own.
void setUpPages(HWND owner, PrinterSettings& settings);

}  // namespace torvane::win32
