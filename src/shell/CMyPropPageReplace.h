#pragma once

#include <array>

#include "replace/ReplaceRequest.h"
#include "replace/ReplaceTargets.h"
#include "shell/CDialogPage.h"
#include "shell/SaveOptionBoxes.h"
#include "shell/ShellContext.h"
#include "workspace/Pages.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace torvane {

// The Replace page: the text and its replacement as typed, the texts to change, the matching
// options, "Preview only", "Backup" and the "Replace" button.
class CMyPropPageReplace : public CDialogPage {
  Q_OBJECT

 public:
  // The page's option boxes besides the texts'.
  enum class Option { MatchCase, WholeWord, IncludeInherited };
  static constexpr std::size_t kOptionCount = kReplaceOptions.size();
  static constexpr std::size_t kTextCount = kReplacedTextKindCount;

  CMyPropPageReplace(ShellContext& context, QWidget* parent = nullptr);

  void readControls() override;
  void writeControls() override;

  // The page's fields, as the command gets them.
  const ReplaceRequest& request() const { return request_; }

  QLineEdit& replaceBox() const { return *replaceBox_; }
  QLineEdit& withBox() const { return *withBox_; }
  // The box of the text kind at that index of replacedTextKinds().
  QCheckBox& textBox(std::size_t index) const { return *textBoxes_.at(index); }
  QCheckBox& optionBox(Option option) const { return *optionBoxes_.at(static_cast<std::size_t>(option)); }
  const SaveOptionBoxes& saveBoxes() const { return saveBoxes_; }
  QPushButton& replaceButton() const { return *replaceButton_; }

 private:
  void onReplace();

  ShellContext& context_;
  ReplaceRequest request_;
  QLineEdit* replaceBox_;
  QLineEdit* withBox_;
  QPushButton* replaceButton_;
  std::array<QCheckBox*, kTextCount> textBoxes_{};
  std::array<QCheckBox*, kOptionCount> optionBoxes_{};
  SaveOptionBoxes saveBoxes_;
};

}  // namespace torvane
