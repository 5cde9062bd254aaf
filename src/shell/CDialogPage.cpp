#include "shell/CDialogPage.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <climits>

#include "shell/TextConversion.h"
#include "workspace/ModuleList.h"

namespace torvane {

CDialogPage::CDialogPage(int templateId, QWidget* parent)
    : QWidget(parent), builder_(*this, dialogLayout(templateId)) {
  const std::string_view caption = builder_.layout().caption;
  caption_ = QString::fromLatin1(caption.data(), static_cast<int>(caption.size()));
}

std::vector<std::string> CDialogPage::moduleEntries() const {
  return modules_ != nullptr ? modules_->entries() : std::vector<std::string>();
}

namespace {

// The least room between a label's text and the page's left edge.
constexpr int kEdgeMargin = 4;

QString captionOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  return {};
}

void setCaption(QWidget& control, const QString& caption) {
  if (auto* label = qobject_cast<QLabel*>(&control)) label->setText(caption);
  if (auto* button = qobject_cast<QAbstractButton*>(&control)) button->setText(caption);
}

// Where a label's text begins: a right-aligned label's text ends at its right edge.
int textLeft(const QLabel& label) {
  if (!(label.alignment() & Qt::AlignRight)) return label.x();
  return label.geometry().right() + 1 - label.fontMetrics().horizontalAdvance(label.text().remove('&'));
}

}  // namespace

void CDialogPage::finishLayout(PageId page) {
  const QList<QLabel*> labels = findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  int left = INT_MAX;
  for (const QLabel* label : labels) left = std::min(left, textLeft(*label));
  // A font wider than the template's moves the whole page right, rather than a label over its box.
  if (const int shift = builder_.units().x(kEdgeMargin) - left; left != INT_MAX && shift > 0)
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      child->move(child->x() + shift, child->y());

  // The table's captions taken in their order, so that a control it does not name keeps its own.
  const std::vector<std::string> captions = pageCaptions(page);
  const std::vector<std::string> marked = markedCaptions(page);
  std::size_t next = 0;
  for (QWidget* control : captionedControls()) {
    const std::string caption = toCore(captionOf(*control));
    const auto found =
        std::find(captions.begin() + static_cast<std::ptrdiff_t>(next), captions.end(), caption);
    if (found == captions.end()) continue;
    next = static_cast<std::size_t>(found - captions.begin());
    setCaption(*control, fromCore(marked[next]));
    ++next;
  }
}

std::vector<QWidget*> CDialogPage::captionedControls() const {
  const QList<QLabel*> labels = findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  std::vector<QWidget*> controls;
  for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
    if (!isAncestorOf(widget) || !(widget->focusPolicy() & Qt::TabFocus)) continue;
    for (QLabel* label : labels)
      if (label->buddy() == widget) controls.push_back(label);
    if (qobject_cast<QAbstractButton*>(widget) != nullptr) controls.push_back(widget);
  }
  return controls;
}

void CDialogPage::setDefaultButton(QPushButton& button) {
  defaultButton_ = &button;
  button.setDefault(true);
}

void CDialogPage::setTabChain(const std::vector<QWidget*>& controls) {
  for (std::size_t i = 1; i < controls.size(); ++i) setTabOrder(controls[i - 1], controls[i]);
}

void CDialogPage::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QWidget::keyPressEvent(event);
    return;
  }
  // A push button with the focus is pressed itself, as in a dialog.
  auto* focused = qobject_cast<QPushButton*>(focusWidget());
  QPushButton* pressed = focused != nullptr ? focused : defaultButton_;
  if (pressed != nullptr && pressed->isEnabled())
    pressed->click();
  else
    QWidget::keyPressEvent(event);
}

QSize CDialogPage::sizeHint() const {
  return builder_.units().size(builder_.layout().width, builder_.layout().height);
}

}  // namespace torvane
