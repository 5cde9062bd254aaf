#pragma once

#include <QTabWidget>
#include <array>

#include "shell/ShellContext.h"

namespace torvane {

class CDialogPage;
class CMyPropPageComp;
class CMyPropPageCopy;
class CMyPropPageDestroy;
class CMyPropPageFind;
class CMyPropPageReplace;
class CMyPropPageSettings;
class ModuleList;

// The operation sheet: the six tabbed pages, shown as a child of the module-list view.
class CMyPropertySheet : public QTabWidget {
  Q_OBJECT

 public:
  CMyPropertySheet(ShellContext& context, QWidget* parent = nullptr);

  // Shows every page once, in tab order, then the page that was shown before.
  void activateEveryPage();
  // Gives the pages that walk the module list their reference to it.
  void setModuleList(const ModuleList& modules);

  CMyPropPageFind& findPage() const { return *find_; }
  CMyPropPageReplace& replacePage() const { return *replace_; }
  CMyPropPageCopy& copyPage() const { return *copy_; }
  CMyPropPageDestroy& destroyPage() const { return *destroy_; }
  CMyPropPageComp& comparePage() const { return *compare_; }
  CMyPropPageSettings& settingsPage() const { return *settings_; }
  CDialogPage& page(int index) const;

 private:
  void onPageChanged(int index);

  CMyPropPageFind* find_;
  CMyPropPageReplace* replace_;
  CMyPropPageCopy* copy_;
  CMyPropPageDestroy* destroy_;
  CMyPropPageComp* compare_;
  CMyPropPageSettings* settings_;
  std::array<CDialogPage*, 6> pages_;
  int shownPage_ = 0;
};

}  // namespace torvane
