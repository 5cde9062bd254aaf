/*
 * Fills a replace request from two edit boxes and several check boxes and sends it with the module
 * entries to the replace command. The check boxes are driven by tables: textBoxes_[i] goes with
 * row i of replacedTextKinds() and optionBoxes_[i] with row i of kReplaceOptions, each row naming
 * the request member it sets. Building, reading and writing all rely on that shared index.
 */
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

CMyPropPageReplace::CMyPropPageReplace(ShellContext& context, QWidget* parent)
    : CDialogPage(IDD_PAGE_REPLACE, parent),
      context_(context),
      replaceBox_(builder().edit(IDC_REPLACE_TEXT, static_cast<int>(kReplaceTextLimit))),
      withBox_(builder().edit(IDC_REPLACE_WITH, static_cast<int>(kReplaceTextLimit))),
      replaceButton_(builder().button(IDC_REPLACE_BUTTON)),
      saveBoxes_(builder()) {
  const DialogBuilder& build = builder();
  build.boxLabel(IDC_REPLACE_TEXT_LABEL, *replaceBox_);
  build.boxLabel(IDC_REPLACE_WITH_LABEL, *withBox_);
  setDefaultButton(*replaceButton_);
  QGroupBox* texts = build.groupBox(IDC_REPLACE_TEXTS);
  QGroupBox* options = build.groupBox(IDC_REPLACE_OPTIONS);
  const auto kinds = replacedTextKinds();
  std::vector<QWidget*> columns;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    // The length goes along with the caption because a string_view need not end in a null
    // character. The control ids are consecutive from IDC_REPLACE_FIRST_TEXT, so i = 2 gives that
    // id plus 2.
    const std::string_view caption = kinds[i].box;
    textBoxes_[i] = build.checkBox(IDC_REPLACE_FIRST_TEXT + static_cast<int>(i),
                                   QString::fromLatin1(caption.data(), static_cast<int>(caption.size())));
    columns.push_back(textBoxes_[i]);
  }
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    optionBoxes_[i] =
        build.checkBox(kReplaceOptions[i].control, QString::fromLatin1(kReplaceOptions[i].caption));
    columns.push_back(optionBoxes_[i]);
  }
  // The two save boxes come last in columns, whose order serves both the layout and the tab chain.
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
  // The subscript and the dot bind tighter than .*, so kinds[i].flag is the member pointer and
  // request_.texts the object it applies to.
  for (std::size_t i = 0; i < kTextCount; ++i) request_.texts.*kinds[i].flag = textBoxes_[i]->isChecked();
  for (std::size_t i = 0; i < kOptionCount; ++i)
    request_.*kReplaceOptions[i].flag = optionBoxes_[i]->isChecked();
  saveBoxes_.read();
  // Taken after the read above, or the request would carry the previous save choices.
  request_.save = saveBoxes_.options();
}

void CMyPropPageReplace::writeControls() {
  replaceBox_->setText(fromCore(request_.text));
  withBox_->setText(fromCore(request_.with));
  const auto kinds = replacedTextKinds();
  for (std::size_t i = 0; i < kTextCount; ++i) textBoxes_[i]->setChecked(request_.texts.*kinds[i].flag);
  for (std::size_t i = 0; i < kOptionCount; ++i)
    optionBoxes_[i]->setChecked(request_.*kReplaceOptions[i].flag);
  // request_.save is not used here; saveBoxes_ shows the choices it holds itself.
  saveBoxes_.write();
}

void CMyPropPageReplace::onReplace() {
  readControls();
  CommandEnvironment environment = context_.environment();
  replaceCommand(environment, request_, moduleEntries());
}

}  // namespace torvane
