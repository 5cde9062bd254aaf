// The desktop program's windows under Wine against the stand-in library: each page is filled and
// its button pressed, with every dialog answered by the scripted services, and its log must be
// the one the command line writes on the same inputs.
#include <windows.h>
// After windows.h, whose types they use.
#include <commctrl.h>
#include <prsht.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedServices.h"
#include "forms/platform/PlatformFormsApi.h"
#include "report/ResultsWindow.h"
#include "win32/DesktopContext.h"
#include "win32/MainFrame.h"
#include "win32/ReportPrintout.h"
#include "win32/Resource.h"
#include "win32/Win32UserInterface.h"

namespace torvane::win32::testing {
namespace {

namespace fs = std::filesystem;

// The path is that of the running test program, since a null module names the process's own
// executable.
std::string programDirectory() {
  std::array<char, MAX_PATH> path{};
  GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
  return fs::path(path.data()).parent_path().string();
}

// Binary mode keeps line ends as they are, so two logs compare byte for byte. A file that cannot
// be opened gives an empty string rather than an error, and callers have to tell that case apart
// themselves.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The extra character is room for the terminating zero. GetWindowTextA returns the count it copied
// without that zero, so the second resize cuts it off: a text of 4 characters gets a buffer of 5
// and ends as a string of 4.
std::string windowText(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Runs torvane-cli.exe beside this program in the directory; its exit status.
DWORD runCommandLine(const fs::path& directory, const std::string& arguments) {
  // No separate program name is passed below, so the first token of this line names the program;
  // the quotes keep a directory with spaces in one token.
  std::string line = "\"" + programDirectory() + "\\torvane-cli.exe\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // The directory becomes the child's current one, so relative names in its arguments resolve
  // there. A process that does not start gives 0xFFFF.
  if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                     directory.string().c_str(), &startup, &process) == FALSE)
    return 0xFFFF;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}

// Lets the windows paint what they were sent.
void pumpMessages() {
  // One drain of the queue is not enough, as handling a message can lead to more and timers fire
  // later. Ten rounds with a pause of 50 ms give the windows at least half a second.
  for (int round = 0; round < 10; ++round) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(50);
  }
}

// Writes what the screen shows of the window as a 24-bit BMP file.
bool saveScreenshot(HWND window, const fs::path& file) {
  // The copy below is taken from the screen and not from the window, so the window must have been
  // painted first, and whatever covers it ends up in the picture.
  pumpMessages();
  RECT area;
  GetWindowRect(window, &area);
  const int width = area.right - area.left, height = area.bottom - area.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context, so the old one goes
  // back before the pixels are read.
  SelectObject(memory, old);
  // A positive height asks for the rows from the bottom up, which is the order a BMP file stores
  // them in. At 24 bits there is no colour table, so the header alone can serve as the BITMAPINFO.
  BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  // Rows of a BMP are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes (15 +
  // 3) / 4 * 4 = 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  std::vector<char> pixels(stride * static_cast<std::size_t>(height));
  const int rows = GetDIBits(memory, picture, 0, static_cast<UINT>(height), pixels.data(),
                             reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // Checked only after the handles are released, so a short read takes the same way out of the
  // clean-up as a full one.
  if (rows != height) return false;
  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = 0x4D42;  // "BM"
  fileHeader.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  fileHeader.bfSize = static_cast<DWORD>(fileHeader.bfOffBits + pixels.size());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&fileHeader), sizeof(fileHeader));
  out.write(reinterpret_cast<const char*>(&header), sizeof(header));
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return out.good();
}

