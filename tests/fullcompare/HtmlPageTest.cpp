/*
 * Tests the HTML page built from a comparison of two modules or of two directories. Comparisons
 * are put together by hand, without reading module files, and the finished page is searched for
 * exact pieces of markup. For the test with hostile text, a small scanner also collects the page's
 * tags and looks for handlers and outside links. The expected strings include class names, ids and
 * line breaks, so a change of the page's markup has to be made here too.
 */
#include "fullcompare/HtmlPage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace torvane {
namespace {

// The tags the page is made of; a module text must never add one.
const std::set<std::string> pageTags = {"!DOCTYPE", "html",  "head", "meta", "title", "style",    "body",
                                        "header",   "h1",    "h2",   "main", "table", "colgroup", "col",
                                        "thead",    "tbody", "tr",   "th",   "td",    "details",  "summary",
                                        "span",     "div",   "p",    "del",  "ins",   "section",  "ul",
                                        "li",       "aside", "a"};

// Every tag of the page, by name, and whether any of them carries an event handler or a link
// that leads out of the page (an anchor within it, href="#...", runs nothing).
struct Markup {
  // Opening and closing tags both count, so one element gives two entries.
  std::multiset<std::string> tags;
  bool handlerOrLink = false;
};

// Relies on the page escaping '<' in text: a '<' that slipped through is read as a tag, and its
// name then shows up among the tags.
Markup markupOf(const std::string& page) {
  Markup markup;
  for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
    const std::size_t end = page.find('>', at);
    const std::string tag = page.substr(at + 1, end - at - 1);
    // Skips the slash of a closing tag, so that "/td" is recorded as "td".
    const std::size_t nameStart = tag.starts_with('/') ? 1 : 0;
    markup.tags.insert(tag.substr(nameStart, tag.find_first_of(" \n>", nameStart) - nameStart));
    std::string unquoted;  // the tag without its attribute values, which may hold anything escaped
    bool quoted = false;
    for (char c : tag) {
      if (c == '"') quoted = !quoted;
      // Nothing inside quotes is kept, only the closing quote: a href="#k1" becomes a href=".
      // Escaped module text in a value therefore cannot look like an attribute.
      if (!quoted) unquoted += c;
    }
    // The space before "on" ties the search to the start of an attribute name; a tag name such as
    // section holds "on" as well.
    for (const char* attribute : {" on", "src=", "action="}) {
      if (unquoted.find(attribute) != std::string::npos) markup.handlerOrLink = true;
    }
    const std::size_t href = unquoted.find("href=");
    // That there is a link is read from the unquoted tag, but where it leads only from the full
    // one.
    if (href != std::string::npos && tag.find("href=\"#") == std::string::npos) markup.handlerOrLink = true;
  }
  return markup;
}

// Tries to open a tag, to close a quoted value and to bring in a handler. The trailing &amp; is
// already escaped and must come out as &amp;amp;, or the page would show a different text from the
// module's.
const std::string hostile = "<script>alert(1)</script>\"><img src=x onerror=alert(2)>&amp;";
const std::string hostileShown =
    "&lt;script&gt;alert(1)&lt;/script&gt;&quot;&gt;&lt;img src=x onerror=alert(2)&gt;&amp;amp;";

// Puts the text into each place a module can fill, from the path to the lines of a trigger, so
// that a place the page forgets to escape is found.
FullComparison hostileComparison() {
  FullComparison comparison;
  comparison.pathA = "A" + hostile + ".fmb";
  comparison.pathB = "B.fmb";
  comparison.counts = {{"BLOCK" + hostile, 1, 0, 0, 0}};
  comparison.notes = {"note " + hostile};
  ObjectDifference block;
  block.kind = "BLOCK" + hostile;
  block.owners = {{"BLOCK", "OWNER" + hostile}};
  block.name = "NAME" + hostile;
  block.properties = {{"Prop" + hostile, std::nullopt, "value" + hostile, std::nullopt}};
  TextHunk hunk{1, 1, 1, 1, {}};
  hunk.lines = {{LineChange::Deleted, 1, std::nullopt, "x := '" + hostile + "';"},
                {LineChange::Inserted, std::nullopt, 1, "y := '" + hostile + "';"}};
  block.texts = {{"Trigger Text" + hostile, std::nullopt, {hunk}}};
  comparison.objects = {block};
  return comparison;
}

