#pragma once

#include <windows.h>

#include <string_view>

#include "report/PrintedPages.h"
#include "win32/Printer.h"

namespace torvane::win32 {

// A report laid out on a device context, one device pixel a unit: inside one-inch margins of
// the printable area taken in whole inches (all of it when that leaves nothing), in a font of
// fixed pitch of 10 points, as the other desktop program prints.
class ReportPrintout {
 public:
  ReportPrintout(HDC dc, std::string_view text);
  ~ReportPrintout();
  ReportPrintout(const ReportPrintout&) = delete;
  ReportPrintout& operator=(const ReportPrintout&) = delete;

  const PrintedPages& pages() const { return pages_; }
  const RECT& textArea() const { return area_; }
  // Draws one page's rows on the device context from the top of the text area.
  void draw(std::size_t page) const;

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ oldFont_;
  RECT area_;
  int rowHeight_;
  PrintedPages pages_;
};

// Prints the text as one job named "VeduvOzuz.Log"; the pages printed, 0 when the job failed.
std::size_t printReport(PrintTarget& printer, std::string_view text);

}  // namespace torvane::win32
