/*
 * Runs the program's main window. During create, procedure ties the new window to its MainFrame
 * and onCreate builds the toolbar, status bar, view and operation sheet. Later messages go through
 * procedure to handle, which passes menu and toolbar commands to onCommand and size changes to
 * layOut. The module list in the shared context holds the data; the list box is a copy that
 * showModules refills after a change. The message loop has to offer messages to takesDialogMessage
 * before dispatching them, or keyboard navigation in the view and sheet is lost.
 */
#include "win32/MainFrame.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>

#include <shellapi.h>

#include "report/ReportPath.h"
#include "ui/Messages.h"
#include "win32/AboutBox.h"
#include "win32/DesktopContext.h"
#include "win32/FileDialogs.h"
#include "win32/OperationSheet.h"
#include "win32/Resource.h"
#include "win32/Win32UserInterface.h"

namespace torvane::win32 {

namespace {

constexpr const char* kClassName = "TorvaneMainFrame";
constexpr const char* kTitle = "Torvane";

// The toolbar's buttons, left to right, with the system's standard images.
struct ToolButton {
  // An index into the standard images that onCreate adds to the toolbar.
  int image;
  // Also the id of the string that gives the button's prompt and tooltip; 0 marks a separator.
  int command;
};
constexpr std::array<ToolButton, 7> kToolButtons = {{
    {STD_FILENEW, ID_FILE_NEW},
    {STD_FILEOPEN, ID_FILE_OPEN},
    {STD_DELETE, ID_FILE_REMOVE},
    {STD_UNDO, ID_APP_EXIT},
    {0, 0},  // separator
    {STD_PROPERTIES, ID_VIEW_LOG},
    {STD_HELP, ID_HELP_CONTENTS},
}};

// The status bar's panes: the prompt (and progress) first, then CAP, NUM and SCRL.
constexpr std::array<int, 4> kPaneWidths = {-1, 36, 36, 36};

// A command's string: the prompt before the line feed, the tooltip after it.
std::string commandString(HINSTANCE instance, UINT command, bool tooltip) {
  std::array<char, 512> text{};
  // A command without a string gives an empty text, which clears the prompt or shows no tooltip.
  if (LoadStringA(instance, command, text.data(), static_cast<int>(text.size())) == 0) return {};
  const std::string whole(text.data());
  // "Opens a form\nOpen" gives the prompt "Opens a form" and the tooltip "Open"; a string without
  // a line feed serves as both.
  const auto feed = whole.find('\n');
  if (feed == std::string::npos) return whole;
  return tooltip ? whole.substr(feed + 1) : whole.substr(0, feed);
}

// A bar takes room only while it is shown.
int barHeight(HWND bar) {
  if (bar == nullptr || IsWindowVisible(bar) == FALSE) return 0;
  RECT rect;
  GetWindowRect(bar, &rect);
  return rect.bottom - rect.top;
}

// The lock keys' panes, each with its text while its key is on.
struct LockPane {
  int key;
  UINT text;
};
// Entry i belongs to status bar pane i + 1, so the order here is the order on screen, and a new
// key also needs a width in kPaneWidths.
constexpr std::array<LockPane, 3> kLockPanes = {
    {{VK_CAPITAL, IDS_CAP}, {VK_NUMLOCK, IDS_NUM}, {VK_SCROLL, IDS_SCRL}}};
constexpr UINT_PTR kLockTimer = 1;
constexpr UINT kLockInterval = 250;  // ms; a key toggled in another window shows as soon

// The view's margin right of and below the sheet, as left of the list.
constexpr int kViewMargin = 7;

// Delete in the module list removes the selected entry.
INT_PTR CALLBACK viewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(view, DWLP_USER, lParam);
    return TRUE;
  }
  // Enter anywhere in the sheet reaches the view, the dialog that holds it, as its OK: the sheet
  // is given it, and presses the current page's button.
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    // Climbs from the focused control to the view's direct child that contains it. With the focus
    // in the module list this ends at the list, which has no current page, so Enter does nothing
    // there.
    HWND sheet = GetFocus();
    while (sheet != nullptr && GetParent(sheet) != view) sheet = GetParent(sheet);
    if (sheet != nullptr && PropSheet_GetCurrentPageHwnd(sheet) != nullptr)
      SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return TRUE;
  }
  // The command is posted, not sent, so the list box is refilled after its own key handling has
  // returned. The answer -2 tells the list box that the key is dealt with; -1 below leaves other
  // keys to its default action.
  if (message == WM_VKEYTOITEM && LOWORD(wParam) == VK_DELETE) {
    PostMessageA(GetParent(view), WM_COMMAND, ID_FILE_REMOVE, 0);
    return -2;
  }
  return message == WM_VKEYTOITEM ? -1 : FALSE;
}

