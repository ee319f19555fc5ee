/*
 * Looks up names on a small XML element with hasProperty. A leading "@" selects attributes and a
 * plain name selects child elements, so "@id" is found and "id" is not. Presence counts, not
 * content.
 */
#include "utils/test/hasProperty.hpp"

#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bramble::hasProperty;

TEST(HasPropertyTest, AttributesWithAnAtSignChildElementsWithout)
{
    auto doc =
        platform::xml::XmlDocument::parse(R"(<action id="3" focus=""><text>Hello</text><target/></action>)");
    // Stops the test here on a parse error, since the next line takes the value out of the result.
    ASSERT_TRUE(doc) << doc.error();
    const platform::xml::XmlNode action = doc.value().root();

    const std::vector<std::pair<std::string, bool>> rows = {
        {"@id", true},      {"@focus", true},                   // present though empty
        {"@text", false},                                       // a child, not an attribute
        {"@", false},       {"text", true},   {"target", true}, // an empty child counts
        {"id", false},                                          // an attribute, not a child
        {"missing", false}, {"", false},
    };
    for (const auto& [name, expected] : rows)
        EXPECT_EQ(hasProperty(action, name), expected) << name;

    // A missing child gives an empty node that can still be asked.
    EXPECT_FALSE(hasProperty(action.child("missing"), "text")) << "the empty node has nothing";
    EXPECT_FALSE(hasProperty(platform::xml::XmlNode(), "@id"));
}

} // namespace
