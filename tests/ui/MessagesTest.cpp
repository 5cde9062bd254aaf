/*
 * Both tests check the request that message() builds from a kind, an owner and a text. The first
 * compares it with a table written out by hand, and walks kMessageStyles for repeated kinds and
 * for the tie between icon and buttons. The second compares four shorthand functions, field by
 * field, with message() called on the kind and owner that each stands for. It therefore shows only
 * that the shorthands agree with message(); the values themselves are held by the first test.
 */
#include <gtest/gtest.h>

#include <set>

#include "ui/Messages.h"

namespace torvane {
namespace {

// The captions, icons and buttons the users know the boxes by, and the one rule behind the icons:
// a box that only tells shows the warning icon, a box that asks shows none.
TEST(Messages, EveryKindHasItsCaptionAndTheIconOfItsButtons) {
  static const struct {
    MessageKind kind;
    const char* caption;
    MessageIcon icon;
    MessageButtons buttons;
    MessageAnswer defaultAnswer;
  } cases[] = {
      {MessageKind::InputCheck, "Information", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok},
      {MessageKind::Failure, "Error", MessageIcon::Warning, MessageButtons::Ok, MessageAnswer::Ok},
      {MessageKind::FailureQuestion, "Error", MessageIcon::None, MessageButtons::OkCancel, MessageAnswer::Ok},
      {MessageKind::Confirmation, "Warning", MessageIcon::None, MessageButtons::OkCancel,
       MessageAnswer::Cancel},
  };
  // insert() reports false for a kind already in the set, so a second style of one kind fails at
  // once. The size check after the loop then ties the styles to the table above: a fifth kind
  // fails until it has a row there.
  std::set<MessageKind> kinds;
  for (const MessageStyle& style : kMessageStyles) {
    EXPECT_TRUE(kinds.insert(style.kind).second) << "a kind styled twice";
    EXPECT_EQ(style.icon == MessageIcon::Warning, style.buttons == MessageButtons::Ok) << style.caption;
  }
  EXPECT_EQ(kinds.size(), std::size(cases));
  for (const auto& c : cases) {
    const MessageRequest request = message(c.kind, MessageOwner::ResultsWindow, "Cannot Print to 'x'");
    EXPECT_EQ(request.owner, MessageOwner::ResultsWindow) << c.caption;
    EXPECT_EQ(request.caption, c.caption);
    EXPECT_EQ(request.text, "Cannot Print to 'x'");
    EXPECT_EQ(request.icon, c.icon) << c.caption;
    EXPECT_EQ(request.buttons, c.buttons) << c.caption;
    EXPECT_EQ(request.defaultAnswer, c.defaultAnswer) << c.caption;
  }
}

TEST(Messages, TheCommandsShapesAreKindsOwnedByThePageOrByNoWindow) {
  static const struct {
    MessageRequest request;
    MessageKind kind;
    MessageOwner owner;
  } cases[] = {
      {informationMessage("t"), MessageKind::InputCheck, MessageOwner::Page},
      {errorMessage("t"), MessageKind::Failure, MessageOwner::None},
      {errorQuestion("t"), MessageKind::FailureQuestion, MessageOwner::None},
      {confirmationMessage("t"), MessageKind::Confirmation, MessageOwner::Page},
  };
  for (const auto& c : cases) {
    const MessageRequest expected = message(c.kind, c.owner, "t");
    EXPECT_EQ(c.request.owner, expected.owner) << c.request.caption;
    EXPECT_EQ(c.request.caption, expected.caption);
    EXPECT_EQ(c.request.icon, expected.icon) << c.request.caption;
    EXPECT_EQ(c.request.buttons, expected.buttons) << c.request.caption;
    EXPECT_EQ(c.request.defaultAnswer, expected.defaultAnswer) << c.request.caption;
  }
}

}  // namespace
}  // namespace torvane