// Keeps the last backslash, so a name can be appended directly. Without a backslash, npos + 1
// wraps to 0 and the result is empty.
std::string directoryOf(const std::string& path) { return path.substr(0, path.find_last_of('\\') + 1); }

std::string programPath() {
  std::array<char, MAX_PATH> path{};
  GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
  return path.data();
}

}  // namespace

MainFrame::MainFrame(DesktopContext& context, Win32UserInterface& ui)
    : context_(context), ui_(ui), instance_(context.instance) {}

bool MainFrame::create(int show) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance_;
  windowClass.hIcon = LoadIconA(instance_, MAKEINTRESOURCEA(IDR_MAINFRAME));
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  // A second frame in the same process (as in the tests) finds the class there already.
  if (RegisterClassExA(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  // The last argument reaches procedure in WM_NCCREATE. WM_CREATE is also handled inside this
  // call, so the bars, view and sheet have been tried by the time it returns.
  window_ = CreateWindowExA(0, kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                            LoadMenuA(instance_, MAKEINTRESOURCEA(IDR_MAINFRAME)), instance_, this);
  // onCreate cannot report failure itself: it returns early and leaves view_ or sheet_ null, which
  // is caught here.
  if (window_ == nullptr || view_ == nullptr || sheet_ == nullptr) return false;
  ui_.attach(window_, statusBar_, sheet_);
  fitToView();
  ShowWindow(window_, show);
  UpdateWindow(window_);
  return true;
}

// The sheet is asked first because it lies inside the view, which would otherwise treat the
// sheet's keys as its own. A message answered with true must not be translated or dispatched
// again.
bool MainFrame::takesDialogMessage(MSG& message) const {
  if (sheet_ != nullptr && PropSheet_IsDialogMessage(sheet_, &message)) return true;
  return view_ != nullptr && IsDialogMessageA(view_, &message);
}

LRESULT CALLBACK MainFrame::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* frame = static_cast<MainFrame*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    // CreateWindowExA has not returned yet, so window_ is set here for onCreate, which needs it as
    // the parent of the bars and the view.
    frame->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(frame));
  }
  // Messages that come before WM_NCCREATE find no frame stored and get the default handling.
  auto* frame = reinterpret_cast<MainFrame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return frame != nullptr ? frame->handle(message, wParam, lParam)
                          : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT MainFrame::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      onCreate();
      return 0;
    case WM_SIZE:
      layOut();
      return 0;
    case WM_COMMAND:
      onCommand(LOWORD(wParam));
      return 0;
    case WM_MENUSELECT:
      // This combination means that the menu has closed; command 0 brings back the ready prompt.
      showPrompt(HIWORD(wParam) == 0xFFFF && lParam == 0 ? 0 : LOWORD(wParam));
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        // The tooltip control reads the text after this handler has returned, so the string must
        // outlive the call.
        static std::string tooltip;
        tooltip = commandString(instance_, static_cast<UINT>(header->idFrom), true);
        info->lpszText = tooltip.data();
        return 0;
      }
      if (header->code == TBN_HOTITEMCHANGE) {
        const auto* hot = reinterpret_cast<NMTBHOTITEM*>(lParam);
        // Pointing at a button shows the same prompt as its menu command; leaving the button
        // restores the ready prompt.
        showPrompt((hot->dwFlags & HICF_LEAVING) != 0 ? 0 : static_cast<UINT>(hot->idNew));
        return 0;
      }
      break;
    }
    case WM_SETCURSOR:
      // Child windows offer this message to their parent first, so TRUE keeps the wait cursor over
      // them too.
      if (ui_.waiting()) {
        SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
        return TRUE;
      }
      break;
    case WM_TIMER:
      showLockKeys();
      return 0;
    case WM_DESTROY:
      KillTimer(window_, kLockTimer);
      // Ends the message loop, and with it the program's run, whether the window went by its close
      // box or by ID_APP_EXIT.
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

