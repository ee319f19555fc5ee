/*
 * Drives the credit shop pop-up on a test stage, from the packs in its record to the tiles, price
 * buttons and scrolling row. The text rules of a pack tile are checked first, without a stage. The
 * fixture then fills atlases, texts and a logger, and its open() hands the packs over in a record,
 * shows the pop-up and keeps what it signals. Tests read the tiles back or send touches through
 * the stage, so a purchase is seen as a signal carrying its pack. Log and Translations are static
 * state, hence the clearing in TearDown.
 */
#include "views/components/ViewCredits.hpp"

#include "controllers/commands/build/datas/DataBuilderCredits.hpp"
#include "models/vos/VOPack.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/credits/UICreditPack.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"
#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UICreditPack;
using bramble::ViewCredits;
using bramble::VOPack;
using Names = std::vector<std::string>;

// The skin serves as the pack's id too, and it picks both the tile's picture and its title key.
std::shared_ptr<VOPack> pack(const std::string& skin, double soft, double hard, bool top = false, double save = 0,
                             std::string price = "1.99 EUR")
{
    auto vo = std::make_shared<VOPack>();
    vo->setId(skin);
    vo->setSkinId(skin);
    vo->setSoft(soft);
    vo->setHard(hard);
    vo->setTop(top);
    vo->setSave(save);
    vo->setActive(true);
    vo->setPriceString(std::move(price));
    return vo;
}

TEST(UICreditPackRules, ThePriceReadsWithACommaAndTheEuroSign)
{
    struct Case {
        const char* priceString;
        const char* shown;
    };
    // Each dot becomes a comma and each EUR the euro sign, however often they occur; a dollar
    // price keeps its sign in front.
    const Case cases[] = {
        {"1.99 EUR", "1,99 €"},
        {"0.99 EUR", "0,99 €"},
        {"$4.99", "$4,99"},
        {"1.234.56 EUR EUR", "1,234,56 € €"}, // every one of each
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UICreditPack::priceText(c.priceString), c.shown) << c.priceString;

    // A web pack as the server lists it.
    VOPack web;
    // No price string is set here: the pack itself has to join price 1.99 and currency EUR into
    // text that priceText can turn into "1,99 €". The title key is the skin id in capitals between
    // PACK_ and _TITLE, hence the doubled PACK.
    web.setObjectFB(platform::Value::object({{"skin_id", "pack_coins_1"}, {"credits", 2000}, {"type", 1},
                                             {"price", 1.99}, {"currency", "EUR"}}));
    EXPECT_EQ(UICreditPack::priceText(web.priceString()), "1,99 €");
    EXPECT_EQ(UICreditPack::titleKey(web), "PACK_PACK_COINS_1_TITLE");
}

class ViewCreditsTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        std::vector<Picture> pictures = widgetPictures();
        for (Picture picture : std::vector<Picture>{{"creditPackBack", 330, 640},
                                                    {"creditFlap", 330, 68},
                                                    {"creditPriceButton", 280, 104},
                                                    {"iconSoft", 96, 96},
                                                    {"iconHard", 96, 96},
                                                    {"pack_coins_1", 280, 220},
                                                    {"pack_bills_1", 280, 220}})
            pictures.push_back(picture);
        registerAtlas(pictures);
        // pack_bills_1 has a picture but no title here, which the tile test relies on to see an
        // untranslated key.
        platform::text::Translations::install(platform::text::MoCatalogue::parse(testing_support::moFile({
                                                  {"PACK_PROMO_MOSTPROFITABLE", "Best value!"},
                                                  {"PACK_PACK_COINS_1_TITLE", "Handful of coins"},
                                              }))
                                                  .value());
        bramble::Log::addLogger(logger);
    }
    void TearDown() override
    {
        // The pop-up goes first, while the stage, texts and logger it was opened with are still in
        // place.
        if (popup)
            popup->remove();
        popup.reset();
        bramble::Log::reset();
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }

    // A second call within a test needs the first pop-up removed before it: the member is simply
    // overwritten, and the old pop-up would stay on the stage.
    void open(std::vector<std::shared_ptr<VOPack>> packs)
    {
        popup = std::make_shared<ViewCredits>();
        stage->addChild(popup);
        popup->registerView();
        auto record = std::make_shared<bramble::DataBuilderCredits>();
        record->packs = std::move(packs);
        popup->update(record);
        popup->show();
        // Connected after show(), so signals sent while opening are not recorded. The pointer form
        // of any_cast gives null for other data instead of throwing, so a signal without a pack is
        // added to signals but not to bought.
        popup->addSignal([this](const std::string& type, const std::any& data) {
            signals.push_back(type);
            if (const auto* sent = std::any_cast<std::shared_ptr<VOPack>>(&data))
                bought.push_back(*sent);
        });
        runtime.advance(0.35);
    }

    void tapOn(const bramble::BasicUI& button)
    {
        const auto bounds = button.content()->getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    std::shared_ptr<testing_support::RecordingLogger> logger = std::make_shared<testing_support::RecordingLogger>();
    std::shared_ptr<ViewCredits> popup;
    Names signals;
    std::vector<std::shared_ptr<VOPack>> bought;
};

