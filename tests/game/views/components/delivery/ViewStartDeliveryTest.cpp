/*
 * Checks the pop-up that counts a delivery down, prices skipping it and closes itself. Each test
 * dates a purchase relative to the present, opens the pop-up on it and advances the runtime, then
 * reads the text fields and the recorded signals. Closing takes two steps throughout: counting
 * stops at once, and the close signal follows when the 0.35 s exit has played.
 */
#include "views/components/ViewStartDelivery.hpp"

#include "controllers/commands/build/datas/DataBuilderStartDelivery.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "utils/getTimeStamp.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::ViewStartDelivery;
using Names = std::vector<std::string>;

// Holds the pop-up under test and records both the signals it sends and the deliveries they carry.
class ViewStartDeliveryTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        std::vector<Picture> pictures = widgetPictures();
        pictures.push_back({"deliveryClock", 220, 220});
        pictures.push_back({"buttonBuyHard", 380, 150});
        registerAtlas(pictures);
        // Supplies the pattern of the countdown, so the expected texts read as hours, minutes and
        // seconds.
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({{"GENERIC_COUNT", "%h:%m:%s"}}))
                .value());
    }
    // The pop-up goes before the translations and the stage it uses. It may have been removed by
    // the test already, so remove() has to bear a second call.
    void TearDown() override
    {
        if (popup)
            popup->remove();
        popup.reset();
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    // The game's own time in seconds, so that purchase dates share the scale the countdown uses.
    static double now() { return static_cast<double>(bramble::getTimeStamp()); }

    // An animal bought `ago` seconds back for a delivery of `time` seconds.
    static std::shared_ptr<bramble::VOAnimal> animalInDelivery(double time, double price, double ago = 0)
    {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setId(3);
        vo->setDeliveryTime(time);
        vo->setDeliveryPrice(price);
        // A negative ago puts the purchase in the future.
        vo->setDateOfPurchase(now() - ago);
        return vo;
    }

    // Opens the pop-up with a record, with a record holding no delivery, or with none at all. The
    // listener is added after show(), so anything signalled while opening is not recorded.
    void open(std::shared_ptr<bramble::IDeliverable> vo, bool withRecord = true)
    {
        popup = std::make_shared<ViewStartDelivery>();
        stage->addChild(popup);
        popup->registerView();
        std::shared_ptr<bramble::DataBuilderStartDelivery> record;
        if (withRecord) {
            record = std::make_shared<bramble::DataBuilderStartDelivery>();
            record->vo = std::move(vo);
        }
        popup->update(record);
        popup->show();
        popup->addSignal([this](const std::string& type, const std::any& data) {
            signals.push_back(type);
            // any_cast needs the exact type, so a purchase counts only if it was sent as a pointer
            // to the interface, not to the concrete animal or item.
            if (const auto* sent = std::any_cast<std::shared_ptr<bramble::IDeliverable>>(&data))
                bought.push_back(*sent);
        });
    }

    // Gives "?" when the path names no text field, so a broken layout fails a comparison instead
    // of crashing.
    std::string text(const char* name) const
    {
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(popup->resolveUI(name));
        return field ? field->text() : "?";
    }
    std::string count() const { return text("txtCount"); }
    std::string price() const { return text("sBtnSkip.txtPrice"); }

    std::shared_ptr<ViewStartDelivery> popup;
    Names signals;
    // The deliveries sent with the signals; a close signal adds none.
    std::vector<std::shared_ptr<bramble::IDeliverable>> bought;
};

// The price is the full price times the share of time left, rounded up. After 1 s it is 20 *
// 172799 / 172800, just under 20, so 20; at half time it is 10; with 1 s left the tiny share still
// costs 1.
TEST_F(ViewStartDeliveryTest, ALongDeliveryReadsInHoursPastADayAndItsPriceRoundsUp)
{
    open(animalInDelivery(172800, 20));
    EXPECT_EQ(count(), "48:00:00");
    EXPECT_EQ(price(), "20");
    runtime.advance(1);
    EXPECT_EQ(count(), "47:59:59");
    EXPECT_EQ(price(), "20") << "a share just under the whole rounds up";
    // With the second before, 86400 s have passed: half of the 172800.
    runtime.advance(86399);
    EXPECT_EQ(count(), "24:00:00");
    EXPECT_EQ(price(), "10");
    runtime.advance(86399);
    EXPECT_EQ(count(), "00:00:01");
    EXPECT_EQ(price(), "1");
    EXPECT_TRUE(signals.empty());
}