void MainFrame::onCreate() {
  toolbar_ = CreateWindowExA(0, TOOLBARCLASSNAMEA, nullptr,
                             WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT | CCS_TOP, 0, 0, 0, 0,
                             window_, nullptr, instance_, nullptr);
  // The toolbar has to know the structure's size before buttons are added.
  SendMessageA(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBADDBITMAP images{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  SendMessageA(toolbar_, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&images));
  std::array<TBBUTTON, kToolButtons.size()> buttons{};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].iBitmap = kToolButtons[i].image;
    buttons[i].idCommand = kToolButtons[i].command;
    buttons[i].fsState = TBSTATE_ENABLED;
    buttons[i].fsStyle = kToolButtons[i].command == 0 ? BTNS_SEP : BTNS_BUTTON;
  }
  SendMessageA(toolbar_, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
  SendMessageA(toolbar_, TB_AUTOSIZE, 0, 0);

  statusBar_ = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                               0, window_, nullptr, instance_, nullptr);
  showPrompt(0);

  SetTimer(window_, kLockTimer, kLockInterval, nullptr);

  view_ = CreateDialogParamA(instance_, MAKEINTRESOURCEA(IDD_TORVANE_FORM), window_, viewProcedure,
                             reinterpret_cast<LPARAM>(this));
  if (view_ == nullptr) return;
  sheet_ = createOperationSheet(view_, context_);
  if (sheet_ == nullptr) return;
  // The view's template grows to hold the sheet with its margin, and the list grows as much.
  RECT viewRect{0, 0, 420, 233};
  // Turns dialog units into pixels by the view's own font, so the sizes below can be compared with
  // window rectangles.
  MapDialogRect(view_, &viewRect);
  RECT margin{0, 0, kViewMargin, kViewMargin};
  MapDialogRect(view_, &margin);
  RECT sheetRect;
  GetWindowRect(sheet_, &sheetRect);
  // From screen to view coordinates: right and bottom then include the sheet's offset within the
  // view.
  MapWindowPoints(nullptr, view_, reinterpret_cast<POINT*>(&sheetRect), 2);
  // The larger extent wins in each direction. If the template is 380 pixels high and the sheet
  // with its margin ends at 400, the view becomes 400 high and the list grows by 20.
  viewSize_ = {std::max(viewRect.right, sheetRect.right + margin.right),
               std::max(viewRect.bottom, sheetRect.bottom + margin.bottom)};
  HWND list = GetDlgItem(view_, IDC_MODULE_LIST);
  RECT listRect;
  GetWindowRect(list, &listRect);
  SetWindowPos(list, nullptr, 0, 0, listRect.right - listRect.left,
               listRect.bottom - listRect.top + (viewSize_.cy - viewRect.bottom), SWP_NOZORDER | SWP_NOMOVE);
  ShowWindow(view_, SW_SHOW);
}

void MainFrame::onCommand(int command) {
  switch (command) {
    case ID_APP_EXIT:
      DestroyWindow(window_);
      break;
    case ID_FILE_OPEN:
      selectForms();
      break;
    case ID_FILE_NEW:
      // The list box does not follow the module list by itself, so showModules must come after the
      // change.
      context_.modules.clear();
      showModules();
      break;
    case ID_FILE_REMOVE:
      removeForm();
      break;
    case ID_VIEW_LOG:
      viewLog();
      break;
    case ID_HELP_CONTENTS:
      helpContents();
      break;
    case ID_APP_ABOUT:
      showAboutBox(window_, instance_);
      break;
    case ID_VIEW_TOOLBAR:
      toggleBar(toolbar_, command);
      break;
    case ID_VIEW_STATUS_BAR:
      toggleBar(statusBar_, command);
      break;
    default:
      break;
  }
}

void MainFrame::toggleBar(HWND bar, int command) {
  // The new state is taken from the window itself, so the menu's check mark cannot drift from what
  // is shown.
  const bool shown = IsWindowVisible(bar) == FALSE;
  ShowWindow(bar, shown ? SW_SHOW : SW_HIDE);
  CheckMenuItem(GetMenu(window_), static_cast<UINT>(command), shown ? MF_CHECKED : MF_UNCHECKED);
  fitToView();
}

