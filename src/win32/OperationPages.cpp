#include "win32/OperationPages.h"

#include <prsht.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compare/CompareCommand.h"
#include "destroy/DestroyCommand.h"
#include "find/FindCommand.h"
#include "forms/FormsApi.h"
#include "fullcompare/FullCompareCommand.h"
#include "operation/ObjectTypes.h"
#include "replace/ReplaceCommand.h"
#include "replace/ReplaceTargets.h"
#include "template/TemplateCommand.h"
#include "template/TemplateNames.h"
#include "win32/DesktopContext.h"
#include "win32/FileDialogs.h"
#include "win32/Resource.h"
#include "workspace/Pages.h"

namespace torvane::win32 {

namespace {

std::string text(HWND page, int control) {
  HWND box = GetDlgItem(page, control);
  std::string result(static_cast<std::size_t>(GetWindowTextLengthA(box)) + 1, '\0');
  result.resize(
      static_cast<std::size_t>(GetWindowTextA(box, result.data(), static_cast<int>(result.size()))));
  return result;
}

bool ticked(HWND page, int control) { return IsDlgButtonChecked(page, control) == BST_CHECKED; }
void tick(HWND page, int control, bool on) {
  CheckDlgButton(page, control, on ? BST_CHECKED : BST_UNCHECKED);
}
void limit(HWND page, int control, std::size_t length) {
  SendDlgItemMessageA(page, control, EM_LIMITTEXT, length, 0);
}

void fillTypeList(HWND page, int control) {
  for (const ObjectTypeRow& type : kObjectTypes)
    SendDlgItemMessageA(page, control, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(std::string(type.word).c_str()));
}

std::string chosenType(HWND page, int control) {
  const auto index = SendDlgItemMessageA(page, control, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return {};
  std::string result(
      static_cast<std::size_t>(SendDlgItemMessageA(page, control, CB_GETLBTEXTLEN, index, 0)) + 1, '\0');
  SendDlgItemMessageA(page, control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(result.data()));
  result.resize(result.size() - 1);
  return result;
}

std::optional<ObjectType> chosenObjectType(HWND page, int control) {
  return parseObjectType(chosenType(page, control));
}

SaveOptions saveOptions(HWND page) { return {ticked(page, IDC_PREVIEW_ONLY), ticked(page, IDC_BACKUP)}; }

// A sorted combo box as the list that the logic fills.
class ComboList : public ListControl {
 public:
  explicit ComboList(HWND box) : box_(box) {}
  void clearEntries() override { SendMessageA(box_, CB_RESETCONTENT, 0, 0); }
  void addEntry(const std::string& entry) override {
    SendMessageA(box_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }

 private:
  HWND box_;
};

class Page {
 public:
  explicit Page(DesktopContext& context) : context_(context) {}
  virtual ~Page() = default;
  virtual void initialise(HWND page) = 0;
  virtual void command(HWND page, int control, int notification) = 0;
  // The button that Enter presses on the page; 0 for none.
  virtual int defaultButton() const { return 0; }

 protected:
  DesktopContext& context_;
};

class FindPageWindow : public Page {
 public:
  using Page::Page;
  int defaultButton() const override { return IDC_FIND_SEARCH; }
  void initialise(HWND page) override {
    limit(page, IDC_FIND_TEXT, kSearchTextLimit);
    for (std::size_t i = 0; i < kFindBoxes.size(); ++i)
      ShowWindow(GetDlgItem(page, kFindBoxes[i].control), kFindBoxes[i].visible ? SW_SHOW : SW_HIDE);
    write(page);
  }
  void command(HWND page, int control, int notification) override {
    if (notification != BN_CLICKED) return;
    if (control == IDC_FIND_SEARCH) {
      read(page);
      CommandEnvironment environment = context_.environment();
      findCommand(environment, fields_.criteria, context_.modules.entries());
      return;
    }
    for (std::size_t i = 0; i < kFindBoxes.size(); ++i)
      if (kFindBoxes[i].control == control) {
        read(page);
        fields_.click(kFindBoxes[i].box, ticked(page, control));
        write(page);
      }
  }

 private:
  void read(HWND page) {
    fields_.criteria.searchText = text(page, IDC_FIND_TEXT);
    for (std::size_t i = 0; i < kFindBoxes.size(); ++i) {
      const bool on = ticked(page, kFindBoxes[i].control);
      if (kFindBoxes[i].flag == nullptr)
        fields_.selectAll = on;
      else
        fields_.criteria.*kFindBoxes[i].flag = on;
    }
  }
  void write(HWND page) const {
    for (std::size_t i = 0; i < kFindBoxes.size(); ++i)
      tick(page, kFindBoxes[i].control, fields_.isTicked(kFindBoxes[i].box));
  }
  FindPage fields_;
};

class ReplacePageWindow : public Page {
 public:
  using Page::Page;
  int defaultButton() const override { return IDC_REPLACE_BUTTON; }
  void initialise(HWND page) override {
    limit(page, IDC_REPLACE_TEXT, kReplaceTextLimit);
    limit(page, IDC_REPLACE_WITH, kReplaceTextLimit);
    // The Forms 6.0 library cannot set a text: the page says so, and its button cannot be pressed.
    const bool available = context_.api.setsTexts();
    EnableWindow(GetDlgItem(page, IDC_REPLACE_BUTTON), available ? TRUE : FALSE);
    ShowWindow(GetDlgItem(page, IDC_REPLACE_UNAVAILABLE), available ? SW_HIDE : SW_SHOW);
  }
  void command(HWND page, int control, int notification) override {
    if (control != IDC_REPLACE_BUTTON || notification != BN_CLICKED) return;
    ReplaceRequest request;
    request.text = text(page, IDC_REPLACE_TEXT);
    request.with = text(page, IDC_REPLACE_WITH);
    const auto kinds = replacedTextKinds();
    for (std::size_t i = 0; i < kinds.size(); ++i)
      request.texts.*kinds[i].flag = ticked(page, IDC_REPLACE_FIRST_TEXT + static_cast<int>(i));
    for (const ReplaceOptionBox& option : kReplaceOptions)
      request.*option.flag = ticked(page, option.control);
    request.save = saveOptions(page);
    CommandEnvironment environment = context_.environment();
    replaceCommand(environment, request, context_.modules.entries());
  }
};

class TemplatePageWindow : public Page {
 public:
  using Page::Page;
  int defaultButton() const override { return IDC_TEMPLATE_COPY_REF; }
  void initialise(HWND page) override {
    limit(page, IDC_TEMPLATE_PATH, kTemplatePathLimit);
    fillTypeList(page, IDC_TEMPLATE_TYPE);
    tick(page, IDC_TEMPLATE_COPY, true);
  }
  void command(HWND page, int control, int notification) override {
    if (control == IDC_TEMPLATE_TYPE && notification == CBN_SELCHANGE) {
      // A template path typed by hand is used too.
      ComboList names(GetDlgItem(page, IDC_TEMPLATE_NAME));
      templateNames_.fill(context_.api, context_.ui, names, chosenObjectType(page, IDC_TEMPLATE_TYPE),
                          text(page, IDC_TEMPLATE_PATH));
    } else if (control == IDC_TEMPLATE_OPEN && notification == BN_CLICKED) {
      const std::vector<std::string> paths =
          context_.services.pickFiles(page, context_.ui, "Select Template Form", kFormFilter, false);
      if (paths.empty()) return;
      SetDlgItemTextA(page, IDC_TEMPLATE_PATH, paths.front().c_str());
      // Picked anew, the template is read again, even from the same path.
      templateNames_.forget();
    } else if (control == IDC_TEMPLATE_COPY_REF && notification == BN_CLICKED) {
      const TemplateRequest request{
          text(page, IDC_TEMPLATE_PATH), chosenObjectType(page, IDC_TEMPLATE_TYPE),
          chosenType(page, IDC_TEMPLATE_NAME),
          ticked(page, IDC_TEMPLATE_REFERENCE) ? TemplateMode::Reference : TemplateMode::Copy,
          ticked(page, IDC_TEMPLATE_OVERWRITE)};
      CommandEnvironment environment = context_.environment();
      copyReferenceCommand(environment, request, context_.modules.entries(), saveOptions(page));
    }
  }

 private:
  TemplateNames templateNames_;
};

class DestroyPageWindow : public Page {
 public:
  using Page::Page;
  int defaultButton() const override { return IDC_DESTROY_BUTTON; }
  void initialise(HWND page) override {
    limit(page, IDC_DESTROY_NAME, kDestroyNameLimit);
    fillTypeList(page, IDC_DESTROY_TYPE);
  }
  void command(HWND page, int control, int notification) override {
    if (control != IDC_DESTROY_BUTTON || notification != BN_CLICKED) return;
    CommandEnvironment environment = context_.environment();
    destroyCommand(environment, {chosenObjectType(page, IDC_DESTROY_TYPE), text(page, IDC_DESTROY_NAME)},
                   context_.modules.entries(), saveOptions(page));
  }
};

class ComparePageWindow : public Page {
 public:
  using Page::Page;
  int defaultButton() const override { return IDC_COMPARE_BUTTON; }
  void initialise(HWND page) override {
    limit(page, IDC_COMPARE_FORM_A, kCompareFormLimit);
    limit(page, IDC_COMPARE_FORM_B, kCompareFormLimit);
  }
  void command(HWND page, int control, int notification) override {
    if (notification != BN_CLICKED) return;
    if (control == IDC_COMPARE_OPEN_A || control == IDC_COMPARE_OPEN_B) {
      const bool a = control == IDC_COMPARE_OPEN_A;
      const std::vector<std::string> paths = context_.services.pickFiles(
          page, context_.ui, a ? "Select Form A" : "Select Form B", kModuleFilter, false);
      if (!paths.empty())
        SetDlgItemTextA(page, a ? IDC_COMPARE_FORM_A : IDC_COMPARE_FORM_B, paths.front().c_str());
    } else if (control == IDC_COMPARE_BUTTON) {
      CommandEnvironment environment = context_.environment();
      const CompareRequest request{text(page, IDC_COMPARE_FORM_A), text(page, IDC_COMPARE_FORM_B)};
      if (ticked(page, IDC_COMPARE_FULL))
        fullCompareCommand(environment, fullCompareRequestOf(request.formA, request.formB));
      else
        compareCommand(environment, request);
    }
  }
};

class SettingsPageWindow : public Page {
 public:
  using Page::Page;
  void initialise(HWND page) override {
    limit(page, IDC_SETTINGS_LOG_FILE, kLogFileNameLimit);
    SetDlgItemTextA(page, IDC_SETTINGS_LOG_FILE, kDefaultLogFileName);
  }
  void command(HWND page, int control, int notification) override {
    if (control == IDC_SETTINGS_LOG_FILE && notification == EN_CHANGE)
      context_.document.setLogFileName(text(page, IDC_SETTINGS_LOG_FILE));
  }
};

std::unique_ptr<Page> pageFor(int templateId, DesktopContext& context) {
  switch (templateId) {
    case IDD_PAGE_FIND:
      return std::make_unique<FindPageWindow>(context);
    case IDD_PAGE_REPLACE:
      return std::make_unique<ReplacePageWindow>(context);
    case IDD_PAGE_TEMPLATE:
      return std::make_unique<TemplatePageWindow>(context);
    case IDD_PAGE_DESTROY:
      return std::make_unique<DestroyPageWindow>(context);
    case IDD_PAGE_COMPARE:
      return std::make_unique<ComparePageWindow>(context);
    default:
      return std::make_unique<SettingsPageWindow>(context);
  }
}

void pressDefaultButton(HWND window) {
  auto* page = window != nullptr ? reinterpret_cast<Page*>(GetWindowLongPtrA(window, DWLP_USER)) : nullptr;
  if (page == nullptr || page->defaultButton() == 0) return;
  HWND button = GetDlgItem(window, page->defaultButton());
  if (button != nullptr && IsWindowEnabled(button) != FALSE)
    page->command(window, page->defaultButton(), BN_CLICKED);
}

}  // namespace

INT_PTR CALLBACK pageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* sheetPage = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
      auto* context = reinterpret_cast<DesktopContext*>(sheetPage->lParam);
      const int templateId = static_cast<int>(reinterpret_cast<UINT_PTR>(sheetPage->pszTemplate));
      auto* page = pageFor(templateId, *context).release();
      SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(page));
      page->initialise(window);
      return TRUE;
    }
    case WM_COMMAND:
      if (auto* page = reinterpret_cast<Page*>(GetWindowLongPtrA(window, DWLP_USER)))
        page->command(window, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_NOTIFY: {
      // Enter and Escape reach the sheet as its hidden OK and Cancel: the sheet is part of the
      // view and never closes, and Enter presses the page's own button.
      const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
      if (code == PSN_APPLY) {
        // The sheet asks every page in turn and stops at the first that refuses, so whichever
        // page is asked presses the current page's button, once, as Enter does in a dialog.
        pressDefaultButton(PropSheet_GetCurrentPageHwnd(GetParent(window)));
        SetWindowLongPtrA(window, DWLP_MSGRESULT, PSNRET_INVALID_NOCHANGEPAGE);
        return TRUE;
      }
      if (code == PSN_QUERYCANCEL) {
        SetWindowLongPtrA(window, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DESTROY:
      delete reinterpret_cast<Page*>(GetWindowLongPtrA(window, DWLP_USER));
      SetWindowLongPtrA(window, DWLP_USER, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace torvane::win32
