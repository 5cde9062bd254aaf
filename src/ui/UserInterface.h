#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane {

class ResultsWindow;

// Which window owns a message box.
enum class MessageOwner { None, Page, ResultsWindow };
enum class MessageIcon { None, Warning };
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

struct MessageRequest {
  MessageOwner owner = MessageOwner::None;
  std::string caption;
  std::string text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  MessageAnswer defaultAnswer = MessageAnswer::Ok;
  // Why, for the command line's line after the text; the desktop's box shows the text alone.
  std::string reason;
};

// A file to save to, as the user is asked for it.
struct SaveFileRequest {
  std::string caption;
  std::string suggestedName;
  std::string filter;     // description|patterns pairs ending in "||", e.g. "HTML Pages|*.html;*.htm||"
  std::string extension;  // added to a name typed without one
};

// Receives text in chunks, e.g. a results window's text box or standard output.
class TextSink {
 public:
  virtual ~TextSink() = default;
  virtual void append(std::string_view chunk) = 0;
};

// A sorted list control that the logic fills, such as the Template page's Name list.
class ListControl {
 public:
  virtual ~ListControl() = default;
  virtual void clearEntries() = 0;
  // The control keeps its entries sorted.
  virtual void addEntry(const std::string& entry) = 0;
};

// Everything the logic asks of whatever user interface runs it.
class UserInterface {
 public:
  virtual ~UserInterface() = default;

  virtual MessageAnswer showMessage(const MessageRequest& request) = 0;

  // Pane 0 of the status bar.
  virtual void setStatusText(const std::string& text) = 0;
  virtual void repaintStatusBar() = 0;

  // The progress bar inside pane 0, after its text.
  virtual void createProgress(int lower, int upper, int step) = 0;
  virtual void stepProgress() = 0;
  virtual void removeProgress() = 0;

  virtual void setWaitCursor(bool on) = 0;

  // Shows the results window modally; the window loads its report through
  // ResultsWindow::loadInto. Returns when the user has closed it.
  virtual void showResults(ResultsWindow& window) = 0;

  // Asks where to save a file; nothing when the user cancels. A front end without a way
  // to ask answers as if the user had cancelled.
  virtual std::optional<std::string> chooseSaveFile(const SaveFileRequest&) { return std::nullopt; }
};

}  // namespace torvane
