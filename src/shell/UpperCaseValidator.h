#pragma once

#include <QValidator>

namespace torvane {

// Turns every letter that reaches an edit box, typed or pasted, into upper case.
class UpperCaseValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

}  // namespace torvane
