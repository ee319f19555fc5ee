/*
 * Checks XmlNode against short literal documents: lookup by name, moves up and down the tree,
 * reading of text and numbers, and writing back to XML. Each test hands its text to read(), takes
 * the root node and compares what the accessors return, several of them through tables of input
 * and expected result. The tests share only constants, so their order does not matter. A lookup
 * that finds nothing is expected to give an empty node or a neutral value, not an error.
 */
#include "platform/xml/XmlNode.hpp"

#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using platform::xml::XmlDocument;
using platform::xml::XmlNode;

namespace {

// A parse failure is recorded without stopping the test: the caller goes on with an empty
// document, so further expectations may fail after the first one. The error text is only asked for
// when the check fails.
XmlDocument read(std::string_view text)
{
    auto parsed = XmlDocument::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error() << " in " << text;
    return parsed.ok() ? parsed.value() : XmlDocument();
}

// Flattens nodes into strings that compare in one go, adding the id where there is one: a world
// with id 0 becomes "world#0", a note without id stays "note".
std::vector<std::string> names(const std::vector<XmlNode>& nodes)
{
    std::vector<std::string> out;
    for (const auto& n : nodes)
        out.push_back(n.name() + (n.hasAttribute("id") ? "#" + n.attribute("id") : ""));
    return out;
}

// Shaped like the game's data files: a list block, text between elements, a comment.
constexpr std::string_view kWorlds = R"(<root>
  <version>1.1.0</version>
  <worlds>
    <!-- world 0 only -->
    <world id="0">
      <races>
        <race type="bronze" gradientMin="0x27ffff" gradientMax="0xffd23b">
          <element uiBuilder="race0_cloud1" layer="sky" depth="1" type="cloud" max="3"/>
          <element uiBuilder="race0_tree" layer="decor" depth="0" type="tree" max="1"/>
        </race>
        stray text
        <race type="commun"/>
      </races>
    </world>
    <world id="1"/>
    <note/>
    <world id="2"/>
  </worlds>
</root>)";

} // namespace

TEST(XmlNode, AttributesPresentMissingAndEmpty)
{
    // The raw string holds a real tab and a real line break inside wrap; both must come back as
    // single spaces, hence "x y z" below.
    XmlDocument doc =
        read(R"(<item name="iGround1" texture="" x="960" y='-20' label="a &amp; b" wrap="x	y
z"/>)");
    XmlNode item = doc.root();
    struct Row {
        const char* name;
        bool present;
        const char* text;
    };
    const Row rows[] = {
        {"name", true, "iGround1"}, {"texture", true, ""},    {"x", true, "960"},
        {"y", true, "-20"},         {"label", true, "a & b"}, {"wrap", true, "x y z"},
        {"missing", false, ""},     {"Name", false, ""},      {"", false, ""},
    };
    // A missing attribute and an empty one both read as "", so only hasAttribute() tells texture
    // from missing. The "Name" row pins that case counts.
    for (const auto& r : rows) {
        EXPECT_EQ(item.hasAttribute(r.name), r.present) << r.name;
        EXPECT_EQ(item.attribute(r.name), r.text) << r.name;
    }
    // Vector equality also fixes the order, which must be that of the source, and the decoding of
    // entities in the listed values.
    const std::vector<XmlNode::Attribute> all = {{"name", "iGround1"}, {"texture", ""},    {"x", "960"},
                                                 {"y", "-20"},         {"label", "a & b"}, {"wrap", "x y z"}};
    EXPECT_EQ(item.attributes(), all);
}

TEST(XmlNode, ChildrenKeepDocumentOrderAndSkipText)
{
    XmlDocument doc = read(kWorlds);
    XmlNode worlds = doc.root().child("worlds");
    ASSERT_TRUE(worlds);

    EXPECT_EQ(names(doc.root().children()), (std::vector<std::string>{"version", "worlds"}));
    EXPECT_EQ(names(worlds.children()), (std::vector<std::string>{"world#0", "world#1", "note", "world#2"}));
    EXPECT_EQ(names(worlds.children("world")), (std::vector<std::string>{"world#0", "world#1", "world#2"}));
    EXPECT_TRUE(worlds.children("nothing").empty());

    // child() is the first of its name; text between elements is not a child.
    XmlNode races = worlds.child("world").child("races");
    EXPECT_EQ(races.children().size(), 2u);
    EXPECT_EQ(races.child("race").attribute("type"), "bronze");
    // at() throws when the second element is absent, where an index would read past the end.
    EXPECT_EQ(races.child("race").children("element").at(1).attribute("uiBuilder"), "race0_tree");
    EXPECT_TRUE(races.child("Race").empty());
}

TEST(XmlNode, EmptyNodeAnswersNothing)
{
    XmlDocument doc = read(kWorlds);
    // The first lookup already fails, so the second runs on an empty node: chains need no check at
    // each step.
    XmlNode none = doc.root().child("missing").child("deeper");
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none);
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.attribute("id"), "");
    EXPECT_FALSE(none.hasAttribute("id"));
    EXPECT_TRUE(none.attributes().empty());
    EXPECT_TRUE(none.children().empty());
    EXPECT_TRUE(none.children("x").empty());
    EXPECT_TRUE(none.parent().empty());
    EXPECT_EQ(none.text(), "");
    EXPECT_EQ(none.toXmlString(), "");
    EXPECT_EQ(none.attributeInt("id"), 0);
    EXPECT_EQ(none, XmlNode());
}

