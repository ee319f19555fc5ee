#include "platform/text/Translations.hpp"

#include "support/MoFile.hpp"

#include <gtest/gtest.h>

namespace {

using platform::text::MoCatalogue;
using platform::text::Translations;

class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override { Translations::clear(); }
    static MoCatalogue catalogue(const std::map<std::string, std::string>& texts)
    {
        auto parsed = MoCatalogue::parse(testing_support::moFile(texts));
        EXPECT_TRUE(parsed) << parsed.error();
        return parsed ? parsed.value() : MoCatalogue();
    }
};

TEST_F(TranslationsTest, ReadsTheInstalledCatalogueAndTheKeyOtherwise)
{
    EXPECT_EQ(Translations::translate("GAME_TITLE"), "GAME_TITLE") << "nothing installed";

    Translations::install(catalogue({{"GAME_TITLE", "Bramble Sprint"}, {"PLAY", "Jouer"}}));
    EXPECT_EQ(Translations::translate("GAME_TITLE"), "Bramble Sprint");
    EXPECT_EQ(Translations::translate("PLAY"), "Jouer");
    EXPECT_EQ(Translations::translate("MISSING"), "MISSING");
    EXPECT_EQ(Translations::translate(""), "") << "the header is no text";

    Translations::install(catalogue({{"PLAY", "Jugar"}}));
    EXPECT_EQ(Translations::translate("PLAY"), "Jugar") << "the new catalogue replaces the old";
    EXPECT_EQ(Translations::translate("GAME_TITLE"), "GAME_TITLE");

    Translations::clear();
    EXPECT_EQ(Translations::translate("PLAY"), "PLAY");
}

} // namespace