// The flap shows for a top pack or one with a saving; the amount is the hard one when there is
// any, with the icon of each currency the pack holds.
TEST_F(ViewCreditsTest, EachTileShowsItsFlapAmountIconsTitleAndPrice)
{
    struct Case {
        const char* name;
        std::shared_ptr<VOPack> vo;
        const char* flap;
        const char* quantity;
        bool soft, hard;
    };
    // The last row tells the amount rule from the icon rule: 500 soft and 20 hard read "20", yet
    // both icons show. The saving row has top false and save 20, so its flap comes from the saving
    // alone.
    const std::vector<Case> cases{
        {"soft only, no promotion", pack("pack_coins_1", 2000, 0), "", "2000", true, false},
        {"top", pack("pack_coins_1", 6000, 0, true), "Best value!", "6000", true, false},
        {"a saving", pack("pack_bills_1", 0, 60, false, 20), "Best value!", "60", false, true},
        {"hard 20, soft 0", pack("pack_bills_1", 0, 20), "", "20", false, true},
        {"both amounts", pack("pack_bills_1", 500, 20), "", "20", true, true},
    };
    std::vector<std::shared_ptr<VOPack>> packs;
    for (const Case& c : cases)
        packs.push_back(c.vo);
    open(packs);
    ASSERT_EQ(popup->tiles().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const auto& tile = *popup->tiles()[i];
        EXPECT_EQ(tile.flapText(), c.flap);
        EXPECT_EQ(tile.quantity(), c.quantity);
        EXPECT_EQ(tile.softIconShown(), c.soft);
        EXPECT_EQ(tile.hardIconShown(), c.hard);
        EXPECT_TRUE(tile.pictureShown());
        ASSERT_NE(tile.background(), nullptr) << "the static parts are one image";
        EXPECT_EQ(tile.resolveUI("sCreditPack"), nullptr) << "the group is gone once baked";
        ASSERT_NE(tile.button(), nullptr);
        EXPECT_TRUE(tile.button()->listening());
    }
    EXPECT_EQ(popup->tiles()[0]->title(), "Handful of coins");
    EXPECT_EQ(popup->tiles()[3]->title(), "PACK_PACK_BILLS_1_TITLE") << "an untranslated key shows as it is";
}