TEST(HtmlPage, ShowsAHostileModuleAsTextAndAllowsNothingToRun) {
  const std::string page = htmlPage(hostileComparison());
  const Markup markup = markupOf(page);
  for (const std::string& tag : markup.tags) {
    EXPECT_TRUE(pageTags.contains(tag)) << "tag <" << tag << "> in the page";
  }
  EXPECT_FALSE(markup.handlerOrLink);
  // The opening and closing tag of one title, which holds although the path may carry markup.
  EXPECT_EQ(markup.tags.count("title"), 2u);
  // The policy loads nothing by default, so a browser would run no script even if one got into the
  // page; only inline styles are let through.
  EXPECT_NE(page.find("content=\"default-src 'none'; style-src 'unsafe-inline';"), std::string::npos);
  // The path, kind, owner, name, property, both values, text name and both lines, and the note.
  std::size_t shown = 0;
  for (std::size_t at = page.find(hostileShown); at != std::string::npos;
       at = page.find(hostileShown, at + 1)) {
    ++shown;
  }
  // A lower bound, since the page may show a text in more than one place: the kind, for one,
  // stands both in the counts and at the object.
  EXPECT_GE(shown, 10u);
}

TEST(HtmlPage, MarksTheChangedWordsOfAChangedLineSideBySide) {
  const DiffLine removed{LineChange::Deleted, 5, std::nullopt, "  x := old_total(a, b);"};
  const DiffLine added{LineChange::Inserted, std::nullopt, 5, "  x := new_total(a, b);"};
  // A changed pair is shown on one row whichever of its lines the difference lists first.
  for (const auto& [first, second] : {std::pair{removed, added}, std::pair{added, removed}}) {
    FullComparison comparison;
    comparison.pathA = "A.fmb";
    comparison.pathB = "B.fmb";
    ObjectDifference trigger;
    trigger.kind = "TRIGGER";
    trigger.name = "WHEN-NEW-FORM-INSTANCE";
    TextHunk hunk{4, 3, 4, 3, {}};
    hunk.lines = {{LineChange::Same, 4, 4, "begin"}, first, second, {LineChange::Same, 6, 6, "end;"}};
    trigger.texts = {{"Trigger Text", std::nullopt, {hunk}}};
    comparison.objects = {trigger};
    comparison.counts = {{"TRIGGER", 1, 0, 0, 0}};
    const std::string page = htmlPage(comparison);
    // The text report's heading of the hunk.
    EXPECT_NE(page.find("<th colspan=\"4\">@@ Form A 4,3 Form B 4,3 @@</th>"), std::string::npos);
    // The marks cover whole words: old_total is marked in full, not only the "old" in which the
    // two names differ.
    EXPECT_NE(page.find("<td class=\"num\">5</td><td class=\"del\">  x := <del>old_total</del>(a, b);</td>"
                        "<td class=\"num\">5</td><td class=\"ins\">  x := <ins>new_total</ins>(a, b);</td>"),
              std::string::npos)
        << page;
    // A line common to both sides is repeated in both halves of its row, with its number in each.
    EXPECT_NE(page.find("<td class=\"num\">4</td><td class=\"same\">begin</td><td class=\"num\">4</td>"),
              std::string::npos);
  }
}

TEST(HtmlPage, ShowsBytesThatAreNotUtf8AsLatin1AndControlsAsEscapes) {
  const struct {
    std::string value;
    std::string shown;
  } cases[] = {
      {"caf\xe9", "caf\xc3\xa9"},
      {"\xe2\x82\xac ok", "\xe2\x82\xac ok"},
      {"cut \xe2\x82", "cut \xc3\xa2\xc2\x82"},
      {"\x1b[2J", "<span class=\"ctl\">\\x1b</span>[2J"},
      {"a\tb\x7f", "a\tb<span class=\"ctl\">\\x7f</span>"},
  };
  // The lone byte e9 becomes é in UTF-8, while a complete euro sign stays as it is. Cut after two
  // of its three bytes, it is no longer UTF-8, so each byte is turned into a character of its own.
  // A tab is kept, but the other control characters in the cases are written out as escapes.
  for (const auto& c : cases) {
    FullComparison comparison;
    ObjectDifference alert;
    alert.kind = "ALERT";
    alert.name = "A";
    alert.properties = {{"Alert Message", std::nullopt, c.value, "x"}};
    comparison.objects = {alert};
    EXPECT_NE(htmlPage(comparison).find("<td class=\"a\">" + c.shown + "</td>"), std::string::npos)
        << "value '" << c.value << "'";
  }
}

