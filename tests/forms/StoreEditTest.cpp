/*
 * Checks what editing a form through the store does to the objects in memory and to the saved
 * file: creating, copying, subclassing, attaching a library and destroying. Tests that save work
 * on files in a temporary directory and then either compare the text or load it in a new session,
 * which shares nothing with the first. Copying and subclassing take their source from a second
 * context of the same store, which several tests destroy before they look at the result. Refused
 * calls are tested for their failure and, in many cases, for a handle set back to null.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FormsFixture.h"
#include "forms/PropertyCodes.h"
#include "support/StoreSession.h"
#include "support/TempDir.h"

namespace torvane::testing {
namespace {

namespace fs = std::filesystem;
using K = ObjectKind;

// Small enough that the neighbours of any new object are known. The indent of three spaces a level
// matters, since the expected texts are compared byte by byte and new objects must follow it.
constexpr const char* kSmallForm =
    "<?xml version = '1.0' encoding = 'UTF-8'?>\n"
    "<Module version=\"122010400\" xmlns=\"http://xmlns.oracle.com/Forms\">\n"
    "   <FormModule Name=\"SMALL\">\n"
    "      <Coordinate RealUnit=\"Point\"/>\n"
    "      <Block Name=\"B\"/>\n"
    "   </FormModule>\n"
    "</Module>\n";

// Changes the first match only. A text that is not found fails the test at once; otherwise a case
// would go on with an unchanged text and prove nothing. The check is an EXPECT because an ASSERT
// cannot be used in a function that returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A second context of the session's store, holding the template form.
struct TemplateContext {
  // Keeps a reference to the session's store, so the session has to be declared first and outlive
  // this object.
  explicit TemplateContext(StoreSession& s, const std::string& path) : store(s.store) {
    store.createContext(context, ContextAttributes{}).ignore();
    EXPECT_TRUE(store.loadForm(context, form, path).ok());
  }
  // Skips a context that destroy has already ended, so it is never destroyed twice.
  ~TemplateContext() {
    if (context) store.destroyContext(context).ignore();
  }
  // Lets a test end the template early, to show that the target does not depend on it. The form
  // handle keeps its old value and must not be used afterwards.
  void destroy() {
    store.destroyContext(context).ignore();
    context = nullptr;
  }
  ModuleStore& store;
  ContextHandle context = nullptr;
  ModuleHandle form = nullptr;
};

// Each case saves twice: once with the new object, to check where its line lands, and once after
// destroying it, to check that the original bytes come back.
TEST(StoreEdit, CreatedObjectsStandOnLinesOfTheirOwnAndDestroyingThemRestoresTheFile) {
  const std::string every = readFile(formsFixture("every_list.fmb"));
  struct Case {
    const char* what;
    std::string content;
    K kind;
    std::string expected;
  };
  // A new object follows the last of its kind. Where there is none, its place depends on the kind:
  // in the small form an alert goes before the block and a window after it. In the module written
  // as a single empty tag, the tag has to open into a pair to take the trigger, and to close up
  // again once the trigger is gone.
  const Case cases[] = {
      {"after the last of its list", every, K::Alert,
       replaced(every, "<Alert Name=\"WARN\" AlertMessage=\"\"/>",
                "<Alert Name=\"WARN\" AlertMessage=\"\"/>\n      <Alert Name=\"NEW\"/>")},
      {"where the exports put the first of a kind", kSmallForm, K::Alert,
       replaced(kSmallForm, "<Block Name=\"B\"/>", "<Alert Name=\"NEW\"/>\n      <Block Name=\"B\"/>")},
      {"at the end", kSmallForm, K::Window,
       replaced(kSmallForm, "<Block Name=\"B\"/>", "<Block Name=\"B\"/>\n      <Window Name=\"NEW\"/>")},
      {"first of all", replaced(kSmallForm, "      <Coordinate RealUnit=\"Point\"/>\n", ""), K::Alert,
       replaced(kSmallForm, "      <Coordinate RealUnit=\"Point\"/>\n", "      <Alert Name=\"NEW\"/>\n")},
      {"in an empty module",
       replaced(every.substr(0, every.find("   <FormModule")), "", "") +
           "   <FormModule Name=\"E\"/>\n</Module>\n",
       K::Trigger,
       every.substr(0, every.find("   <FormModule")) +
           "   <FormModule Name=\"E\">\n      <Trigger Name=\"NEW\"/>\n   </FormModule>\n</Module>\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    writeFile(dir.path() / "form.fmb", c.content);
    StoreSession s;
    ModuleHandle form = s.form(dir.file("form.fmb"));
    ObjectHandle created = nullptr;
    ASSERT_TRUE(s.store.createObject(c.kind, s.context, form, created, "NEW").ok()) << c.what;
    EXPECT_EQ(s.name(c.kind, created), "NEW");
    ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
    EXPECT_EQ(readFile(dir.path() / "form.fmb"), c.expected) << c.what;
    ASSERT_TRUE(s.store.destroyObject(c.kind, s.context, created).ok());
    ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
    // An indent or line break left behind, or a tag pair left open, would show here.
    EXPECT_EQ(readFile(dir.path() / "form.fmb"), c.content) << c.what;
  }
}

// A name may hold a line break, but it may not be empty. The owner must be given, belong to the
// context of the call and hold a list for the kind.
TEST(StoreEdit, CreateJoinsTheEndOfTheListAndRefusesWhatCannotBeMade) {
  StoreSession s;
  ModuleHandle form = s.form(formsFixture("every_list.fmb"));
  ObjectHandle created = nullptr;
  ASSERT_TRUE(s.store.createObject(K::Alert, s.context, form, created, "LINE\nBREAK").ok());
  EXPECT_EQ(s.names(K::FormModule, form, prop::Alerts, K::Alert),
            (std::vector<std::string>{"ASK", "WARN", "LINE\nBREAK"}));
  // An attribute that was never set reads as no value, which is different from an empty text.
  EXPECT_EQ(s.text(K::Alert, created, prop::AlertMessage), std::nullopt) << "a new object sets nothing else";

  ContextHandle other = nullptr;
  s.store.createContext(other, ContextAttributes{}).ignore();
  struct Case {
    const char* what;
    K kind;
    ContextHandle context;
    ModuleHandle owner;
    std::string name;
  };
  const Case cases[] = {
      {"an empty name", K::Alert, s.context, form, ""},
      {"a kind the owner holds no list of", K::Item, s.context, form, "X"},
      {"a kind that its name alone cannot place", K::DataSourceColumn, s.context,
       s.named(K::FormModule, form, prop::Blocks, K::Block, "EMP"), "X"},
      {"an owner of another context", K::Alert, other, form, "X"},
      {"no owner", K::Alert, s.context, nullptr, "X"},
  };
  for (const auto& c : cases) {
    // Starts as a handle that is not null, so a null afterwards shows that the refused call
    // cleared it and no caller can go on with an old object.
    created = form;
    EXPECT_FALSE(s.store.createObject(c.kind, c.context, c.owner, created, c.name).ok()) << c.what;
    EXPECT_EQ(created, nullptr) << c.what;
  }
  s.store.destroyContext(other).ignore();
}

// The copy takes a new name of its own, but everything below it keeps its name, down to the
// trigger of an item.
TEST(StoreEdit, CopyIsAnIndependentDeepCopyFromAnotherContext) {
  TempDir dir;
  writeFile(dir.path() / "target.fmb", kSmallForm);
  StoreSession s;
  TemplateContext source(s, formsFixture("every_list.fmb"));
  ObjectHandle emp = nullptr;
  // Asking for a list property as an object gives the first of the list, here the block EMP.
  s.store.getObjProp(K::FormModule, source.context, source.form, prop::Blocks, emp).ignore();
  ModuleHandle form = s.form(dir.file("target.fmb"));
  ObjectHandle copy = nullptr;
  ASSERT_TRUE(s.store.copyObject(K::Block, s.context, form, emp, copy, "EMP2").ok());
  // Ended before any check, so a copy that still pointed into the template would fail.
  source.destroy();

  // Run on the edited form and again on the reloaded file, so a part of the copy that is right in
  // memory but lost in the save is noticed.
  auto check = [](StoreSession& session, ModuleHandle module) {
    EXPECT_EQ(session.names(K::FormModule, module, prop::Blocks, K::Block),
              (std::vector<std::string>{"B", "EMP2"}));
    ObjectHandle block = session.named(K::FormModule, module, prop::Blocks, K::Block, "EMP2");
    EXPECT_EQ(session.names(K::Block, block, prop::Items, K::Item),
              (std::vector<std::string>{"EMPNO", "ENAME"}));
    EXPECT_EQ(session.names(K::Block, block, prop::QueryColumns, K::DataSourceColumn),
              (std::vector<std::string>{"EMPNO", "ENAME"}));
    ObjectHandle item = session.named(K::Block, block, prop::Items, K::Item, "EMPNO");
    ObjectHandle trigger = session.named(K::Item, item, prop::Triggers, K::Trigger, "WHEN-VALIDATE-ITEM");
    // The text mixes a tab with both kinds of line break. An XML parser turns these into spaces
    // when they stand raw in an attribute, so they come back only if the save writes them as
    // character references.
    EXPECT_EQ(session.text(K::Trigger, trigger, prop::TriggerText), "begin\n\tnull;\r\nend;");
  };
  check(s, form);
  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  StoreSession reloaded;
  check(reloaded, reloaded.form(dir.file("target.fmb")));
}

// A prefix means only what its document binds it to, so a copied attribute needs a declaration in
// the target that leads to the same namespace. A prefix already bound to that namespace is used
// again. One bound to something else keeps its meaning, and the copy gets another name:
// EVERY_overridden becomes EVERY_2_overridden.
TEST(StoreEdit, CopyDeclaresTheSourcePrefixesInTheTarget) {
  struct Case {
    const char* what;
    std::string targetDeclarations;
    std::string expectedAttribute;
    std::string expectedDeclaration;
  };
  const Case cases[] = {
      {"a prefix the target lacks", "", "EVERY_overridden:Title=\"Main window\"",
       "xmlns:EVERY_overridden=\"http://xmlns.oracle.com/Forms\""},
      {"a prefix the target binds elsewhere", " xmlns:EVERY_overridden=\"urn:other\"",
       "EVERY_2_overridden:Title=\"Main window\"",
       "xmlns:EVERY_2_overridden=\"http://xmlns.oracle.com/Forms\""},
      {"a prefix the target shares", " xmlns:EVERY_overridden=\"http://xmlns.oracle.com/Forms\"",
       "EVERY_overridden:Title=\"Main window\"", "xmlns:EVERY_overridden=\"http://xmlns.oracle.com/Forms\""},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // The extra declaration goes right after the default one, on the root element, where it holds
    // for the whole file.
    writeFile(dir.path() / "target.fmb",
              replaced(kSmallForm, "xmlns=\"http://xmlns.oracle.com/Forms\"",
                       "xmlns=\"http://xmlns.oracle.com/Forms\"" + c.targetDeclarations));
    StoreSession s;
    TemplateContext source(s, formsFixture("every_list.fmb"));
    ObjectHandle window = nullptr;
    s.store.getObjProp(K::FormModule, source.context, source.form, prop::Windows, window).ignore();
    ModuleHandle form = s.form(dir.file("target.fmb"));
    ObjectHandle copy = nullptr;
    ASSERT_TRUE(s.store.copyObject(K::Window, s.context, form, window, copy, "MAIN").ok()) << c.what;
    ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
    const std::string saved = readFile(dir.path() / "target.fmb");
    EXPECT_NE(saved.find(c.expectedAttribute), std::string::npos) << c.what << "\n" << saved;
    EXPECT_NE(saved.find(c.expectedDeclaration), std::string::npos) << c.what << "\n" << saved;
    // The text alone does not show that the prefix leads to the right namespace; reading the title
    // in a new session does.
    StoreSession reloaded;
    ModuleHandle again = reloaded.form(dir.file("target.fmb"));
    ObjectHandle main = reloaded.named(K::FormModule, again, prop::Windows, K::Window, "MAIN");
    EXPECT_EQ(reloaded.text(K::Window, main, prop::Title), "Main window") << c.what;
  }
}

// Four refusals in turn: a whole module as the source, an empty name, a library that has no list
// of blocks, and a kind that does not match the source.
TEST(StoreEdit, CopyRefusesModulesEmptyNamesAndOwnersWithoutSuchAList) {
  StoreSession s;
  ModuleHandle form = s.form(formsFixture("every_list.fmb"));
  ModuleHandle library = s.library(formsFixture("units.pll"));
  ObjectHandle block = s.named(K::FormModule, form, prop::Blocks, K::Block, "EMP");
  // Not null at the start, so the null at the end can come only from the refused calls.
  ObjectHandle copy = form;
  EXPECT_FALSE(s.store.copyObject(K::FormModule, s.context, form, form, copy, "F2").ok());
  EXPECT_FALSE(s.store.copyObject(K::Block, s.context, form, block, copy, "").ok());
  EXPECT_FALSE(s.store.copyObject(K::Block, s.context, library, block, copy, "EMP2").ok());
  EXPECT_FALSE(s.store.copyObject(K::Alert, s.context, form, block, copy, "EMP2").ok())
      << "the kind of the source";
  EXPECT_EQ(copy, nullptr);
}

// Subclassing works on an object that already exists, so each one is created first and then linked
// to its parent.
TEST(StoreEdit, SubclassRecordsTheParentAndInheritsItsValues) {
  TempDir dir;
  fs::copy_file(formsFixture("every_list.fmb"), dir.path() / "template.fmb");
  writeFile(dir.path() / "target.fmb", kSmallForm);
  StoreSession s;
  TemplateContext source(s, dir.file("template.fmb"));
  ObjectHandle parentAlert = nullptr, parentBlock = nullptr;
  s.store.getObjProp(K::FormModule, source.context, source.form, prop::Alerts, parentAlert).ignore();
  s.store.getObjProp(K::FormModule, source.context, source.form, prop::Blocks, parentBlock).ignore();
  ModuleHandle form = s.form(dir.file("target.fmb"));
  ObjectHandle alert = nullptr, block = nullptr;
  s.store.createObject(K::Alert, s.context, form, alert, "ASK_TOO").ignore();
  ASSERT_TRUE(s.store.subclassObject(K::Alert, s.context, alert, parentAlert).ok());
  s.store.createObject(K::Block, s.context, form, block, "EMP").ignore();
  ASSERT_TRUE(s.store.subclassObject(K::Block, s.context, block, parentBlock).ok());
  // The kind passed has to be that of the object and of the parent; here the object is an alert.
  EXPECT_FALSE(s.store.subclassObject(K::Block, s.context, alert, parentBlock).ok()) << "another kind";
  // An object that was its own parent would have no end to the search for an inherited value.
  EXPECT_FALSE(s.store.subclassObject(K::Alert, s.context, alert, alert).ok()) << "itself";
  // The inherited values must stay readable after the template's context is gone.
  source.destroy();

  auto check = [](StoreSession& session, ModuleHandle module) {
    ObjectHandle alert = session.named(K::FormModule, module, prop::Alerts, K::Alert, "ASK_TOO");
    EXPECT_TRUE(session.store.isSubclassed(K::Alert, session.context, alert));
    EXPECT_EQ(session.text(K::Alert, alert, prop::AlertMessage), "First line\nSecond line");
    EXPECT_TRUE(session.store.isPropInherited(K::Alert, session.context, alert, prop::AlertMessage));
    // The name is the object's own: the alert is called ASK_TOO while its parent is ASK.
    EXPECT_FALSE(session.store.isPropInherited(K::Alert, session.context, alert, prop::Name));
    ObjectHandle block = session.named(K::FormModule, module, prop::Blocks, K::Block, "EMP");
    // The block was created empty, so its items can come only from the parent.
    EXPECT_EQ(session.names(K::Block, block, prop::Items, K::Item),
              (std::vector<std::string>{"EMPNO", "ENAME"}));
    ObjectHandle item = session.named(K::Block, block, prop::Items, K::Item, "EMPNO");
    ObjectHandle trigger = session.named(K::Item, item, prop::Triggers, K::Trigger, "WHEN-VALIDATE-ITEM");
    EXPECT_EQ(session.text(K::Trigger, trigger, prop::TriggerText), "begin\n\tnull;\r\nend;");
    // Inheritance reaches the objects below as well: the trigger of an item counts as inherited
    // though only the block was subclassed.
    EXPECT_TRUE(session.store.isPropInherited(K::Trigger, session.context, trigger, prop::TriggerText));
  };
  check(s, form);
  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  // The parent is recorded by module, type and name, with its file named without a directory. The
  // child can therefore move to another place along with its template, and the reload below finds
  // the template beside it.
  EXPECT_NE(readFile(dir.path() / "target.fmb")
                .find("ParentModule=\"EVERY\" ParentModuleType=\"12\" ParentType=\"3\" ParentName=\"ASK\" "
                      "ParentFilename=\"template.fmb\""),
            std::string::npos);
  {
    StoreSession reloaded;
    check(reloaded, reloaded.form(dir.file("target.fmb")));
  }
  // With the template gone the whole load must fail with its own status, and not give a form that
  // silently lacks the inherited values.
  fs::remove(dir.path() / "template.fmb");
  StoreSession orphan;
  ModuleHandle module = nullptr;
  EXPECT_EQ(orphan.store.loadForm(orphan.context, module, dir.file("target.fmb")).code(),
            StatusCode::SubclassParentMissing);
}

// A template kept as the converter writes it names the binary module, which the child then finds
// under the converter's name.
TEST(StoreEdit, SubclassFromAConvertersFileNamesTheBinaryModule) {
  TempDir dir;
  fs::copy_file(formsFixture("every_list.fmb"), dir.path() / "template_fmb.xml");
  writeFile(dir.path() / "target_fmb.xml", kSmallForm);
  StoreSession s;
  TemplateContext source(s, dir.file("template_fmb.xml"));
  ObjectHandle parentAlert = nullptr, alert = nullptr;
  s.store.getObjProp(K::FormModule, source.context, source.form, prop::Alerts, parentAlert).ignore();
  ModuleHandle form = s.form(dir.file("target_fmb.xml"));
  s.store.createObject(K::Alert, s.context, form, alert, "ASK_TOO").ignore();
  ASSERT_TRUE(s.store.subclassObject(K::Alert, s.context, alert, parentAlert).ok());
  source.destroy();
  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  // The file opened was template_fmb.xml, but the name recorded is template.fmb, so the link does
  // not depend on which of the two forms is kept on disk.
  EXPECT_NE(readFile(dir.path() / "target_fmb.xml").find("ParentFilename=\"template.fmb\""),
            std::string::npos);
  StoreSession reloaded;
  ModuleHandle module = nullptr;
  // There is no template.fmb in the directory, so the load can succeed only by turning the
  // recorded name back into the converter's spelling.
  EXPECT_EQ(reloaded.store.loadForm(reloaded.context, module, dir.file("target_fmb.xml")).code(),
            StatusCode::Ok);
}

TEST(StoreEdit, AttachLibraryAddsItToTheAttachedLibraries) {
  TempDir dir;
  fs::copy_file(formsFixture("every_list.fmb"), dir.path() / "form.fmb");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("form.fmb"));
  ObjectHandle attached = nullptr;
  ASSERT_TRUE(s.store.attachLibrary(s.context, form, attached, "MORE_UTILS").ok());
  EXPECT_EQ(s.name(K::AttachedLibrary, attached), "MORE_UTILS");
  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  StoreSession reloaded;
  // The new library comes after the one already attached, both in the list and in the saved file.
  EXPECT_EQ(reloaded.names(K::FormModule, reloaded.form(dir.file("form.fmb")), prop::AttachedLibraries,
                           K::AttachedLibrary),
            (std::vector<std::string>{"UTILS", "MORE_UTILS"}));
  ModuleHandle library = s.library(formsFixture("units.pll"));
  // Only a form can take an attached library here. The handle still holds the one attached above,
  // so the null that follows shows that the refusal cleared it.
  EXPECT_FALSE(s.store.attachLibrary(s.context, library, attached, "X").ok());
  EXPECT_EQ(attached, nullptr);
}

// Handles to anything inside the block are dead once the block is destroyed, and the store has to
// refuse them instead of following them.
TEST(StoreEdit, DestroyRemovesTheObjectWithEverythingBelowIt) {
  TempDir dir;
  fs::copy_file(formsFixture("every_list.fmb"), dir.path() / "form.fmb");
  StoreSession s;
  ModuleHandle form = s.form(dir.file("form.fmb"));
  ObjectHandle emp = s.named(K::FormModule, form, prop::Blocks, K::Block, "EMP");
  ObjectHandle item = s.named(K::Block, emp, prop::Items, K::Item, "EMPNO");
  // Both refusals come before the real call and must leave the block in place, or destroying it
  // below would fail.
  EXPECT_FALSE(s.store.destroyObject(K::Alert, s.context, emp).ok()) << "another kind";
  EXPECT_FALSE(s.store.destroyObject(K::FormModule, s.context, form).ok()) << "the module itself";
  ASSERT_TRUE(s.store.destroyObject(K::Block, s.context, emp).ok());
  EXPECT_EQ(s.names(K::FormModule, form, prop::Blocks, K::Block), std::vector<std::string>{"DEPT"});
  // Holds a text beforehand, so the null afterwards shows that a failed read clears the result.
  const char* name = "stale";
  EXPECT_FALSE(s.store.getTextProp(K::Item, s.context, item, prop::Name, name).ok())
      << "its items went with it";
  EXPECT_EQ(name, nullptr);
  EXPECT_FALSE(s.store.destroyObject(K::Block, s.context, emp).ok()) << "twice";

  ASSERT_TRUE(s.store.saveForm(s.context, form).ok());
  const std::string saved = readFile(dir.path() / "form.fmb");
  EXPECT_EQ(saved.find("<Block Name=\"EMP\""), std::string::npos);
  // DEPT now follows the attached library directly, so the block went together with its indent and
  // line break and left no empty line.
  EXPECT_NE(
      saved.find(
          "<AttachedLibrary Name=\"UTILS\" LibraryLocation=\"utils.pll\"/>\n      <Block Name=\"DEPT\"/>"),
      std::string::npos);
}

}  // namespace
}  // namespace torvane::testing