// Each test gets its own work directory with copies of the samples, a scripted user and a frame on
// the screen. The members are declared in the order they depend on each other, so destruction runs
// backwards from the frame; script_ must stay ahead of services_, whose callbacks point into it.
class DesktopTest : public ::testing::Test {
 protected:
  // The context is put together from the objects made before it and the frame from the context, so
  // the steps cannot be reordered. A failed ASSERT leaves at once with the later pointers still
  // null; the test body is then skipped, but TearDown still runs.
  void SetUp() override {
    const char* samples = std::getenv("TORVANE_SAMPLES_DIR");
    ASSERT_NE(samples, nullptr) << "TORVANE_SAMPLES_DIR names the samples";
    samples_ = samples;
    work_ = fs::temp_directory_path() / "torvane-desktop-test";
    freshSamples();
    std::string failure;
    api_ = createPlatformFormsApi(failure);
    ASSERT_NE(api_, nullptr) << failure;
    services_ = script_.services();
    ui_ = std::make_unique<Win32UserInterface>(GetModuleHandleA(nullptr), services_);
    results_ = std::make_unique<ResultsWindow>(*ui_);
    document_ = std::make_unique<Document>(work_.string());
    context_ = std::make_unique<DesktopContext>(
        DesktopContext{GetModuleHandleA(nullptr), services_, *api_, *ui_, *results_, *document_, modules_});
    frame_ = std::make_unique<MainFrame>(*context_, *ui_);
    ASSERT_TRUE(frame_->create(SW_SHOW));
  }
  void TearDown() override {
    // frame_ is null when SetUp stopped early. The window is destroyed here, while the objects it
    // was built on still exist.
    if (frame_ != nullptr) DestroyWindow(frame_->window());
    // With an error code remove_all does not throw, so a file still held open cannot fail the test
    // at this point.
    std::error_code ignored;
    fs::remove_all(work_, ignored);
  }

  // Empties the work directory before copying, so changed modules and anything else written there
  // are gone afterwards. The samples must be plain files, as copy_file throws on a directory.
  void freshSamples() {
    fs::remove_all(work_);
    fs::create_directories(work_);
    for (const auto& entry : fs::directory_iterator(samples_))
      fs::copy_file(entry.path(), work_ / entry.path().filename());
  }
  std::string module(const char* name) const { return (work_ / name).string(); }
  void addModules(std::initializer_list<const char*> names) {
    for (const char* name : names) modules_.add(module(name));
  }
  // Each entry brings its own leading space, so the list can be appended to a command line
  // directly, and no modules give an empty string.
  std::string quotedModules() const {
    std::string list;
    for (const std::string& entry : modules_.entries()) list += " \"" + entry + "\"";
    return list;
  }

  // The page is selected before its window is asked for: a property sheet creates a page when it
  // is first shown, and until then there is no handle to return.
  HWND page(int index) {
    HWND sheet = frame_->sheet();
    PropSheet_SetCurSel(sheet, nullptr, index);
    return PropSheet_IndexToHwnd(sheet, index);
  }
  // Sends the notification a click would cause, without changing the control itself. SendMessageA
  // returns only when the handler is done, so any dialog the button opens has been answered and
  // closed by then.
  static void press(HWND page, int control) {
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(page, control)));
  }
  // CB_SELECTSTRING searches the whole list from the start (-1) for an entry beginning with the
  // text, ignoring case. It changes the selection without telling the parent, so the notification
  // has to be sent separately.
  static void choose(HWND page, int control, const char* entry) {
    HWND box = GetDlgItem(page, control);
    SendMessageA(box, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(entry));
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(control, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
  }

  // The page's log, then the command line's on fresh copies of the same modules, must be the same.
  void expectCommandLineLog(const std::string& arguments) {
    // The page's log is read before freshSamples() empties the directory. The modules are then
    // copied anew because the page may have changed them, and the command line must start from the
    // same state.
    const std::string desktop = readFile(document_->logPath());
    // Without this check, two logs that were never written would compare as equal.
    ASSERT_FALSE(desktop.empty()) << "the page wrote no log";
    freshSamples();
    const fs::path cliLog = work_ / "cli.log";
    // The exit status is not looked at. A program that fails to start leaves no cli.log, which
    // reads as empty and so differs from the page's log.
    runCommandLine(work_, arguments + " --quiet --log \"" + cliLog.string() + "\"" + quotedModules());
    EXPECT_EQ(desktop, readFile(cliLog)) << arguments;
  }
  // The results window as the page showed it.
  void expectResultsShown() {
    // Must be queued before the button is pressed, since the dialog is opened and destroyed within
    // that press. The text is copied out while the window exists.
    script_.dialogs.push_back(
        [this](HWND dialog) { shownReport_ = windowText(GetDlgItem(dialog, IDC_RESULTS_TEXT)); });
  }

  fs::path samples_;
  fs::path work_;
  ScriptedServices script_;
  DesktopServices services_;
  std::unique_ptr<FormsApi> api_;
  std::unique_ptr<Win32UserInterface> ui_;
  std::unique_ptr<ResultsWindow> results_;
  std::unique_ptr<Document> document_;
  ModuleList modules_;
  std::unique_ptr<DesktopContext> context_;
  std::unique_ptr<MainFrame> frame_;
  std::string shownReport_;
};

