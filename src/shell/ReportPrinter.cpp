#include "shell/ReportPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace torvane {

namespace {

// The page in whole inches, less an inch on every side.
QRectF textRect(QPrinter& printer) {
  const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
  const int inchX = printer.logicalDpiX();
  const int inchY = printer.logicalDpiY();
  const int width = static_cast<int>(printable.width()) / inchX * inchX;
  const int height = static_cast<int>(printable.height()) / inchY * inchY;
  const QRectF inside(inchX, inchY, width - 2 * inchX, height - 2 * inchY);
  // A page too small for the margins is printed on all of its printable area.
  return inside.isValid() ? inside : QRectF(0, 0, printable.width(), printable.height());
}

// One page of the text: the lines that fit into the band from a character on, laid out
// without drawing. Each page is laid out on its own, so that no coordinate grows with the
// length of the report.
class PageBand {
 public:
  PageBand(const QString& text, qsizetype from, const QSizeF& size, const QFont& font, QPaintDevice& device)
      : end_(from) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal top = 0;
    while (end_ < text.size()) {
      qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), end_);
      if (lineEnd < 0) lineEnd = text.size();
      Paragraph& paragraph = paragraphs_.emplace_back();
      paragraph.layout = std::make_unique<QTextLayout>(text.mid(end_, lineEnd - end_), font, &device);
      paragraph.layout->setTextOption(option);
      paragraph.layout->beginLayout();
      for (QTextLine line = paragraph.layout->createLine(); line.isValid();
           line = paragraph.layout->createLine()) {
        line.setLineWidth(size.width());
        // The first line of a page is printed even when the page is lower than it.
        if (top + line.height() > size.height() && (top > 0 || paragraph.fitted > 0)) {
          paragraph.layout->endLayout();
          end_ += line.textStart();
          return;
        }
        line.setPosition(QPointF(0, top));
        top += line.height();
        ++paragraph.fitted;
      }
      paragraph.layout->endLayout();
      end_ = lineEnd + 1;
    }
    end_ = text.size();
  }

  // The first character that did not fit.
  qsizetype end() const { return end_; }

  void draw(QPainter& painter, const QPointF& topLeft) const {
    for (const Paragraph& paragraph : paragraphs_)
      for (int i = 0; i < paragraph.fitted; ++i) paragraph.layout->lineAt(i).draw(&painter, topLeft);
  }

 private:
  struct Paragraph {
    std::unique_ptr<QTextLayout> layout;
    int fitted = 0;  // its lines on this page, from its first
  };

  std::vector<Paragraph> paragraphs_;
  qsizetype end_;
};

// The text with each tab as the spaces to the next stop. A layout on a printer measures a tab
// stop in its own way in each Qt version (Qt 5 scales it by a resolution other than the glyphs'),
// while spaces are as wide as the font's.
QString withTabsAsSpaces(const QString& text) {
  QString spaced;
  spaced.reserve(text.size());
  qsizetype column = 0;
  for (const QChar c : text) {
    if (c == QLatin1Char('\t')) {
      const qsizetype spaces = kTabColumns - column % kTabColumns;
      spaced.append(QString(spaces, QLatin1Char(' ')));
      column += spaces;
      continue;
    }
    spaced.append(c);
    column = c == QLatin1Char('\n') ? 0 : column + 1;
  }
  return spaced;
}

}  // namespace

qreal tabStopDistance(const QFont& font) {
  return kTabColumns * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
}

int printText(const QString& report, const QFont& font, QPrinter& printer,
              const std::function<void()>& afterPage) {
  const QString text = withTabsAsSpaces(report);
  printer.setDocName(QString::fromLatin1(kPrintJobName));
  const QRectF band = textRect(printer);

  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  painter.setPen(Qt::black);
  int pages = 0;
  qsizetype next = 0;
  do {
    if (pages > 0) printer.newPage();
    const PageBand page(text, next, band.size(), font, printer);
    page.draw(painter, band.topLeft());
    next = page.end();
    ++pages;
    afterPage();
  } while (next < text.size());
  painter.end();
  return pages;
}

}  // namespace torvane
