#pragma once

#include <memory>

#include "ui/UserInterface.h"

class QPlainTextEdit;

namespace torvane {

// Appends report chunks at the end of a text box, decoding the system's 8-bit text
// across chunk boundaries.
class TextBoxSink : public TextSink {
 public:
  explicit TextBoxSink(QPlainTextEdit& box);
  ~TextBoxSink() override;
  TextBoxSink(const TextBoxSink&) = delete;
  TextBoxSink& operator=(const TextBoxSink&) = delete;

  void append(std::string_view chunk) override;
  int chunks() const { return chunks_; }

 private:
  class Decoder;

  QPlainTextEdit& box_;
  std::unique_ptr<Decoder> decoder_;
  int chunks_ = 0;
};

}  // namespace torvane
