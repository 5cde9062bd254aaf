/*
 * Places a text and an optional progress bar side by side by hand, without a layout. Setting the
 * text, creating a bar and resizing all lead to placeChildren, which gives the label the whole
 * pane when there is no bar.
 */
#include "shell/CMessagePane.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>

namespace torvane {

CMessagePane::CMessagePane(QWidget* parent) : QWidget(parent), label_(new QLabel(this)) {
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setText(QStringLiteral("Ready"));
}

void CMessagePane::setText(const QString& text) {
  label_->setText(text);
  placeChildren();
}

QString CMessagePane::text() const { return label_->text(); }

void CMessagePane::createProgress(int lower, int upper, int step) {
  // Any earlier bar goes first, so at most one exists.
  removeProgress();
  progress_ = new QProgressBar(this);
  progress_->setRange(lower, upper);
  progress_->setValue(lower);
  progress_->setTextVisible(false);
  step_ = step;
  placeChildren();
  progress_->show();
}

void CMessagePane::stepProgress() {
  if (progress_ == nullptr) return;
  // QProgressBar ignores values outside its range, so the last step is capped: 90 plus 20 with a
  // maximum of 100 gives 100.
  progress_->setValue(std::min(progress_->value() + step_, progress_->maximum()));
  // Painted at once, so the bar moves even while the caller keeps the event loop waiting.
  progress_->repaint();
}

void CMessagePane::removeProgress() {
  delete progress_;
  progress_ = nullptr;
}

void CMessagePane::repaintNow() {
  QWidget* bar = qobject_cast<QStatusBar*>(parentWidget());
  (bar != nullptr ? bar : this)->repaint();
}

QSize CMessagePane::sizeHint() const { return {label_->sizeHint().width(), label_->sizeHint().height()}; }

void CMessagePane::resizeEvent(QResizeEvent* /*event*/) { placeChildren(); }

void CMessagePane::placeChildren() {
  if (progress_ == nullptr) {
    label_->setGeometry(rect());
    return;
  }
  const int textEnd = label_->fontMetrics().horizontalAdvance(label_->text());
  label_->setGeometry(0, 0, textEnd, height());
  const int left = textEnd + kProgressGap;
  // In a pane too narrow for both, the bar's width stops at 0 rather than going negative.
  progress_->setGeometry(left, 1, std::max(0, width() - left), std::max(0, height() - 2));
}

}  // namespace torvane
