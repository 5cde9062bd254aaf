#include "shell/CTorvaneView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QUrl>

#include "report/ReportPath.h"
#include "shell/CMyPropertySheet.h"
#include "shell/EditorCommand.h"
#include "shell/FileDialogs.h"
#include "shell/HelpFile.h"
#include "shell/ShellServices.h"
#include "shell/TextConversion.h"
#include "ui/Messages.h"

namespace torvane {

CTorvaneView::CTorvaneView(ShellContext& context, QWidget* parent)
    : QWidget(parent),
      context_(context),
      builder_(*this, dialogLayout(IDD_TORVANE_FORM)),
      listBox_(new QListWidget(this)),
      sheet_(new CMyPropertySheet(context, this)) {
  builder_.place(*listBox_, IDC_MODULE_LIST);
  listBox_->setSelectionMode(QAbstractItemView::SingleSelection);
  listBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The list passes its key presses to the view, which removes the entry on Delete.
  listBox_->installEventFilter(this);

  // The sheet takes the place that the template keeps for it.
  builder_.place(*sheet_, IDC_SHEET_PLACE);
  sheet_->activateEveryPage();
  sheet_->setModuleList(modules_);
  setMinimumSize(sizeHint());
  listBox_->setFocus();
}

void CTorvaneView::resizeEvent(QResizeEvent* event) {
  // The list takes the room beyond the template's, in both directions; the sheet keeps its size
  // on the right.
  const QSize extra = (size() - sizeHint()).expandedTo(QSize(0, 0));
  const DialogUnits& units = builder_.units();
  const DialogRect list = builder_.row(IDC_MODULE_LIST).rect;
  const DialogRect sheet = builder_.row(IDC_SHEET_PLACE).rect;
  listBox_->setGeometry(
      units.rect(list.x, list.y, list.width, list.height).adjusted(0, 0, extra.width(), extra.height()));
  sheet_->move(units.x(sheet.x) + extra.width(), units.y(sheet.y));
  QWidget::resizeEvent(event);
}

QSize CTorvaneView::sizeHint() const {
  return builder_.units().size(builder_.layout().width, builder_.layout().height);
}

// A cancelled dialog yields no paths, so nothing is added and the box is rebuilt with the same
// entries.
void CTorvaneView::selectForms() {
  const QStringList paths =
      pickFiles(context_.services, this, {QStringLiteral("Select Form(s)"), kModuleFilter, true});
  for (const QString& path : paths) modules_.add(toCore(path));
  showModules();
}

void CTorvaneView::clearForms() {
  modules_.clear();
  showModules();
}

void CTorvaneView::removeForm() {
  const QList<QListWidgetItem*> selected = listBox_->selectedItems();
  // Delete can arrive with nothing selected, for example in an empty list, and front() needs at
  // least one item. Single selection means there is never a second one to remove.
  if (selected.isEmpty()) return;
  modules_.removeAt(listBox_->row(selected.front()));
  showModules();
}

void CTorvaneView::viewLog() {
  const QString logPath = fromCore(completeReportPath(context_.document.logPath()));
  const ProgramCommand command = viewLogCommand(context_.services.environment, logPath);
  if (!context_.services.startProgram(command.program, command.arguments))
    reportFailure(QStringLiteral("Cannot Start the Editor '") + command.program + QLatin1Char('\''));
}

void CTorvaneView::helpContents() {
  const QString path = helpFilePath(QCoreApplication::applicationFilePath());
  const QString shown = QDir::toNativeSeparators(path);
  if (!QFileInfo::exists(path))
    reportFailure(QStringLiteral("Cannot Open Help File '") + shown + QLatin1Char('\''));
  else
    context_.services.openUrl(
        QUrl::fromLocalFile(path), [view = QPointer<CTorvaneView>(this), shown](bool opened) {
          if (!opened && view)
            view->reportFailure(QStringLiteral("Cannot Start a Viewer for '") + shown + QLatin1Char('\''));
        });
}

bool CTorvaneView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == listBox_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    removeForm();
    // True ends the event here, so the list box does not handle Delete as well. Other keys reach
    // it because the base class returns false.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void CTorvaneView::showModules() {
  listBox_->clear();
  for (const std::string& entry : modules_.entries()) {
    auto* item = new QListWidgetItem(fromCore(entry), listBox_);
    item->setToolTip(item->text());  // the whole path, where the list is narrower than it
  }
}

void CTorvaneView::reportFailure(const QString& text) { context_.ui.showMessage(errorMessage(toCore(text))); }

}  // namespace torvane
