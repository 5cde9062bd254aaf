#include "shell/ReportPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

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

}  // namespace

int printText(const QTextDocument& text, QPrinter& printer) {
  printer.setDocName(QString::fromLatin1(kPrintJobName));
  const QRectF band = textRect(printer);

  const std::unique_ptr<QTextDocument> pages(text.clone());
  pages->setDefaultFont(text.defaultFont());
  pages->documentLayout()->setPaintDevice(&printer);
  pages->setDocumentMargin(0);
  QTextOption option = pages->defaultTextOption();
  // On paper a long line goes on to the next line rather than off the page.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  pages->setDefaultTextOption(option);
  pages->setPageSize(band.size());

  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  const int pageCount = pages->pageCount();
  for (int page = 0; page < pageCount; ++page) {
    if (page > 0) printer.newPage();
    const QRectF shown(0, page * band.height(), band.width(), band.height());
    painter.save();
    painter.translate(band.left(), band.top() - shown.top());
    painter.setClipRect(shown);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = shown;
    context.palette.setColor(QPalette::Text, Qt::black);
    pages->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  painter.end();
  return pageCount;
}

}  // namespace torvane