// The pages in tab order.
constexpr int kFind = 0, kReplace = 1, kTemplate = 2, kDestroy = 3, kCompare = 4, kSettings = 5;

TEST_F(DesktopTest, FindWritesTheCommandLinesLogAndShowsItInTheResultsWindow) {
  addModules({"CUSTOMERS.fmb", "ORDERS.fmb", "ORDERS_V2.fmb", "ORDERS_LIB.pll"});
  HWND find = page(kFind);
  SetDlgItemTextA(find, IDC_FIND_TEXT, "customer");
  // CheckDlgButton sets the mark without notifying the page, and press() notifies it without
  // setting the mark, so the two are needed together.
  CheckDlgButton(find, IDC_FIND_SELECT_ALL, BST_CHECKED);
  press(find, IDC_FIND_SELECT_ALL);
  expectResultsShown();
  press(find, IDC_FIND_SEARCH);
  // Comparing the whole list also shows that no other dialog was opened on the way.
  EXPECT_EQ(script_.dialogTemplates, std::vector<int>{IDD_RESULTS});
  EXPECT_NE(shownReport_.find("customer"), std::string::npos) << shownReport_;
  expectCommandLineLog("find customer --all");
}

TEST_F(DesktopTest, DestroyAsksFirstAndWritesTheCommandLinesLog) {
  addModules({"CUSTOMERS.fmb", "ORDERS.fmb", "ORDERS_V2.fmb"});
  HWND destroy = page(kDestroy);
  choose(destroy, IDC_DESTROY_TYPE, "Alert");
  SetDlgItemTextA(destroy, IDC_DESTROY_NAME, "DELETE_ALERT");
  press(destroy, IDC_DESTROY_BUTTON);
  // No answer was queued, so the scripted message box returned Ok and the destruction went ahead;
  // the command line gets --yes to match.
  ASSERT_FALSE(script_.messages.empty());
  EXPECT_EQ(script_.messages.front().style & MB_OKCANCEL, static_cast<UINT>(MB_OKCANCEL));
  expectCommandLineLog("destroy --yes --type ALERT --name DELETE_ALERT");
}

TEST_F(DesktopTest, TemplateCopiesFromThePickedFormAndWritesTheCommandLinesLog) {
  addModules({"CUSTOMERS.fmb", "ORDERS.fmb"});
  HWND copy = page(kTemplate);
  // The file dialog takes its answer from this queue during the press, so the pick has to be there
  // beforehand.
  script_.files.push_back({module("TEMPLATE.fmb")});
  press(copy, IDC_TEMPLATE_OPEN);
  choose(copy, IDC_TEMPLATE_TYPE, "Program Unit");
  choose(copy, IDC_TEMPLATE_NAME, "SHOW_ERROR");
  press(copy, IDC_TEMPLATE_COPY_REF);
  // The type and name are spelled in another case than on the page, so equal logs also require
  // that this spelling leaves no trace in them.
  expectCommandLineLog("template --template \"" + module("TEMPLATE.fmb") +
                       "\" --type \"program unit\" --name show_error");
}

TEST_F(DesktopTest, CompareAndTheFullComparisonWriteTheCommandLinesLogs) {
  struct Case {
    bool full;
    const char* arguments;
  };
  // Both rounds use the same frame, so the second one also has to cope with the fields and the
  // check box as the first left them. The test adds no modules to the list; the two forms reach
  // the command line as arguments.
  for (const Case& row : {Case{false, "compare"}, Case{true, "compare --full"}}) {
    HWND compare = page(kCompare);
    SetDlgItemTextA(compare, IDC_COMPARE_FORM_A, module("ORDERS.fmb").c_str());
    SetDlgItemTextA(compare, IDC_COMPARE_FORM_B, module("ORDERS_V2.fmb").c_str());
    CheckDlgButton(compare, IDC_COMPARE_FULL, row.full ? BST_CHECKED : BST_UNCHECKED);
    expectResultsShown();
    press(compare, IDC_COMPARE_BUTTON);
    expectCommandLineLog(std::string(row.arguments) + " \"" + module("ORDERS.fmb") + "\" \"" +
                         module("ORDERS_V2.fmb") + "\"");
    // A second round that wrote nothing must not find the log of the first.
    fs::remove(document_->logPath());
  }
}

