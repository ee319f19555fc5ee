#pragma once

#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

namespace ftu_test {

// The tutorial's pictures at the sizes of the game's art, in an atlas of their own.
inline void registerFTUAtlas()
{
    widget_test::registerAtlas({{"ftu_arrow", 196, 116}, {"ftuFarmer", 560, 748}, {"ftuBubble", 1000, 440}},
                               "ftuTest");
}

// The widget stage with the tutorial's atlas, a few of its texts, and a frame every hundredth of
// a second so the timeline's moments fall on frames.
class FTUWidgetsFixture : public widget_test::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        runtime.setFrameRate(100);
        registerFTUAtlas();
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"FTU_WELCOME_FARMER_HELLO", "Hello there!"},
                                         {"FTU_WELCOME_FARMER_LUGGAGES", "Put your bags down."},
                                         {"FTU_BUBBLE_NEXT", "Tap to continue"}}))
                .value());
    }
    void TearDown() override
    {
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }
};

} // namespace ftu_test
