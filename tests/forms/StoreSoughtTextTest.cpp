#include "forms/store/SoughtText.h"

#include <gtest/gtest.h>

#include <string>

#include "FormsFixture.h"
#include "forms/PropertyCodes.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

using store::SoughtText;

// A module may be left without its objects only when no value, decoded and upper-cased, can
// hold the text: every way a file can put letters into a value without writing them counts.
TEST(SoughtText, TellsAModuleThatCannotHoldTheTextOnlyWhenItCannot) {
  struct Case {
    const char* text;
    const char* bytes;
    bool mayHold;
  };
  const Case cases[] = {
      {"ABC", R"(<Alert Name="xAbCx"/>)", true},
      {"ABC", R"(<Alert Name="XYZ" Title="A B C"/>)", false},
      {"ABC", "abc", true},
      {"ABC", "ab", false},
      {"ZONE_A", "<Alert Name=\"zone_a\"/>", true},
      {"@", "`", false},
      {"[", "{", false},
      {"AAB", "xaAaB", true},
      {"ABAB", "xxABAbAB", true},
      {"ABAB", "ABAABA", false},
      {"ABC", R"(<Trigger TriggerText="a&amp;#10;b&amp;#13;c"/>)", false},
      {"ABC", R"(<Trigger TriggerText="a&#x9;b&#10;c"/>)", false},
      // Longer references that begin as a line break's or a tab's do.
      {"ABC", R"(<Trigger TriggerText="a&amp;#105;b"/>)", true},
      {"ABC", R"(<Trigger TriggerText="a&#x90;b"/>)", true},
      // A tab or line break written out reads as a blank.
      {"A B", "<Alert Title=\"a\r\nb\"/>", true},
      {"TO BE", "<Alert Title=\"to\tbe\"/>", true},
      {"TO BE", R"(<Alert Name="X"/>)", false},
      {" ", R"(<Alert Name="X"/>)", true},
      {"ABC", R"(<Alert Name="A&#66;C"/>)", true},
      {"ABC", R"(<Alert Name="A&#x42;C"/>)", true},
      {"ABC", R"(<Alert Name="A&amp;#66;C"/>)", true},
      {"ABC", R"(<Alert Name="A&#38;#66;C"/>)", true},
      {"ISLAND", "<Alert Name=\"\xC4\xB1sland\"/>", true},
      {"SEAS",
       "<Alert Name=\"\xC5\xBF"
       "eas\"/>",
       true},
      {"A&B", R"(<Alert Name="X"/>)", true},
      {"A\"B", R"(<Alert Name="X"/>)", true},
      {"PR\xC3\x9C"
       "FEN",
       R"(<Alert Name="X"/>)", true},
      {"", R"(<Alert Name="X"/>)", true},
      // What the store reads in place of an absent value or of a number: a default and a word.
      {"MIXED", R"(<Item Name="X"/>)", true},
      {"DEFAULT", R"(<Item Name="X"/>)", true},
      {"CAUTION", R"(<Alert Name="X" AlertStyle="1"/>)", true},
      {"CANCEL", R"(<Alert Name="X"/>)", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SoughtText(c.text).mayBeIn(c.bytes), c.mayHold) << c.text << " in " << c.bytes;
}

TEST(SoughtText, LoadsAModuleThatCannotHoldTheTextWithoutItsObjects) {
  TempDir dir;
  const std::string path = dir.file("F.fmb");
  writeFile(path,
            "<Module xmlns=\"http://xmlns.oracle.com/Forms\"><FormModule Name=\"F\">"
            "<Alert Name=\"WARN\" Title=\"Be\ncareful\"/></FormModule></Module>");
  for (const char* text : {"CAREFUL", "BE CAREFUL", "ABSENT"}) {
    StoreSession s;
    s.store.narrowToText(s.context, text);
    const ModuleHandle form = s.form(path);
    EXPECT_EQ(s.name(ObjectKind::FormModule, form), "F") << text;
    EXPECT_EQ(s.names(ObjectKind::FormModule, form, prop::Alerts, ObjectKind::Alert).size(),
              std::string(text) == "ABSENT" ? 0u : 1u)
        << text;
  }
}

}  // namespace
}  // namespace torvane::testing