// Enter in a page's box presses that page's button, through the frame's dialog keys as the
// message loop passes them; the page of settings has no button and Enter does nothing there.
TEST_F(DesktopTest, EnterPressesTheCurrentPagesButton) {
  addModules({"CUSTOMERS.fmb", "ORDERS.fmb", "ORDERS_V2.fmb"});
  // The focus is checked first because the key is meant for the control that has it. The message
  // is then handed to the frame directly, and true means that the frame consumed it and a message
  // loop would not dispatch it again.
  auto enter = [this](HWND page, int box) {
    HWND control = GetDlgItem(page, box);
    SetFocus(control);
    EXPECT_EQ(GetFocus(), control);
    MSG key{control, WM_KEYDOWN, VK_RETURN, 0x001C0001, 0, {}};
    EXPECT_TRUE(frame_->takesDialogMessage(key));
  };
  HWND destroy = page(kDestroy);
  choose(destroy, IDC_DESTROY_TYPE, "Alert");
  SetDlgItemTextA(destroy, IDC_DESTROY_NAME, "DELETE_ALERT");
  // The scripted answer would otherwise be Ok. With Cancel the page stops after its question,
  // which is why no results dialog may have opened below.
  script_.messageAnswers.push_back(IDCANCEL);
  enter(destroy, IDC_DESTROY_NAME);
  ASSERT_EQ(script_.messages.size(), 1U) << "Destroy asks first";
  EXPECT_TRUE(script_.dialogTemplates.empty());

  HWND find = page(kFind);
  SetDlgItemTextA(find, IDC_FIND_TEXT, "customer");
  CheckDlgButton(find, IDC_FIND_SELECT_ALL, BST_CHECKED);
  press(find, IDC_FIND_SELECT_ALL);
  enter(find, IDC_FIND_TEXT);
  EXPECT_EQ(script_.dialogTemplates, std::vector<int>{IDD_RESULTS});

  // The key is still consumed here, but both counts stay at the 1 they had reached before: no
  // further dialog and no further question.
  enter(page(kSettings), IDC_SETTINGS_LOG_FILE);
  EXPECT_EQ(script_.dialogTemplates.size(), 1U);
  EXPECT_EQ(script_.messages.size(), 1U);
}

// Not a check: the stage asks for pictures of each page and of the results window, and looks
// at them.
TEST_F(DesktopTest, ScreenshotsOfEveryPageAndTheResultsWindow) {
  const char* directory = std::getenv("TORVANE_SCREENSHOT_DIR");
  if (directory == nullptr) GTEST_SKIP() << "TORVANE_SCREENSHOT_DIR names where the pictures go";
  addModules({"CUSTOMERS.fmb", "ORDERS.fmb", "ORDERS_V2.fmb"});
  SetForegroundWindow(frame_->window());
  constexpr std::array<const char*, 6> kNames = {"find",    "replace", "template",
                                                 "destroy", "compare", "settings"};
  // The names stand in tab order, so the index serves both as the page number and as the place in
  // the list.
  for (std::size_t index = 0; index < kNames.size(); ++index) {
    page(static_cast<int>(index));
    EXPECT_TRUE(saveScreenshot(frame_->window(),
                               fs::path(directory) / ("windows-" + std::string(kNames[index]) + ".bmp")));
  }
  HWND find = page(kFind);
  SetDlgItemTextA(find, IDC_FIND_TEXT, "customer");
  CheckDlgButton(find, IDC_FIND_SELECT_ALL, BST_CHECKED);
  press(find, IDC_FIND_SELECT_ALL);
  // By the time this runs the dialog has been shown, and it is destroyed right after, so the
  // picture has to be taken inside.
  script_.dialogs.push_back([directory](HWND dialog) {
    EXPECT_TRUE(saveScreenshot(dialog, fs::path(directory) / "windows-results.bmp"));
  });
  press(find, IDC_FIND_SEARCH);
}

