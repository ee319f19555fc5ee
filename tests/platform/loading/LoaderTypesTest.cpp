/*
 * The extension of an address selects the kind of loader to make, through a static registry of
 * factories. The tests cover how the extension is cut out and how a factory is found and called.
 */
#include "platform/loading/LoaderTypes.hpp"

#include "platform/loading/XmlLoader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform::loading {
namespace {

TEST(LoaderTypesTest, FindsTheExtensionOfAnAddress)
{
    // Dots count only in the last path segment, before any query or fragment: "a.b" and "dir.d"
    // are folders, and the dots in "1.1.0" belong to a query. The result is in lower case.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"sounds/music.mp3", "mp3"},
        {"sounds/music.MP3?v=1.1.0", "mp3"},
        {"http://host/a.b/music.Mp3#start", "mp3"},
        {"http://host/a.b/music", ""},
        {"noextension", ""},
        {"dir.d/", ""},
        {"", ""},
    };
    for (const auto& [url, extension] : cases)
        EXPECT_EQ(LoaderTypes::extensionOf(url), extension) << url;
}

TEST(LoaderTypesTest, MakesTheKindRegisteredForTheExtension)
{
    // The registry is shared by the whole process, so it is emptied before and after. An unknown
    // extension gives null.
    LoaderTypes::reset();
    EXPECT_EQ(LoaderTypes::create("a.xml"), nullptr);
    // Registered as "XML" and found as "xml": letter case does not matter.
    LoaderTypes::registerFileType("XML", "XmlLoader", [](const std::string& url, const LoaderVars& vars) {
        return std::make_shared<XmlLoader>(url, vars);
    });
    EXPECT_EQ(LoaderTypes::typeName("xml"), "XmlLoader");
    EXPECT_EQ(LoaderTypes::typeName("png"), "");
    LoaderVars vars;
    vars.setName("layout");
    auto item = LoaderTypes::create("data/a.xml?v=2", vars);
    ASSERT_NE(std::dynamic_pointer_cast<XmlLoader>(item), nullptr);
    EXPECT_EQ(item->url(), "data/a.xml?v=2");
    EXPECT_EQ(item->name(), "layout");
    LoaderTypes::reset();
}

} // namespace
} // namespace platform::loading
