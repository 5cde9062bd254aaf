#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace torvane {

// Pane 0 of the status bar: its text and, during an operation, a progress bar from
// 10 pixels right of the text's end to the pane's right edge.
class CMessagePane : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kProgressGap = 10;

  explicit CMessagePane(QWidget* parent = nullptr);

  void setText(const QString& text);
  QString text() const;

  void createProgress(int lower, int upper, int step);
  void stepProgress();
  void removeProgress();
  // Null while no operation shows its progress.
  QProgressBar* progressBar() const { return progress_; }

  // Paints the status bar now, since operations run without the event loop.
  void repaintNow();

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeChildren();

  QLabel* label_;
  QProgressBar* progress_ = nullptr;
  int step_ = 1;
};

}  // namespace torvane
