/*
 * Checks the facts read from the running machine: language, system description, screen and network
 * interfaces. The language is tested both as a plain conversion of a locale name and as a choice
 * among environment variables. The remaining tests read the real machine, so they mostly check
 * form and bounds rather than exact values.
 */
#include "platform/device/DeviceFacts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::device::DeviceFacts;

TEST(DeviceFactsTest, LanguageFromLocale)
{
    // The language is what precedes the first separator, in lower case: EN_us gives en. The names
    // C and POSIX, and names with nothing before the separator, fall back to en. The part kept is
    // at most eight letters, so the eleven of abcdefghijk become abcdefgh.
    const std::vector<std::pair<const char*, const char*>> rows = {{"fr_FR.UTF-8", "fr"},
                                                                   {"es_ES@euro", "es"},
                                                                   {"en_GB", "en"},
                                                                   {"EN_us", "en"},
                                                                   {"de", "de"},
                                                                   {"C.UTF-8", "en"},
                                                                   {"C", "en"},
                                                                   {"POSIX", "en"},
                                                                   {"", "en"},
                                                                   {"_x", "en"},
                                                                   {"abcdefghijk_X", "abcdefgh"}};
    for (const auto& [locale, language] : rows)
        EXPECT_EQ(DeviceFacts::languageFromLocale(locale), language) << locale;
}

TEST(DeviceFactsTest, EnvironmentLanguageFollowsThePosixOrder)
{
    // The optional keeps a variable that was unset apart from one that was set to empty text, so
    // that each can be put back as it was.
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // The value is copied before unsetenv, since the pointer from getenv need not stay valid
        // after the environment changes.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        ::unsetenv(name);
    }
    ::setenv("LANG", "es_ES.UTF-8", 1);
    // The variables are set from the weakest to the strongest, so each step must override the one
    // before: LANG, then LC_MESSAGES, then LC_ALL.
    EXPECT_EQ(DeviceFacts::environmentLanguage(), "es");
    ::setenv("LC_MESSAGES", "fr_CA", 1);
    EXPECT_EQ(DeviceFacts::environmentLanguage(), "fr");
    ::setenv("LC_ALL", "de_DE", 1);
    EXPECT_EQ(DeviceFacts::environmentLanguage(), "de");
    ::setenv("LC_ALL", "", 1);
    // An empty LC_ALL counts as not set, so the choice falls back to LC_MESSAGES and its fr_CA.
    EXPECT_EQ(DeviceFacts::environmentLanguage(), "fr");
    for (const Saved& s : saved) {
        if (s.value)
            ::setenv(s.name.c_str(), s.value->c_str(), 1);
        else
            ::unsetenv(s.name.c_str());
    }
}

TEST(DeviceFactsTest, DesktopFactsDescribeADesktopRuntime)
{
    const DeviceFacts facts = DeviceFacts::readDesktop();
    EXPECT_EQ(facts.playerType, "Desktop");
    EXPECT_EQ(facts.versionText.find("IOS"), std::string::npos);
    EXPECT_EQ(facts.versionText.find("AND"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(facts.osText.rfind("Linux ", 0), 0u) << facts.osText;
    // The prefix has six characters, so something must follow it.
    EXPECT_GT(facts.osText.size(), 6u);
    EXPECT_GT(facts.screenResolutionX, 0);
    EXPECT_GT(facts.screenResolutionY, 0);
    EXPECT_GT(facts.screenDpi, 0);
    EXPECT_FALSE(facts.language.empty());
    EXPECT_TRUE(facts.networkInformationSupported);
    EXPECT_TRUE(facts.nativeApplication);
}

TEST(DeviceFactsTest, NetworkInterfacesAreListedOnceEachWithoutTheLoopbacksZeroAddress)
{
    auto interfaces = DeviceFacts::readNetworkInterfaces();
    ASSERT_TRUE(interfaces) << interfaces.error();
    std::set<std::string> names;
    for (const auto& entry : interfaces.value()) {
        // The insertion reports false for a name already in the set, which catches an interface
        // listed twice.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_NE(entry.hardwareAddress, "00:00:00:00:00:00") << entry.name;
    }
    auto loopback = std::find_if(interfaces.value().begin(), interfaces.value().end(),
                                 [](const auto& entry) { return entry.name == "lo"; });
    ASSERT_NE(loopback, interfaces.value().end());
    // The loopback is still listed, but with an empty hardware address in place of zeros.
    EXPECT_EQ(loopback->hardwareAddress, "");
}

} // namespace