TEST_F(ViewCreditsTest, TilesStandInARowWithTheirMarginsAndAPriceButtonBuysItsPack)
{
    auto first = pack("pack_coins_1", 2000, 0);
    auto second = pack("pack_bills_1", 0, 20);
    open({first, second});
    ASSERT_EQ(popup->tiles().size(), 2u);
    const double width = popup->tiles()[0]->width();
    EXPECT_DOUBLE_EQ(popup->tiles()[0]->x(), 40);
    EXPECT_DOUBLE_EQ(popup->tiles()[1]->x(), 40 + width + 20);

    tapOn(*popup->tiles()[1]->button());
    EXPECT_EQ(signals, Names{ViewCredits::BUY});
    ASSERT_EQ(bought.size(), 1u);
    // Compares pointers: the signal must carry the very object that was put in the record.
    EXPECT_EQ(bought[0], second);
    EXPECT_TRUE(popup->stage()) << "the shop stays open";

    EXPECT_EQ(popup->getFocusButton("credit_pack_0"), popup->tiles()[0]->button());
    EXPECT_EQ(popup->getFocusButton("credit_pack_1"), popup->tiles()[1]->button());
    // An id needs the prefix and then a whole number within the row. Index 2 is past the two
    // tiles; the others have no digits, a trailing letter, a minus sign and a foreign prefix.
    for (const char* id : {"credit_pack_2", "credit_pack_", "credit_pack_1x", "credit_pack_-1", "tickets_buy"})
        EXPECT_EQ(popup->getFocusButton(id), nullptr) << id;
}

// Many tiles scroll; the scroll bar and the row follow each other both ways.
TEST_F(ViewCreditsTest, TheScrollBarAndTheRowFollowEachOther)
{
    std::vector<std::shared_ptr<VOPack>> packs;
    for (int i = 0; i < 8; ++i)
        packs.push_back(pack("pack_coins_1", 100 + i, 0));
    open(packs);
    const auto& area = popup->area();
    ASSERT_NE(area, nullptr);
    const double max = area->maxHorizontalScrollPosition();
    const auto& last = *popup->tiles().back();
    EXPECT_NEAR(max, last.x() + last.width() + 40 - 1830, 1) << "the range ends 40 past the last tile";
    ASSERT_NE(popup->scroller(), nullptr);

    // Dragging the row by 300 to the left, from a tile's picture.
    const auto tile = popup->tiles()[1]->background()->getBounds(stage.get());
    const double x = tile.x + tile.width / 2;
    const double y = tile.y + 200;
    press(x, y);
    moveTo(x - 100, y);
    moveTo(x - 300, y);
    release(x - 300, y);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), 300);
    // The knob stands at the scrolled share of its 1750 travel: at 0 for no scroll, at 1750 for
    // max.
    EXPECT_DOUBLE_EQ(popup->scroller()->knob()->x(), 1750 * 300 / max);
    EXPECT_TRUE(signals.empty()) << "a drag buys nothing";

    // Dragging the bar's knob to its end.
    const auto knob = popup->scroller()->knob()->content()->getBounds(stage.get());
    const double barY = knob.y + knob.height / 2;
    press(knob.x + knob.width / 2, barY);
    // 2000 is more than the knob's whole travel, so the row has to stop at max. It is read before
    // the release, which shows that the row follows during the drag.
    moveTo(knob.x + knob.width / 2 + 2000, barY);
    EXPECT_DOUBLE_EQ(area->horizontalScrollPosition(), max);
    release(knob.x + knob.width / 2 + 2000, barY);
}

TEST_F(ViewCreditsTest, NoPacksOpenAnEmptyShopAndAMissingPictureLeavesTheRestOfTheTile)
{
    open({});
    EXPECT_TRUE(popup->tiles().empty());
    // An empty row gives a range of nought, not a negative one for being narrower than the view.
    EXPECT_EQ(popup->area()->maxHorizontalScrollPosition(), 0);
    popup->remove();
    popup.reset();

    // No atlas registered here holds pack_unknown: the tile goes without its picture, keeps its
    // price button, and the log names the skin.
    open({pack("pack_unknown", 10, 0)});
    ASSERT_EQ(popup->tiles().size(), 1u);
    EXPECT_FALSE(popup->tiles()[0]->pictureShown());
    EXPECT_NE(popup->tiles()[0]->button(), nullptr);
    EXPECT_TRUE(logger->contains("pack_unknown"));
}

} // namespace
} // namespace widget_test
