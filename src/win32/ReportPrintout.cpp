#include "win32/ReportPrintout.h"

#include <string>

namespace torvane::win32 {

namespace {

constexpr int kFontPoints = 10;

// One device pixel a logical unit.
HDC inPixels(HDC dc) {
  SetMapMode(dc, MM_TEXT);
  return dc;
}

RECT textAreaOf(HDC dc) {
  const int printableWidth = GetDeviceCaps(dc, HORZRES);
  const int printableHeight = GetDeviceCaps(dc, VERTRES);
  const int inchX = GetDeviceCaps(dc, LOGPIXELSX);
  const int inchY = GetDeviceCaps(dc, LOGPIXELSY);
  const int width = printableWidth / inchX * inchX;
  const int height = printableHeight / inchY * inchY;
  const RECT inside{inchX, inchY, width - inchX, height - inchY};
  // A page too small for the margins is printed on all of its printable area.
  if (inside.right <= inside.left || inside.bottom <= inside.top)
    return {0, 0, printableWidth, printableHeight};
  return inside;
}

HFONT fixedFont(HDC dc) {
  return CreateFontA(-MulDiv(kFontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE,
                     FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, "Courier New");
}

TEXTMETRICA metricsOf(HDC dc) {
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  return metrics;
}

int rowHeightOf(const TEXTMETRICA& metrics) { return metrics.tmHeight + metrics.tmExternalLeading; }

}  // namespace

ReportPrintout::ReportPrintout(HDC dc, std::string_view text)
    : dc_(inPixels(dc)),
      font_(fixedFont(dc_)),
      oldFont_(SelectObject(dc_, font_)),
      area_(textAreaOf(dc_)),
      rowHeight_(rowHeightOf(metricsOf(dc_))),
      pages_(text, {area_.right - area_.left, area_.bottom - area_.top, rowHeight_,
                    metricsOf(dc_).tmAveCharWidth}) {}

ReportPrintout::~ReportPrintout() {
  SelectObject(dc_, oldFont_);
  DeleteObject(font_);
}

void ReportPrintout::draw(std::size_t page) const {
  SetTextColor(dc_, RGB(0, 0, 0));
  SetBkMode(dc_, TRANSPARENT);
  int top = area_.top;
  for (const std::string_view row : pages_.page(page)) {
    TextOutA(dc_, area_.left, top, row.data(), static_cast<int>(row.size()));
    top += rowHeight_;
  }
}

std::size_t printReport(PrintTarget& printer, std::string_view text) {
  const ReportPrintout printout(printer.dc(), text);
  if (!printer.startJob(kPrintJobName)) return 0;
  const std::size_t count = printout.pages().pageCount();
  for (std::size_t page = 0; page < count; ++page) {
    if (!printer.startPage()) {
      printer.endJob(false);
      return 0;
    }
    printout.draw(page);
    if (!printer.endPage()) {
      printer.endJob(false);
      return 0;
    }
  }
  printer.endJob(true);
  return count;
}

}  // namespace torvane::win32
