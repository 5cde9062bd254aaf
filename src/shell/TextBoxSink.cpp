/*
 * Decodes each report chunk, inserts it at the end of the text box and lets the windows paint. One
 * decoder serves the sink for its whole life because it carries state from one append to the next,
 * so chunks must arrive in order.
 */
#include "shell/TextBoxSink.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QtGlobal>

#include "shell/RunPainting.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#endif

namespace torvane {

// Keeps a character that a chunk boundary splits until its last byte arrives.
class TextBoxSink::Decoder {
 public:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
  QString decode(std::string_view bytes) {
    return decoder_.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }

 private:
  QStringDecoder decoder_{QStringDecoder::System};
#else
  QString decode(std::string_view bytes) {
    return decoder_->toUnicode(bytes.data(), static_cast<int>(bytes.size()));
  }

 private:
  // makeDecoder gives ownership to the caller, while the codec itself stays Qt's.
  std::unique_ptr<QTextDecoder> decoder_{QTextCodec::codecForLocale()->makeDecoder()};
#endif
};

TextBoxSink::TextBoxSink(QPlainTextEdit& box) : box_(box), decoder_(std::make_unique<Decoder>()) {}

TextBoxSink::~TextBoxSink() = default;

void TextBoxSink::append(std::string_view chunk) {
  ++chunks_;
  // A separate cursor on the document appends without replacing what is selected in the box.
  QTextCursor cursor(box_.document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(decoder_->decode(chunk));
  paintDuringRun();
}

}  // namespace torvane
