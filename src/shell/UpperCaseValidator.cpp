#include "shell/UpperCaseValidator.h"

#include "shell/TextConversion.h"
#include "ui/UpperCase.h"

namespace torvane {

QValidator::State UpperCaseValidator::validate(QString& input, int& /*position*/) const {
  // The core's rule, so that the page shows exactly the text that the command gets.
  input = fromCore(upperCased(toCore(input)));
  return Acceptable;
}

}  // namespace torvane