TEST_F(DesktopTest, PrintMakesOneJobOfTheReportFromThePageSetupChoiceKeptForTheRun) {
  addModules({"CUSTOMERS.fmb", "ORDERS.fmb"});
  HWND find = page(kFind);
  SetDlgItemTextA(find, IDC_FIND_TEXT, "customer");
  CheckDlgButton(find, IDC_FIND_SELECT_ALL, BST_CHECKED);
  press(find, IDC_FIND_SELECT_ALL);
  std::size_t reportPages = 0;
  script_.dialogs.push_back([&](HWND dialog) {
    press(dialog, ID_FILE_PAGE_SETUP);
    press(dialog, ID_FILE_PRINT);
    // A memory device context like the one the scripted printer draws on, so both lay the report
    // out with the same metrics and their page counts can be compared.
    HDC memory = CreateCompatibleDC(nullptr);
    reportPages = ReportPrintout(memory, readFile(document_->logPath())).pages().pageCount();
    DeleteDC(memory);
  });
  press(find, IDC_FIND_SEARCH);
  // The report shown again prints with the same choice; a cancelled print dialog prints nothing.
  script_.dialogs.push_back([&](HWND dialog) {
    press(dialog, ID_FILE_PRINT);
    // From here on the scripted print dialog returns no printer, as a cancelled one would. Print
    // is pressed three times in all, and two jobs are expected.
    script_.printerPicked = false;
    press(dialog, ID_FILE_PRINT);
  });
  ui_->showResults(*results_);
  EXPECT_EQ(script_.pageSetups, 1U);
  ASSERT_EQ(script_.printJobs.size(), 2U);
  for (const ScriptedServices::PrintJob& job : script_.printJobs) {
    EXPECT_EQ(job.name, "VeduvOzuz.Log");
    EXPECT_EQ(job.pages, reportPages);
    EXPECT_TRUE(job.ended);
    EXPECT_NE(job.settings, nullptr);
    // The handle itself is compared and not its contents. The same handle in both jobs, and in ui_
    // afterwards, shows that the choice outlived the first results window.
    EXPECT_EQ(job.settings, script_.printJobs.front().settings);
  }
  EXPECT_EQ(ui_->printerSettings().devMode, script_.printJobs.front().settings);
}

// Laid out and drawn on a memory device context of the screen: whole inches less an inch each side,
// as many rows of the font as fit, every line of a long report on its page in order.
TEST(ReportPrintoutTest, LaysALongReportOutPageByPageOnADeviceContext) {
  constexpr std::size_t kLines = 200000;
  std::string report;
  for (std::size_t line = 1; line <= kLines; ++line) report += "line " + std::to_string(line) + "\n";
  HDC dc = CreateCompatibleDC(nullptr);
  const int inchX = GetDeviceCaps(dc, LOGPIXELSX);
  const int inchY = GetDeviceCaps(dc, LOGPIXELSY);
  // Integer division drops the part of an inch left over. At 96 pixels to the inch, a width of
  // 1920 is 20 inches and the right edge 1920 - 96 = 1824; a height of 1080 is cut to 11 inches,
  // 1056, and the bottom edge is 960.
  const RECT expectedArea{inchX, inchY, GetDeviceCaps(dc, HORZRES) / inchX * inchX - inchX,
                          GetDeviceCaps(dc, VERTRES) / inchY * inchY - inchY};
  {
    // The inner block ends the printout before the device context it works on is deleted.
    const ReportPrintout printout(dc, report);
    EXPECT_TRUE(EqualRect(&printout.textArea(), &expectedArea));
    TEXTMETRICA font{};
    // Measures the font now selected in dc, so the printout must still be alive and have its own
    // font selected for the row height to agree with rowsPerPage().
    GetTextMetricsA(dc, &font);
    EXPECT_EQ(font.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "a fixed pitch reads as the bit clear";
    const auto rowHeight = static_cast<std::size_t>(font.tmHeight + font.tmExternalLeading);
    const auto height = static_cast<std::size_t>(expectedArea.bottom - expectedArea.top);
    const std::size_t rows = height / rowHeight;
    ASSERT_GT(rows, 1U);
    const PrintedPages& pages = printout.pages();
    ASSERT_EQ(pages.rowsPerPage(), rows);
    ASSERT_EQ(pages.pageCount(), (kLines + rows - 1) / rows);
    for (std::size_t index = 0; index < pages.pageCount(); ++index) {
      const std::vector<std::string_view> page = pages.page(index);
      const std::size_t first = index * rows + 1;
      const std::size_t last = std::min(kLines, first + rows - 1);
      ASSERT_EQ(page.size(), last - first + 1) << "page " << index;
      ASSERT_EQ(page.front(), "line " + std::to_string(first)) << "page " << index;
      ASSERT_EQ(page.back(), "line " + std::to_string(last)) << "page " << index;
    }

    // The first page is drawn: its first row has black in the text area, nothing left of it.
    HBITMAP paper = CreateCompatibleBitmap(dc, expectedArea.right + inchX, expectedArea.bottom + inchY);
    // A new memory device context holds a bitmap of one pixel, so a real one is needed to draw on.
    // Made compatible with that context it is monochrome, so text has no grey edges and a test for
    // pure black is enough.
    HGDIOBJ old = SelectObject(dc, paper);
    // The contents of a new bitmap are undefined, so it is whitened before any black can count as
    // ink.
    PatBlt(dc, 0, 0, expectedArea.right + inchX, expectedArea.bottom + inchY, WHITENESS);
    printout.draw(0);
    auto inkIn = [dc](int left, int right, int top, int bottom) {
      for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
          if (GetPixel(dc, x, y) == RGB(0, 0, 0)) return true;
      return false;
    };
    const int firstRowBottom = expectedArea.top + static_cast<int>(rowHeight);
    EXPECT_TRUE(inkIn(expectedArea.left, expectedArea.left + 8 * font.tmAveCharWidth, expectedArea.top,
                      firstRowBottom));
    EXPECT_FALSE(inkIn(0, expectedArea.left, 0, firstRowBottom));
    // A bitmap cannot be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(paper);
  }
  DeleteDC(dc);
}

TEST_F(DesktopTest, ReplaceIsNotAvailableWithTheFormsLibrary) {
  HWND replace = page(kReplace);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(replace, IDC_REPLACE_BUTTON)));
  // IsWindowVisible also requires every parent to be visible, so this holds only because page()
  // made this page the current one.
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(replace, IDC_REPLACE_UNAVAILABLE)));
  EXPECT_EQ(windowText(GetDlgItem(replace, IDC_REPLACE_UNAVAILABLE)),
            "Not available with the Forms 6.0 library.");
}