TEST(HtmlPage, NamesAMovedObjectAndModulesOfOneDirectoryOnly) {
  FullComparison pair;
  pair.pathA = "a/ORDERS.fmb";
  pair.pathB = "b/orders.fmb";
  ObjectDifference item;
  item.kind = "ITEM";
  item.owners = {{"BLOCK", "ORDER_LINES"}};
  item.name = "QUANTITY";
  // The item has no changed property, so the move alone must bring it onto the page.
  item.move = Move{2, 5};
  pair.objects = {item};
  pair.counts = {{"ITEM", 0, 0, 0, 1}};
  DirectoryComparison directories;
  directories.pairs = {pair};
  directories.onlyInB = {"b/NEW.fmb"};
  const std::string page = htmlPage(directories, "a", "b");
  EXPECT_NE(page.find("<span class=\"status moved\">MOVED</span>ORDER_LINES.QUANTITY"
                      "<span class=\"move\">moved from position 2 to 5</span>"),
            std::string::npos);
  EXPECT_NE(page.find("<h2>Only in Directory B</h2><ul>\n<li>b/NEW.fmb</li>"), std::string::npos);
  // An empty list gets no heading at all.
  EXPECT_EQ(page.find("Only in Directory A"), std::string::npos);
}

// A reader moves from the counts to a kind's section, and from each change to the next and the
// previous, across the pairs of a directory; its table of pairs comes first.
TEST(HtmlPage, LinksTheCountsAndEachChangeAndStartsADirectoryWithItsPairs) {
  const auto pairOf = [](std::string name, std::vector<ObjectDifference> objects) {
    FullComparison pair;
    pair.pathA = "a/" + name;
    pair.pathB = "b/" + name;
    // Has to run before the objects are moved into the pair below. A pair without objects gets no
    // counts and stands for two identical modules.
    for (const auto& object : objects) pair.counts.push_back({object.kind, 1, 0, 0, 0});
    pair.objects = std::move(objects);
    return pair;
  };
  ObjectDifference alert;
  alert.kind = "ALERT";
  alert.name = "ASK";
  alert.properties = {{"Message", 55, "One\nTwo", "One"}};
  ObjectDifference block = alert;
  block.kind = "BLOCK";
  block.name = "B";
  DirectoryComparison directories;
  // Identical pairs stand between and after the changed ones to show that they use up no id: C.fmb
  // is third in the list but gets p2. The kinds count on as well, k1 and k2 in the first pair and
  // k3 in C.fmb, and the changes run from c1 to c3.
  directories.pairs = {pairOf("A.fmb", {alert, block}), pairOf("SAME.fmb", {}), pairOf("C.fmb", {alert}),
                       pairOf("SAME2.fmb", {})};
  directories.onlyInA = {"a/OLD.fmb"};
  directories.errors = {{"a/BAD.fmb", "Could not Load Form a/BAD.fmb: the file is empty"}};
  const std::string page = htmlPage(directories, "a", "b");

  const std::size_t table = page.find("<table class=\"pairs\">");
  // A missing table fails here too, since npos is larger than any position.
  EXPECT_LT(table, page.find("<details class=\"pair\"")) << "the table of pairs comes first";
  for (const char* part :
       {"<td class=\"path\"><a href=\"#p1\">a/A.fmb / b/A.fmb</a></td><td>changed (2 differences)</td>",
        "<td class=\"path\"><a href=\"#p2\">a/C.fmb / b/C.fmb</a></td><td>changed (1 difference)</td>",
        "<td class=\"path\"><a href=\"#only-in-a\">a/OLD.fmb</a></td><td>only in A</td>",
        "<td class=\"path\"><a href=\"#not-compared\">a/BAD.fmb</a></td><td>failed</td>",
        "<summary class=\"identical\">2 identical pairs</summary><ul>\n<li>a/SAME.fmb / b/SAME.fmb</li>\n"
        "<li>a/SAME2.fmb / b/SAME2.fmb</li>",
        "<details class=\"pair\" id=\"p2\" open>", "<section class=\"only\" id=\"only-in-a\">",
        "<section class=\"only\" id=\"not-compared\">",
        // The counts link to the sections; the ids go on from pair to pair.
        "<td><a href=\"#k1\">ALERT</a></td>", "<td><a href=\"#k3\">ALERT</a></td>",
        "<details class=\"kind\" id=\"k3\" data-kind=\"ALERT\" open>",
        // The first change links only on, the last only back, the others both ways.
        "<details class=\"object\" id=\"c1\" data-status=\"changed\" open>",
        "<span class=\"nav\"><a href=\"#c2\">next</a></span></summary>",
        "<span class=\"nav\"><a href=\"#c1\">previous</a><a href=\"#c3\">next</a></span></summary>",
        "<span class=\"nav\"><a href=\"#c2\">previous</a></span></summary>",
        // A line break in a value is one on the page.
        "<td class=\"a\">One\nTwo</td>"})
    EXPECT_NE(page.find(part), std::string::npos) << part;
  // The identical modules are only named in the folded list, so two changed pairs leave p2 as the
  // last id.
  EXPECT_EQ(page.find("id=\"p3\""), std::string::npos) << "an identical pair has no section";
  EXPECT_EQ(page.find("SAME.fmb</h2>"), std::string::npos);
}

}  // namespace
}  // namespace torvane