// The bars place themselves first, because the view gets the height they leave.
void MainFrame::layOut() {
  if (toolbar_ != nullptr) SendMessageA(toolbar_, TB_AUTOSIZE, 0, 0);
  if (statusBar_ != nullptr) {
    SendMessageA(statusBar_, WM_SIZE, 0, 0);
    RECT client;
    GetClientRect(statusBar_, &client);
    std::array<int, kPaneWidths.size()> edges{};
    int right = client.right;
    // Works from the right edge inwards and stops before pane 0, which takes the rest, so its -1
    // is not read. With a client width of 800 and a base unit of 8, each lock pane is 36 * 8 / 4 =
    // 72 wide and the edges become 584, 656, 728 and 800.
    for (std::size_t i = kPaneWidths.size(); i-- > 1;) {
      edges[i] = right;
      right -= MulDiv(kPaneWidths[i], LOWORD(GetDialogBaseUnits()), 4);
    }
    edges[0] = right;
    SendMessageA(statusBar_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  }
  if (view_ != nullptr) {
    RECT client;
    GetClientRect(window_, &client);
    const int top = barHeight(toolbar_);
    SetWindowPos(view_, nullptr, 0, top, client.right, client.bottom - top - barHeight(statusBar_),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The window is sized so that the view's template fits its client area exactly.
void MainFrame::fitToView() {
  RECT frame{0, 0, viewSize_.cx, viewSize_.cy + barHeight(toolbar_) + barHeight(statusBar_)};
  // Adds the borders, caption and menu to the client size; TRUE stands for the menu. When the
  // window's size changes, WM_SIZE follows and layOut moves the view.
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window_, GWL_STYLE)), TRUE,
                     static_cast<DWORD>(GetWindowLongA(window_, GWL_EXSTYLE)));
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

void MainFrame::showPrompt(UINT command) {
  const std::string prompt =
      command == 0 ? commandString(instance_, IDS_READY, false) : commandString(instance_, command, false);
  SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(prompt.c_str()));
}

void MainFrame::showLockKeys() {
  for (std::size_t i = 0; i < kLockPanes.size(); ++i) {
    const bool on = context_.services.lockKeyOn(kLockPanes[i].key);
    const std::string text = on ? commandString(instance_, kLockPanes[i].text, false) : std::string();
    std::array<char, 16> shown{};
    SendMessageA(statusBar_, SB_GETTEXTA, i + 1, reinterpret_cast<LPARAM>(shown.data()));
    // The timer comes four times a second, so a pane is written only when its text differs, which
    // avoids needless repainting.
    if (text != shown.data())
      SendMessageA(statusBar_, SB_SETTEXTA, i + 1, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

// A cancelled dialog gives no paths, and the list is then shown again unchanged.
void MainFrame::selectForms() {
  for (const std::string& path :
       context_.services.pickFiles(window_, ui_, "Select Form(s)", kModuleFilter, true))
    context_.modules.add(path);
  showModules();
}

void MainFrame::removeForm() {
  // The list box position is used as the module list's index, which holds as long as showModules
  // adds the entries in their own order. With nothing selected the answer is LB_ERR and nothing is
  // removed.
  const auto selected = SendDlgItemMessageA(view_, IDC_MODULE_LIST, LB_GETCURSEL, 0, 0);
  if (selected == LB_ERR) return;
  context_.modules.removeAt(static_cast<int>(selected));
  showModules();
}

void MainFrame::showModules() {
  HWND list = GetDlgItem(view_, IDC_MODULE_LIST);
  // This also drops the selection, so after a removal an entry must be selected again before the
  // next one.
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  HDC context = GetDC(list);
  // A fresh device context has the system font; the widths match what is drawn only with the
  // list's own font selected. The previous font goes back before the context is released.
  const HGDIOBJ previous =
      SelectObject(context, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
  LONG widest = 0;
  for (const std::string& entry : context_.modules.entries()) {
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    SIZE extent{};
    GetTextExtentPoint32A(context, entry.c_str(), static_cast<int>(entry.size()), &extent);
    widest = std::max(widest, extent.cx);
  }
  SelectObject(context, previous);
  ReleaseDC(list, context);
  // A path wider than the list scrolls sideways.
  SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 4), 0);
}

void MainFrame::viewLog() {
  // The quotes keep a path with spaces together as one argument.
  const std::string command = "notepad.exe \"" + completeReportPath(context_.document.logPath()) + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // CreateProcessA takes the command line as a writable buffer, hence a copy that is not const.
  std::string line = command;
  if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &process) == FALSE) {
    ui_.showMessage(errorMessage("Cannot Start the Editor 'notepad.exe'"));
    return;
  }
  // Closing the handles does not end the editor; it runs on by itself, and the frame does not wait
  // for it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

void MainFrame::helpContents() {
  // The help page is beside the program, named as it is with ".html".
  const std::string program = programPath();
  // For "C:\Tools\torvane.exe" the name is "torvane.exe" and the help page
  // "C:\Tools\torvane.html".
  const std::string name = program.substr(program.find_last_of('\\') + 1);
  const std::string path = directoryOf(program) + name.substr(0, name.find_last_of('.')) + ".html";
  // Checked before opening, so that a missing page and a missing viewer get different messages.
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    ui_.showMessage(errorMessage("Cannot Open Help File '" + path + "'"));
    return;
  }
  const auto opened = reinterpret_cast<INT_PTR>(
      ShellExecuteA(window_, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecuteA reports success by a value above 32; lower values are error codes.
  if (opened <= 32) ui_.showMessage(errorMessage("Cannot Start a Viewer for '" + path + "'"));
}

}  // namespace torvane::win32
