#include "win32/ResultsDialog.h"

#include <richedit.h>

#include <string>

#include "report/ResultsWindow.h"
#include "win32/Resource.h"
#include "win32/Win32UserInterface.h"

namespace torvane::win32 {

namespace {

// Appends the report's chunks to the rich-text box, read in the ANSI code page.
class RichEditSink : public TextSink {
 public:
  explicit RichEditSink(HWND box) : box_(box) {}
  void append(std::string_view chunk) override {
    const std::string text(chunk);
    SendMessageA(box_, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SETTEXTEX how{ST_SELECTION, CP_ACP};
    SendMessageA(box_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how), reinterpret_cast<LPARAM>(text.c_str()));
  }

 private:
  HWND box_;
};

struct DialogState {
  ResultsWindow& results;
  Win32UserInterface& ui;
  const std::function<void()>& loaded;
  POINT least{};  // the template's size, the least the window takes
  int okFromRight = 0;
};

void layOut(HWND dialog, const DialogState& state) {
  RECT client;
  GetClientRect(dialog, &client);
  HWND ok = GetDlgItem(dialog, IDOK);
  RECT okRect;
  GetWindowRect(ok, &okRect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&okRect), 2);
  SetWindowPos(ok, nullptr, client.right - state.okFromRight, okRect.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT margins{7, 25, 7, 7};
  MapDialogRect(dialog, &margins);
  SetWindowPos(GetDlgItem(dialog, IDC_RESULTS_TEXT), nullptr, margins.left, margins.top,
               client.right - margins.left - margins.right, client.bottom - margins.top - margins.bottom,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(dialog, nullptr, TRUE);
}

void initialise(HWND dialog, DialogState& state) {
  RECT window;
  GetWindowRect(dialog, &window);
  state.least = {window.right - window.left, window.bottom - window.top};
  RECT client;
  GetClientRect(dialog, &client);
  RECT ok;
  GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&ok), 2);
  state.okFromRight = client.right - ok.left;
  state.ui.setResultsWindow(dialog);

  HWND box = GetDlgItem(dialog, IDC_RESULTS_TEXT);
  SendMessageA(box, EM_EXLIMITTEXT, 0, 0x7FFFFFFE);
  SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_FIXED_FONT)), FALSE);
  RichEditSink sink(box);
  state.results.loadInto(sink);
  SendMessageA(box, EM_SETSEL, 0, 0);
  ShowWindow(GetDlgItem(dialog, IDC_RESULTS_SAVE_HTML), state.results.offersHtmlPage() ? SW_SHOW : SW_HIDE);
  // Printing is not there yet in this front end.
  EnableWindow(GetDlgItem(dialog, ID_FILE_PRINT), FALSE);
  EnableWindow(GetDlgItem(dialog, ID_FILE_PAGE_SETUP), FALSE);
  state.loaded();
  SetFocus(box);
}

INT_PTR CALLBACK resultsProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(dialog, DWLP_USER, lParam);
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      initialise(dialog, *state);
      return FALSE;  // the focus is set
    case WM_SIZE:
      layOut(dialog, *state);
      return TRUE;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = state->least;
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDC_RESULTS_SAVE_HTML:
          state->results.saveHtmlPage();
          return TRUE;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return FALSE;
}

}  // namespace

void runResultsDialog(HINSTANCE instance, HWND owner, ResultsWindow& results, Win32UserInterface& ui,
                      const std::function<void()>& loaded) {
  DialogState state{results, ui, loaded};
  ui.services().runModal(instance, IDD_RESULTS, owner, resultsProcedure, reinterpret_cast<LPARAM>(&state));
  ui.setResultsWindow(nullptr);
}

}  // namespace torvane::win32
