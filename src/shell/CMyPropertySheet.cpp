/*
 * Puts the six pages into tabs, turns them by keyboard and stores a page's typed values when it is
 * left. Tab numbers index pages_, so both must keep the same order. shownPage_ lags behind the
 * current tab: when onPageChanged starts it still names the page being left.
 */
#include "shell/CMyPropertySheet.h"

#include <QShortcut>

#include "shell/CMyPropPageComp.h"
#include "shell/CMyPropPageCopy.h"
#include "shell/CMyPropPageDestroy.h"
#include "shell/CMyPropPageFind.h"
#include "shell/CMyPropPageReplace.h"
#include "shell/CMyPropPageSettings.h"

namespace torvane {

// The pages are created without a parent; addTab gives them one, which then owns them.
CMyPropertySheet::CMyPropertySheet(ShellContext& context, QWidget* parent)
    : QTabWidget(parent),
      find_(new CMyPropPageFind(context)),
      replace_(new CMyPropPageReplace(context)),
      copy_(new CMyPropPageCopy(context)),
      destroy_(new CMyPropPageDestroy(context)),
      compare_(new CMyPropPageComp(context)),
      settings_(new CMyPropPageSettings(context.document)),
      pages_{find_, replace_, copy_, destroy_, compare_, settings_} {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->finishLayout(kPageIds[i]);
    addTab(pages_[i], pages_[i]->caption());
  }
  // The keys that turn the pages, wherever the focus is in the window.
  const auto turn = [this](const char* keys, int by) {
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), this);
    shortcut->setContext(Qt::WindowShortcut);
    // Adding count() keeps the sum from going negative: back from the first of six pages, (0 - 1 +
    // 6) % 6 gives 5.
    connect(shortcut, &QShortcut::activated, this,
            [this, by] { setCurrentIndex((currentIndex() + by + count()) % count()); });
  };
  turn("Ctrl+Tab", 1);
  turn("Ctrl+PgDown", 1);
  turn("Ctrl+Shift+Tab", -1);
  turn("Ctrl+PgUp", -1);
  setCurrentIndex(0);
  // Connected only now, so adding the tabs does not run onPageChanged; shownPage_ is already 0.
  connect(this, &QTabWidget::currentChanged, this, &CMyPropertySheet::onPageChanged);
}

void CMyPropertySheet::activateEveryPage() {
  const int shown = currentIndex();
  for (int i = 0; i < count(); ++i) setCurrentIndex(i);
  setCurrentIndex(shown);
}

void CMyPropertySheet::setModuleList(const ModuleList& modules) {
  find_->setModuleList(modules);
  replace_->setModuleList(modules);
  copy_->setModuleList(modules);
  destroy_->setModuleList(modules);
}

// An index out of range, a negative one included, makes at() throw.
CDialogPage& CMyPropertySheet::page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }

void CMyPropertySheet::onPageChanged(int index) {
  if (index < 0) return;
  // The page being left keeps what was typed on it.
  pages_.at(static_cast<std::size_t>(shownPage_))->readControls();
  shownPage_ = index;
}

}  // namespace torvane
