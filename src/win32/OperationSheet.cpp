#include "win32/OperationSheet.h"

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "win32/DesktopContext.h"
#include "win32/OperationPages.h"
#include "win32/Resource.h"

namespace torvane::win32 {

namespace {

// The pages in tab order; Replace follows Find, as in the Qt program.
constexpr std::array<int, 6> kPageTemplates = {IDD_PAGE_FIND,    IDD_PAGE_REPLACE, IDD_PAGE_TEMPLATE,
                                               IDD_PAGE_DESTROY, IDD_PAGE_COMPARE, IDD_PAGE_SETTINGS};

// A sheet made modeless becomes a child: its template loses the popup frame before it is built.
int CALLBACK sheetCallback(HWND, UINT message, LPARAM parameter) {
  if (message == PSCB_PRECREATE) {
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(parameter);
    // A DLGTEMPLATEEX begins with its version and signature, its style after them.
    auto* style = reinterpret_cast<WORD*>(dialog)[1] == 0xFFFF ? reinterpret_cast<DWORD*>(parameter) + 3
                                                               : &dialog->style;
    *style = (*style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_THICKFRAME)) | WS_CHILD |
             WS_TABSTOP | DS_CONTROL;
  }
  return 0;
}

}  // namespace

HWND createOperationSheet(HWND view, DesktopContext& context) {
  HINSTANCE instance = context.instance;
  std::array<PROPSHEETPAGEA, kPageTemplates.size()> pages{};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    pages[i].dwSize = sizeof(PROPSHEETPAGEA);
    pages[i].hInstance = instance;
    pages[i].pszTemplate = MAKEINTRESOURCEA(kPageTemplates[i]);
    pages[i].pfnDlgProc = pageProcedure;
    pages[i].lParam = reinterpret_cast<LPARAM>(&context);
  }
  PROPSHEETHEADERA header{};
  header.dwSize = sizeof(header);
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_MODELESS | PSH_NOAPPLYNOW | PSH_USECALLBACK;
  header.hwndParent = view;
  header.hInstance = instance;
  header.pszCaption = MAKEINTRESOURCEA(IDS_SHEET_CAPTION);
  header.nPages = static_cast<UINT>(pages.size());
  header.ppsp = pages.data();
  header.pfnCallback = sheetCallback;
  const auto sheet = reinterpret_cast<HWND>(PropertySheetA(&header));
  if (sheet == nullptr) return nullptr;

  // The child sheet has no OK, Cancel or Help: only the tabs and the pages, in the placeholder.
  // 0x3021 is the Apply button.
  for (const int button : {IDOK, IDCANCEL, IDHELP, 0x3021})
    if (HWND control = GetDlgItem(sheet, button)) ShowWindow(control, SW_HIDE);
  RECT place;
  GetWindowRect(GetDlgItem(view, IDC_SHEET_PLACE), &place);
  MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&place), 2);
  // The sheet keeps the size that its tallest page, Compare with its Full comparison row, needs
  // where that is more than the placeholder's; the view grows to hold it.
  RECT sheetRect;
  GetWindowRect(sheet, &sheetRect);
  const int width = std::max<LONG>(place.right - place.left, sheetRect.right - sheetRect.left);
  const int height = std::max<LONG>(place.bottom - place.top, sheetRect.bottom - sheetRect.top);
  const int grow = height - (sheetRect.bottom - sheetRect.top);
  const int widen = width - (sheetRect.right - sheetRect.left);
  SetWindowPos(sheet, nullptr, place.left, place.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  HWND tabs = PropSheet_GetTabControl(sheet);
  RECT tabRect;
  GetWindowRect(tabs, &tabRect);
  SetWindowPos(tabs, nullptr, 0, 0, tabRect.right - tabRect.left + widen, tabRect.bottom - tabRect.top + grow,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  // Every page is made once, so that each one's controls exist from the start, then the first.
  for (std::size_t i = pages.size(); i-- > 0;) PropSheet_SetCurSel(sheet, nullptr, i);
  ShowWindow(sheet, SW_SHOW);
  return sheet;
}

}  // namespace torvane::win32