TEST_F(DesktopTest, TemplatesAreLaidOutInMsSansSerifEightAtSixByThirteen) {
  // A dialog unit is a quarter of the font's mean width and an eighth of its height.
  RECT units{0, 0, 4, 8};
  // Mapping 4 by 8 units therefore gives the mean width and the height themselves. Another font
  // behind the dialogs would change both numbers and with them the size of every control on the
  // page.
  MapDialogRect(page(kFind), &units);
  EXPECT_EQ(units.right, 6);
  EXPECT_EQ(units.bottom, 13);
}

TEST_F(DesktopTest, TheLockKeysPanesShowWhichKeysAreOn) {
  HWND status = FindWindowExA(frame_->window(), nullptr, STATUSCLASSNAMEA, nullptr);
  ASSERT_NE(status, nullptr);
  // SB_GETTEXTA is given no buffer size, so the array must be longer than any text a pane can
  // hold; the longest expected here is "SCRL".
  auto pane = [status](int index) {
    std::array<char, 16> text{};
    SendMessageA(status, SB_GETTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    return std::string(text.data());
  };
  // The second state is the reverse of the first, so each pane is seen both filled and emptied
  // again.
  for (const auto& [caps, num, scroll] :
       {std::array<bool, 3>{true, false, true}, std::array<bool, 3>{false, true, false}}) {
    script_.lockKeys = {{VK_CAPITAL, caps}, {VK_NUMLOCK, num}, {VK_SCROLL, scroll}};
    // The timer message is sent directly, so the panes are brought up to date within this call and
    // the test need not wait for a tick.
    SendMessageA(frame_->window(), WM_TIMER, 1, 0);
    EXPECT_EQ(pane(1), caps ? "CAP" : "");
    EXPECT_EQ(pane(2), num ? "NUM" : "");
    EXPECT_EQ(pane(3), scroll ? "SCRL" : "");
  }
}

}  // namespace
}  // namespace torvane::win32::testing

int main(int argc, char** argv) {
  // The window classes must be registered before the first test creates a window that uses them.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  // Loading this library registers the RICHEDIT50W class. A dialog template with such a control
  // cannot be created without it, and the handle is not kept because the library stays loaded
  // until the program ends.
  LoadLibraryA("msftedit.dll");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