TEST(XmlNode, ParentLeadsBackUpToTheRoot)
{
    XmlDocument doc = read(kWorlds);
    XmlNode root = doc.root();
    XmlNode race = root.child("worlds").child("world").child("races").child("race");
    // Three steps up from race pass races and world and reach worlds; the fourth gives the root
    // element, whose own parent is empty.
    EXPECT_EQ(race.parent().parent().parent(), root.child("worlds"));
    EXPECT_EQ(race.parent().parent().parent().parent(), root);
    EXPECT_TRUE(root.parent().empty());
    EXPECT_NE(race, race.parent());
}

TEST(XmlNode, TextOfSimpleAndComplexElements)
{
    struct Row {
        std::string_view xml;
        std::string_view text;
    };
    // Plain text is trimmed run by run while CDATA is kept as it stands: "x ", "y" and " z" join
    // to "xyz", yet " <b>&amp; " keeps its spaces and its entity. Comments and processing
    // instructions add nothing, and entities that XML does not define stay as written.
    const Row rows[] = {
        {"<ticketTime>600</ticketTime>", "600"},
        {"<xml id=\"lamb\">\n    animals/lamb\n  </xml>", "animals/lamb"},
        {"<a/>", ""},
        {"<a>   </a>", ""},
        {"<a><![CDATA[ <b>&amp; ]]></a>", " <b>&amp; "},
        {"<a>x <![CDATA[y]]> z</a>", "xyz"},
        {"<a>x<!-- note -->y<?pi data?></a>", "xy"},
        {"<a>&lt;&gt;&amp;&quot;&apos;&#65;&#x263A;</a>", "<>&\"'A\xE2\x98\xBA"},
        {"<a>&nbsp;&custom;</a>", "&nbsp;&custom;"},
        {"<a>line1\r\nline2</a>", "line1\nline2"},
        {"<a>h\xC3\xA9llo \xE7\xBE\x8A</a>", "h\xC3\xA9llo \xE7\xBE\x8A"},
        // With child elements the runtime's toString() is the serialised element.
        {"<user>\n  <softMoney>50</softMoney>\n  text\n</user>",
         "<user><softMoney>50</softMoney>text</user>"},
        {"<a><b/></a>", "<a><b/></a>"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(read(r.xml).root().text(), r.text) << r.xml;
}

TEST(XmlNode, Utf8NamesAndValues)
{
    // Multi-byte characters stand in the element names and the attribute name as well as in the
    // values, and one of them takes four bytes.
    XmlDocument doc = read("<b\xC3\xA9\xC3\xA9 cl\xC3\xA9=\"v\xC3\xA4rde "
                           "\xF0\x9F\x90\x91\"><\xE7\xBE\x8A>x</\xE7\xBE\x8A></b\xC3\xA9\xC3\xA9>");
    XmlNode root = doc.root();
    EXPECT_EQ(root.name(), "b\xC3\xA9\xC3\xA9");
    EXPECT_EQ(root.attribute("cl\xC3\xA9"), "v\xC3\xA4rde \xF0\x9F\x90\x91");
    EXPECT_EQ(root.child("\xE7\xBE\x8A").text(), "x");
}

TEST(XmlNode, NumbersFromAttributeTextFollowTheRuntime)
{
    struct Row {
        const char* text; // nullptr: attribute missing
        double number;    // NaN expected when isnan
        std::int32_t integer;
        std::uint32_t unsignedInteger;
    };
    // The integer columns follow from the number: the fraction is cut towards zero, NaN gives 0,
    // and the rest wraps at 32 bits. So -2.7 becomes -2, which is 4294967294 unsigned, and
    // 0xFFFFFFFF is -1 signed. Blanks around a number are ignored, trailing letters make it NaN,
    // and empty or missing text counts as 0.
    const Row rows[] = {
        {"12", 12, 12, 12},
        {" 7 ", 7, 7, 7},
        {"1.5", 1.5, 1, 1},
        {"abc", NAN, 0, 0},
        {"12abc", NAN, 0, 0},
        {"", 0, 0, 0},
        {nullptr, 0, 0, 0},
        {"0x10", 16, 16, 16},
        {"0xFF9C39", 0xFF9C39, 0xFF9C39, 0xFF9C39},
        {"0xFFFFFFFF", 4294967295.0, -1, 4294967295u},
        {"-1", -1, -1, 4294967295u},
        {"-2.7", -2.7, -2, 4294967294u},
        {".8", 0.8, 0, 0},
        {"1e3", 1000, 1000, 1000},
        {"172800", 172800, 172800, 172800},
    };
    for (const auto& r : rows) {
        std::string xml = r.text ? std::string("<a v=\"") + r.text + "\"/>" : "<a/>";
        // The document is a temporary that ends with this statement, so the reads below rely on
        // the node keeping its tree alive.
        XmlNode node = read(xml).root();
        // NaN compares unequal even to itself, so those rows need a check of their own.
        if (std::isnan(r.number))
            EXPECT_TRUE(std::isnan(node.attributeNumber("v"))) << xml;
        else
            EXPECT_DOUBLE_EQ(node.attributeNumber("v"), r.number) << xml;
        EXPECT_EQ(node.attributeInt("v"), r.integer) << xml;
        EXPECT_EQ(node.attributeUInt("v"), r.unsignedInteger) << xml;
    }
}

TEST(XmlNode, ToXmlStringEscapesWhatItMust)
{
    XmlDocument doc = read(R"(<root><item t='say "hi" &amp; go'>1 &lt; 2 &gt; 0</item><e></e></root>)");
    // The source quotes the attribute with apostrophes, but output uses double quotes, so the
    // inner ones must turn into &quot;.
    EXPECT_EQ(doc.root().child("item").toXmlString(),
              "<item t=\"say &quot;hi&quot; &amp; go\">1 &lt; 2 &gt; 0</item>");
    // An open and close pair with nothing between is written in the short form.
    EXPECT_EQ(doc.root().child("e").toXmlString(), "<e/>");
}
