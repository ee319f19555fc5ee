#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::Value;
using platform::xml::XmlDocument;
using platform::xml::XmlNode;

namespace {

XmlDocument read(std::string_view text)
{
    auto parsed = XmlDocument::parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error() << " in " << text;
    return parsed.ok() ? parsed.value() : XmlDocument();
}

constexpr std::string_view kSkeleton = R"(<?xml version="1.0" encoding="utf-8"?>
<skeleton name="pack">
  <armature name="lamb_farmer">
    <bone name="body"/>
  </armature>
</skeleton>)";

} // namespace

TEST(XmlDocument, MalformedDocumentsFailWithAMessage)
{
    struct Row {
        std::string_view text;
        const char* reason;
    };
    using namespace std::string_view_literals;
    const Row rows[] = {
        {"", "no root element"},
        {"  \n ", "no root element"},
        {"<!-- only a comment -->", "no root element"},
        {"<a><b></b>", "at offset"},
        {"<a", "at offset"},
        {"<a></b>", "at offset"},
        {"</a>", "at offset"},
        {"<a b=1/>", "at offset"},
        {"<a><![CDATA[x</a>", "at offset"},
        {"<a/><b/>", "more than one root element at offset 5"},
        {"garbage", "text outside the root element"},
        {"\x01\x02\xff\xfe garbage <<", "at offset"},
        {"<a/>tail", "text outside the root element at offset 4"},
        {"<a/>]]>", "text outside the root element"},
        {"<![CDATA[x]]><a/>", "text outside the root element"},
        {"<a>\0</a>"sv, "NUL character at offset 3"},
        {"<a/>\0<b/>"sv, "NUL character at offset 4"},
        {"<a>\n  <b x=\"1\" y=\"2\" x=\"3\"/>\n</a>", "attribute \"x\" repeated at offset"},
    };
    for (const auto& r : rows) {
        auto parsed = XmlDocument::parse(r.text);
        ASSERT_FALSE(parsed.ok()) << r.text;
        EXPECT_NE(parsed.error().find("XML: "), std::string::npos) << parsed.error();
        EXPECT_NE(parsed.error().find(r.reason), std::string::npos) << r.text << " -> " << parsed.error();
    }
}

TEST(XmlDocument, ErrorsNameTheLineAndColumn)
{
    auto parsed = XmlDocument::parse("<root>\n  <a>\n  </b>\n</root>");
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find("(line 3, column"), std::string::npos) << parsed.error();
}

TEST(XmlDocument, EveryTruncationFails)
{
    const std::string text = R"(<root a="1"><b>x &amp; y</b><![CDATA[z]]><!-- c --><c d='e'/></root>)";
    ASSERT_TRUE(XmlDocument::parse(text).ok());
    for (std::size_t n = 0; n < text.size(); ++n) {
        auto parsed = XmlDocument::parse(std::string_view(text).substr(0, n));
        EXPECT_FALSE(parsed.ok()) << n;
        EXPECT_FALSE(parsed.error().empty()) << n;
    }
}

TEST(XmlDocument, SizeCapIsChecked)
{
    const std::string text = "<a>0123456789</a>";
    EXPECT_TRUE(XmlDocument::parse(text, text.size()).ok());
    auto over = XmlDocument::parse(text, text.size() - 1);
    ASSERT_FALSE(over.ok());
    EXPECT_NE(over.error().find("over the limit"), std::string::npos) << over.error();
}

TEST(XmlDocument, PrologueAndInternalEntitiesAreNotExpanded)
{
    // A declared entity stays literal text: no expansion beyond the predefined ones.
    XmlDocument doc = read("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE a [<!ENTITY e \"boom\"><!ENTITY big \"&e;&e;&e;&e;\">]>\n"
                           "<!-- comment --><?pi x?>\n<a>&big;</a>\n<!-- after -->\n");
    EXPECT_EQ(doc.root().name(), "a");
    EXPECT_EQ(doc.root().text(), "&big;");
    EXPECT_EQ(doc.toString(), "<a>&amp;big;</a>");
}

TEST(XmlDocument, DeepNestingNeedsNoRecursion)
{
    constexpr std::size_t kDepth = 200000;
    std::string text;
    for (std::size_t i = 0; i < kDepth; ++i)
        text += "<a>";
    text += "x";
    for (std::size_t i = 0; i < kDepth; ++i)
        text += "</a>";
    XmlDocument doc = read(text);
    EXPECT_EQ(doc.toString(), text);
    EXPECT_EQ(doc.root().text(), text);

    // The repeated attribute sits at the bottom, under every level.
    text.insert(kDepth * 3 - 1, " b='1' b='2'");
    auto parsed = XmlDocument::parse(text);
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find("repeated"), std::string::npos) << parsed.error().substr(0, 200);
}

