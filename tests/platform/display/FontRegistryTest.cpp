/*
 * Checks how the embedded font names get their files from the settings and what they fall back to.
 * Fonts are told apart by the measured width of one fixed text, since two names backed by the same
 * file must measure the same. The registry, the setting overrides and the log sink are shared by
 * the whole process, so the fixture sets them up before each test and puts them back afterwards.
 */
#include "platform/display/FontRegistry.hpp"

#include "platform/core/Logger.hpp"
#include "platform/storage/Settings.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::display::FontRegistry;

namespace {

const char* const kText = "Bramble race 1250";
const char* const kNames[] = {"MrBubbleFont", "KomikaAxis", "SegoePrint"};

class FontRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontRegistry::instance().reset();
        // Every font key blank unless a test sets it, whatever the settings files hold.
        for (const char* name : kNames)
            for (const char* weight : {".regular", ".bold"})
                platform::storage::Settings::overrideForTest(std::string("font.") + name + weight, "");
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture goes. The text is copied because a view need not outlive the call.
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level == platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
    }
    void TearDown() override
    {
        platform::setLogSink(nullptr);
        platform::storage::Settings::clearTestOverrides();
        FontRegistry::instance().reset();
    }

    // Gives -1 when the registry has no font to offer, a value no real text width takes.
    static int width(const std::string& name)
    {
        auto font = FontRegistry::instance().font(name, 40, false);
        return font ? font->measure(kText) : -1;
    }

    std::vector<std::string> warnings;
};

TEST_F(FontRegistryTest, EmbeddedFontsTakeTheFilesOfTheirSettings)
{
    const auto dejaVu = FontRegistry::systemDefaultRegular().string();
    // The override has to be in place before registerEmbeddedFonts, which picks the files.
    platform::storage::Settings::overrideForTest("font.MrBubbleFont.regular", dejaVu);
    FontRegistry::instance().registerEmbeddedFonts();

    // The same file under a second name gives the width to compare with, so no pixel count has to
    // be written down.
    ASSERT_TRUE(FontRegistry::instance().registerFont("Reference", dejaVu));
    for (const char* name : kNames)
        EXPECT_TRUE(FontRegistry::instance().isRegistered(name)) << name;
    EXPECT_EQ(width("MrBubbleFont"), width("Reference"));
    // Without a setting a name keeps the casual fallback, which measures apart.
    EXPECT_NE(width("KomikaAxis"), width("Reference"));
    EXPECT_EQ(width("KomikaAxis"), width("SegoePrint"));
    // The message is built only when the check fails, and then the list has a first entry.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(FontRegistryTest, AnUnreadableSettingFallsBackWithAWarning)
{
    platform::storage::Settings::overrideForTest("font.KomikaAxis.regular", "/nowhere/Missing.ttf");
    FontRegistry::instance().registerEmbeddedFonts();

    EXPECT_TRUE(FontRegistry::instance().isRegistered("KomikaAxis"));
    EXPECT_EQ(width("KomikaAxis"), width("SegoePrint"));
    // One bad path must give one warning, not one for each name or weight. The assertion also
    // guards the index in the next line.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Missing.ttf"), std::string::npos) << warnings[0];
}

} // namespace