// 60 s less the 29 already gone leaves 31. The display reaches 0 after 31 ticks, and the countdown
// ends on the 32nd.
TEST_F(ViewStartDeliveryTest, ThirtyOneSecondsLeftCountDownToNoughtAndCloseThirtyTwoSecondsLater)
{
    open(animalInDelivery(60, 9, 29));
    Names shown{count()};
    for (int i = 0; i < 31; ++i) {
        runtime.advance(1);
        shown.push_back(count());
    }
    EXPECT_EQ(shown.front(), "00:00:31");
    EXPECT_EQ(shown[1], "00:00:30");
    EXPECT_EQ(shown.back(), "00:00:00");
    EXPECT_EQ(price(), "0");
    EXPECT_TRUE(popup->counting()) << "the last second shows 0 before the pop-up leaves";
    // 0.9 s and then 0.1 s make up the 32nd second, which shows that nothing closes early.
    runtime.advance(0.9);
    EXPECT_TRUE(signals.empty());
    runtime.advance(0.1);
    EXPECT_FALSE(popup->counting());
    runtime.advance(0.35);
    EXPECT_EQ(signals, Names{"PopupView.CLICK_CLOSE"});
    runtime.advance(60);
    EXPECT_EQ(signals, Names{"PopupView.CLICK_CLOSE"}) << "it closes once";
}

// 15 of 30 s are left, so 9 * 0.5 = 4.5 rounds up to 5. An item is used here instead of an animal,
// since the pop-up works on the shared interface.
TEST_F(ViewStartDeliveryTest, SkipSendsOneHardPurchaseOfTheSameRecordAndCloses)
{
    auto item = std::make_shared<bramble::VOAnimalItem>();
    item->setDeliveryTime(30);
    item->setDeliveryPrice(9);
    item->setDateOfPurchase(now() - 15);
    open(item);
    EXPECT_EQ(price(), "5");
    runtime.advance(0.35);
    tapOn(*popup->skipButton());
    // A second tap during the exit must not buy again.
    tapOn(*popup->skipButton());
    EXPECT_EQ(signals, Names{ViewStartDelivery::BUY});
    ASSERT_EQ(bought.size(), 1u);
    // Compares pointers: the signal carries the very record that was opened, not a copy.
    EXPECT_EQ(bought[0], std::static_pointer_cast<bramble::IDeliverable>(item));
    EXPECT_FALSE(popup->counting());
    runtime.advance(0.35);
    EXPECT_EQ(signals, (Names{ViewStartDelivery::BUY, "PopupView.CLICK_CLOSE"}));
}

TEST_F(ViewStartDeliveryTest, TheCloseButtonStopsTheCountdownButNotTheDelivery)
{
    auto vo = animalInDelivery(600, 10);
    open(vo);
    runtime.advance(0.35);
    tapOn(*popup->btnClose());
    EXPECT_FALSE(popup->counting());
    // Goes past the 600 s of the delivery, so a countdown still running would have shown itself by
    // a further signal.
    runtime.advance(700);
    EXPECT_EQ(signals, Names{"PopupView.CLICK_CLOSE"});
    EXPECT_FALSE(vo->purchased()) << "the delivery is the purchase's business";
}

// Each case has no time to count, for a different reason, and must show zero and close by itself.
TEST_F(ViewStartDeliveryTest, NothingLeftToCountClosesAtOnceWithoutACountdown)
{
    // 570 s would still be left here, so it is the purchased flag alone that ends the count.
    auto owned = animalInDelivery(600, 10, 30);
    owned->setPurchased(true);
    auto neverBought = std::make_shared<bramble::VOAnimal>();
    neverBought->setDeliveryTime(600);
    struct Case {
        const char* name;
        std::shared_ptr<bramble::IDeliverable> vo;
        bool withRecord;
    };
    const std::vector<Case> cases{
        {"owned", owned, true},
        {"never bought", neverBought, true},
        {"time over", animalInDelivery(600, 10, 601), true},
        {"bought in the future", animalInDelivery(600, 10, -50), true},
        {"no record in the request", nullptr, false},
        {"a record without a delivery", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases share one list, so the close signal of the case before has to go.
        signals.clear();
        open(c.vo, c.withRecord);
        EXPECT_FALSE(popup->counting());
        EXPECT_EQ(count(), "00:00:00");
        runtime.advance(0.35);
        EXPECT_EQ(signals, Names{"PopupView.CLICK_CLOSE"});
        popup->remove();
    }
}

} // namespace
} // namespace widget_test
