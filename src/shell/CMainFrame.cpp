/*
 * Builds the main window from the command tables and keeps its lock-key panes current. The actions
 * are made first, because the menus and the toolbar look them up by command number in actions_;
 * the status bar must exist before showLockStates fills its panes. A triggered action calls the
 * view, closes the window or opens the About box. Only the commands given a handler and the two
 * toggles for the bars are enabled here.
 */
#include "shell/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "shell/AppIcon.h"
#include "shell/CAboutDlg.h"
#include "shell/CDialogPage.h"
#include "shell/CMessagePane.h"
#include "shell/CMyPropertySheet.h"
#include "shell/CTorvaneView.h"
#include "shell/FrameCommands.h"
#include "shell/ScreenFit.h"
#include "shell/ShellServices.h"

namespace torvane {

namespace {

struct ButtonIcon {
  int command;
  QStyle::StandardPixmap pixmap;
};

constexpr std::array<ButtonIcon, 6> kButtonIcons = {{
    {Command::ClearForms, QStyle::SP_FileIcon},
    {Command::SelectForms, QStyle::SP_DialogOpenButton},
    {Command::RemoveForm, QStyle::SP_TrashIcon},
    {Command::Exit, QStyle::SP_DialogCloseButton},
    {Command::ViewLog, QStyle::SP_FileDialogDetailedView},
    {Command::HelpContents, QStyle::SP_MessageBoxQuestion},
}};

// The view keeps the size of its template, and a window smaller than that scrolls it. The
// area asks for the view's whole size, where a scroll area's own hint stops at a fixed cap.
class ViewScrollArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;

  // Needs the widget to be set already. The frame counts twice, once for each side.
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return widget()->size() + QSize(frame, frame);
  }
};

// The panes' texts, in the order of kLockKeys.
constexpr std::array<const char*, kLockKeys.size()> kIndicatorTexts = {"CAP", "NUM", "SCRL"};

}  // namespace

CMainFrame::CMainFrame(ShellContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), view_(new CTorvaneView(context, this)) {
  setWindowTitle(QStringLiteral("Torvane"));
  setWindowIcon(appIcon());
  createActions();
  createMenus();
  createToolBar();
  createStatusBar();
  auto* scroller = new ViewScrollArea(this);
  scroller->setFrameShape(QFrame::NoFrame);
  // The scroll area becomes the view's parent and deletes it; view_ only points to it.
  scroller->setWidget(view_);
  // A larger window widens the module list; a smaller one scrolls the view.
  scroller->setWidgetResizable(true);
  setCentralWidget(scroller);
  // In a window smaller than the view, the control that takes the focus scrolls into sight.
  connect(qApp, &QApplication::focusChanged, scroller, [scroller](QWidget*, QWidget* focused) {
    // The focused widget is null when the focus leaves the program, and a control in a dialog is
    // not below the view, so neither scrolls it.
    if (focused != nullptr && scroller->widget()->isAncestorOf(focused))
      scroller->ensureWidgetVisible(focused);
  });
  // The window fits the view exactly, unless the screen is smaller.
  resize(sizeOnScreen(*this, sizeHint()));
  showLockStates();
  // A lock key may change in any window of the program, dialogs included.
  qApp->installEventFilter(this);
}

// Null for a command that has no action; looking it up this way adds no entry to the map.
QAction* CMainFrame::action(int command) const {
  const auto found = actions_.find(command);
  return found != actions_.end() ? found->second : nullptr;
}

CDialogPage& CMainFrame::activePage() const {
  const CMyPropertySheet& sheet = view_->sheet();
  return sheet.page(sheet.currentIndex());
}

void CMainFrame::showAbout() {
  CAboutDlg about(this);
  // The box lives on the stack, so runModal must not return while it is still open.
  context_.services.runModal(about);
}

// Rewrites every pane from the current state, so it can be called at any time once the panes
// exist. A lock whose state is unknown is shown as off.
void CMainFrame::showLockStates() {
  for (std::size_t i = 0; i < kLockKeys.size(); ++i)
    indicators_[i]->setText(context_.services.lockState(kLockKeys[i]).value_or(false)
                                ? QString::fromLatin1(kIndicatorTexts[i])
                                : QString());
}

// Installed on the application, this sees the events of all its objects, so one key press may
// refresh the panes more than once. It only watches: the event goes on to the base class.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) showLockStates();
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::changeEvent(QEvent* event) {
  // A lock may have changed while another program had the keyboard.
  if (event->type() == QEvent::ActivationChange) showLockStates();
  QMainWindow::changeEvent(event);
}