TEST(XmlDocument, ToStringReadsBackTheSame)
{
    XmlDocument doc = read(kSkeleton);
    EXPECT_EQ(
        doc.toString(),
        R"(<skeleton name="pack"><armature name="lamb_farmer"><bone name="body"/></armature></skeleton>)");
    EXPECT_EQ(read(doc.toString()).toString(), doc.toString());
    EXPECT_EQ(doc.toString(), doc.root().toXmlString());
}

TEST(XmlDocument, EmptyDocument)
{
    XmlDocument doc;
    EXPECT_TRUE(doc.empty());
    EXPECT_TRUE(doc.root().empty());
    EXPECT_EQ(doc.toString(), "");
    EXPECT_EQ(doc.toValue(), Value::xml(""));
    EXPECT_FALSE(doc.setAttribute(doc.root(), "a", "b").ok());
}

TEST(XmlDocument, ValueRoundTrip)
{
    XmlDocument doc = read(kSkeleton);
    Value value = doc.toValue();
    ASSERT_TRUE(value.isXml());
    EXPECT_FALSE(value.xmlDocument());
    EXPECT_EQ(value.asString(), doc.toString());
    EXPECT_TRUE(doc.toValue(true).xmlDocument());

    for (const Value& v : {value, doc.toValue(true), Value::xml(std::string(kSkeleton))}) {
        auto back = XmlDocument::fromValue(v);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back.value().toString(), doc.toString());
        EXPECT_EQ(back.value().toValue(v.xmlDocument()), doc.toValue(v.xmlDocument()));
    }

    struct Row {
        Value value;
        const char* reason;
    };
    const Row bad[] = {
        {Value(std::string(kSkeleton)), "not XML"},
        {Value(), "not XML"},
        {Value::xml(""), "no root element"},
        {Value::xml("<a>"), "at offset"},
    };
    for (const auto& r : bad) {
        auto back = XmlDocument::fromValue(r.value);
        ASSERT_FALSE(back.ok()) << r.value.toText();
        EXPECT_NE(back.error().find(r.reason), std::string::npos) << back.error();
    }
    EXPECT_FALSE(XmlDocument::fromValue(value, 10).ok());
}

TEST(XmlDocument, NodesOutliveTheirDocument)
{
    XmlNode armature;
    XmlNode bone;
    {
        std::optional<XmlDocument> doc = read(kSkeleton);
        armature = doc->root().child("armature");
        doc.reset();
        bone = armature.child("bone");
    }
    EXPECT_EQ(armature.attribute("name"), "lamb_farmer");
    EXPECT_EQ(bone.attribute("name"), "body");
    EXPECT_EQ(bone.parent(), armature);
    EXPECT_EQ(armature.parent().name(), "skeleton");
    EXPECT_EQ(armature.toXmlString(), R"(<armature name="lamb_farmer"><bone name="body"/></armature>)");
}

TEST(XmlDocument, SetAttributeCopiesOnWrite)
{
    XmlDocument doc = read(kSkeleton);
    XmlDocument shared = doc;
    XmlNode before = doc.root().child("armature");

    ASSERT_TRUE(doc.setAttribute(before, "name", "lamb_viking").ok());
    EXPECT_EQ(doc.root().child("armature").attribute("name"), "lamb_viking");
    // Copies and nodes taken earlier keep what they had.
    EXPECT_EQ(shared.root().child("armature").attribute("name"), "lamb_farmer");
    EXPECT_EQ(before.attribute("name"), "lamb_farmer");

    XmlNode bone = doc.root().child("armature").child("bone");
    ASSERT_TRUE(doc.setAttribute(bone, "length", "a<\"b\"&").ok());
    EXPECT_EQ(doc.root().child("armature").child("bone").attributes(),
              (std::vector<XmlNode::Attribute>{{"name", "body"}, {"length", "a<\"b\"&"}}));
    EXPECT_EQ(read(doc.toString()).toString(), doc.toString());

    // An element of another document, or of an older tree of this one, is refused.
    EXPECT_FALSE(doc.setAttribute(shared.root(), "a", "b").ok());
    EXPECT_FALSE(doc.setAttribute(before, "a", "b").ok());
    EXPECT_FALSE(doc.setAttribute(XmlNode(), "a", "b").ok());
    for (const char* name : {"", "a b", "1x", "x\"", "x=y", "<x"})
        EXPECT_FALSE(doc.setAttribute(doc.root(), name, "v").ok()) << name;
    using namespace std::string_view_literals;
    EXPECT_FALSE(doc.setAttribute(doc.root(), "v", "a\0b"sv).ok());
    EXPECT_EQ(doc.root().attributes(), (std::vector<XmlNode::Attribute>{{"name", "pack"}}));
}
