#include "shell/CMyPropPageReplace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "replace/ReplaceCommand.h"
#include "replace/ReplaceTargets.h"
#include "shell/TextConversion.h"
#include "workspace/Pages.h"

namespace torvane {

namespace {

struct OptionBox {
  const char* caption;
  bool ReplaceRequest::*flag;
};

constexpr std::array<OptionBox, CMyPropPageReplace::kOptionCount> kOptionBoxes = {{
    {"Match Case", &ReplaceRequest::matchCase},
    {"Whole Word", &ReplaceRequest::wholeWord},
    {"Include Inherited", &ReplaceRequest::includeInherited},
}};

// The texts' boxes in two columns of the "Texts" frame; the options' in the same columns of
// the "Options" frame, with "Preview only" and "Backup" on a row of their own below them.
constexpr int kColumns[] = {15, 120};
constexpr int kTextTop = 69;
constexpr int kOptionsTop = 140;
constexpr int kRowHeight = 13;
constexpr int kBoxWidth = 90;
constexpr int kBoxHeight = 10;

}  // namespace

CMyPropPageReplace::CMyPropPageReplace(ShellContext& context, QWidget* parent)
    : CDialogPage(QStringLiteral("Replace"), parent),
      context_(context),
      replaceBox_(builder().edit(40, 18, 165, 14, static_cast<int>(kReplaceTextLimit))),
      withBox_(builder().edit(40, 36, 165, 14, static_cast<int>(kReplaceTextLimit))),
      replaceButton_(builder().button(QStringLiteral("Replace"), 208, 18, 38, 14)),
      saveBoxes_(builder(), kColumns[0], kOptionsTop + 2 * kRowHeight, kColumns[1]) {
  const DialogBuilder& build = builder();
  build.boxLabel(QStringLiteral("Replace:"), 2, *replaceBox_, 36, Qt::AlignRight);
  build.boxLabel(QStringLiteral("With:"), 2, *withBox_, 36, Qt::AlignRight);
  setDefaultButton(*replaceButton_);
  QGroupBox* texts = build.groupBox(QStringLiteral("Texts"), 6, 57, 239, 68);
  QGroupBox* options = build.groupBox(QStringLiteral("Options"), 6, 128, 239, 51);
  // Box i of a frame whose first row is at top: two to a row.
  const auto boxAt = [&build](const QString& caption, std::size_t i, int top) {
    return build.checkBox(caption, kColumns[i % 2], top + static_cast<int>(i / 2) * kRowHeight, kBoxWidth,
                          kBoxHeight);
  };
  const auto kinds = replacedTextKinds();
  std::vector<QWidget*> columns;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const std::string_view caption = kinds[i].box;
    textBoxes_[i] = boxAt(QString::fromLatin1(caption.data(), static_cast<int>(caption.size())), i, kTextTop);
    columns.push_back(textBoxes_[i]);
  }
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    optionBoxes_[i] = boxAt(QString::fromLatin1(kOptionBoxes[i].caption), i, kOptionsTop);
    columns.push_back(optionBoxes_[i]);
  }
  columns.push_back(&saveBoxes_.previewBox());
  columns.push_back(&saveBoxes_.backupBox());
  build.spreadColumns(columns, {texts, options});
  // Row by row, as the page shows them.
  std::vector<QWidget*> tabOrder{replaceBox_, replaceButton_, withBox_};
  tabOrder.insert(tabOrder.end(), columns.begin(), columns.end());
  setTabChain(tabOrder);
  connect(replaceButton_, &QPushButton::clicked, this, &CMyPropPageReplace::onReplace);
  writeControls();
}

void CMyPropPageReplace::readControls() {
  request_.text = toCore(replaceBox_->text());
  request_.with = toCore(withBox_->text());
  const auto kinds = replacedTextKinds();
  for (std::size_t i = 0; i < kTextCount; ++i) request_.texts.*kinds[i].flag = textBoxes_[i]->isChecked();
  for (std::size_t i = 0; i < kOptionCount; ++i)
    request_.*kOptionBoxes[i].flag = optionBoxes_[i]->isChecked();
  saveBoxes_.read();
  request_.save = saveBoxes_.options();
}

void CMyPropPageReplace::writeControls() {
  replaceBox_->setText(fromCore(request_.text));
  withBox_->setText(fromCore(request_.with));
  const auto kinds = replacedTextKinds();
  for (std::size_t i = 0; i < kTextCount; ++i) textBoxes_[i]->setChecked(request_.texts.*kinds[i].flag);
  for (std::size_t i = 0; i < kOptionCount; ++i) optionBoxes_[i]->setChecked(request_.*kOptionBoxes[i].flag);
  saveBoxes_.write();
}

void CMyPropPageReplace::onReplace() {
  readControls();
  CommandEnvironment environment = context_.environment();
  replaceCommand(environment, request_, moduleEntries());
}

}  // namespace torvane