void CMainFrame::createActions() {
  for (const CommandText& text : kCommandTexts) {
    auto* action = new QAction(QString::fromLatin1(text.menuText), this);
    action->setStatusTip(QString::fromLatin1(text.prompt));
    action->setToolTip(QString::fromLatin1(text.tooltip));
    // The Edit commands belong to the edit boxes, which have their own keys.
    action->setEnabled(false);
    actions_[text.command] = action;
  }
  // Each command in this table must also be in kCommandTexts: the lookup would otherwise add a
  // null action and then call through it.
  for (const ButtonIcon& icon : kButtonIcons) {
    actions_[icon.command]->setIcon(style()->standardIcon(icon.pixmap));
    // The icons are for the toolbar; the same actions appear in the menus as text alone.
    actions_[icon.command]->setIconVisibleInMenu(false);
  }

  // Enables a command and connects it in one step, so that no command is enabled here without
  // something to run. The command must already have its action.
  const auto handle = [this](int command, auto handler) {
    QAction* action = actions_[command];
    action->setEnabled(true);
    connect(action, &QAction::triggered, this, handler);
  };
  handle(Command::ClearForms, [this] { view_->clearForms(); });
  handle(Command::SelectForms, [this] { view_->selectForms(); });
  handle(Command::RemoveForm, [this] { view_->removeForm(); });
  handle(Command::Exit, [this] { close(); });
  handle(Command::ViewLog, [this] { view_->viewLog(); });
  handle(Command::HelpContents, [this] { view_->helpContents(); });
  handle(Command::About, [this] { showAbout(); });
  actions_[Command::ClearForms]->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  actions_[Command::SelectForms]->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
}

void CMainFrame::createMenus() {
  QMenu* menu = nullptr;
  const char* menuTitle = nullptr;
  for (const MenuItem& item : kMenuItems) {
    // A new menu starts whenever the title differs from the previous item's, so the items of one
    // menu must stand together in the table. A title that came back later would open a second menu
    // of the same name.
    if (menuTitle == nullptr || qstrcmp(menuTitle, item.menu) != 0) {
      menuTitle = item.menu;
      menu = menuBar()->addMenu(QString::fromLatin1(item.menu));
    }
    if (item.command == 0)
      menu->addSeparator();
    else
      menu->addAction(actions_[item.command]);
  }
}

void CMainFrame::createToolBar() {
  toolBar_ = new QToolBar(QStringLiteral("Toolbar"), this);
  toolBar_->setObjectName(QStringLiteral("toolbar"));
  toolBar_->setIconSize(QSize(16, 16));
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  for (int command : kToolbarButtons) {
    if (command == 0)
      toolBar_->addSeparator();
    else
      toolBar_->addAction(actions_[command]);
  }
  addToolBar(Qt::TopToolBarArea, toolBar_);

  QAction* toggle = actions_[Command::ToggleToolbar];
  toggle->setEnabled(true);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  connect(toggle, &QAction::toggled, toolBar_, &QToolBar::setVisible);
  // Keeps the check mark right when the toolbar is hidden by other means than this action. The two
  // connections do not chase each other, because setting a check mark to the value it has emits
  // nothing.
  connect(toolBar_, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void CMainFrame::createStatusBar() {
  messagePane_ = new CMessagePane(statusBar());
  // The stretch of 1 gives the message pane the width that the lock panes leave.
  statusBar()->addWidget(messagePane_, 1);
  for (std::size_t i = 0; i < kIndicatorTexts.size(); ++i) {
    auto* indicator = new QLabel(statusBar());
    indicator->setAlignment(Qt::AlignCenter);
    indicator->setFrameShape(QFrame::Panel);
    indicator->setFrameShadow(QFrame::Sunken);
    // Wide enough for the longest text from the start, so that the panes keep their places as
    // texts come and go.
    indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 10);
    statusBar()->addPermanentWidget(indicator);
    indicators_[i] = indicator;
  }

  QAction* toggle = actions_[Command::ToggleStatusBar];
  toggle->setEnabled(true);
  toggle->setCheckable(true);
  toggle->setChecked(true);
  // One way only, unlike the toolbar: a status bar has no signal for a change of its visibility.
  connect(toggle, &QAction::toggled, statusBar(), &QStatusBar::setVisible);
}

}  // namespace torvane
