/*
 * Runs the delivery pop-ups from request to closing: a command receives the EventUI, the view
 * appears on the stack with its mediator, and a tap on its button sends a purchase or a request
 * for the home screen. SetUp builds the atlases, texts, stored animal and mappings these steps
 * need, and its listeners write what they hear into one list. A test fills a record, opens the
 * pop-up with ask(), taps with press() and then lets time pass until popup() finds nothing. The
 * clock moves only when a test or helper advances it.
 */
#include "controllers/commands/build/CmdBuildViewEndDeliveryAnimal.hpp"
#include "controllers/commands/build/CmdBuildViewEndDeliveryItem.hpp"
#include "controllers/commands/build/CmdBuildViewStartDelivery.hpp"
#include "controllers/commands/build/datas/DataBuilderEndDeliveryAnimal.hpp"
#include "controllers/commands/build/datas/DataBuilderEndDeliveryItem.hpp"
#include "controllers/commands/build/datas/DataBuilderStartDelivery.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "utils/getTimeStamp.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/ViewEndDeliveryAnimal.hpp"
#include "views/components/ViewEndDeliveryItem.hpp"
#include "views/components/ViewStartDelivery.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/mediators/MediatorEndDeliveryAnimal.hpp"
#include "views/mediators/MediatorEndDeliveryItem.hpp"
#include "views/mediators/MediatorStartDelivery.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "support/MoFile.hpp"
#include "support/RecordingLogger.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using namespace bramble;

// The three delivery pop-ups wired as the game wires them, their atlases held, a stored lamb
// "viking" with id 7, and every purchase and home request heard as "type detail".
class CmdBuildViewDeliveryTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        for (const char* name : {"popupStartDelivery", "popupEndDeliveryAnimal", "popupEndDeliveryItem"})
            holdAtlas(name);
        // The item text names %type twice and the animal text names %family twice, so the tests
        // can see that only the first occurrence of a placeholder is filled. The catalogue also
        // holds capitalised names such as "Viking", which lets the tests tell a translated name
        // from the animal's raw "viking".
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile(
                    {{"END_DELIVERY_ITEM_POPUP_DESCRIPTION", "Gear for your %type %family (%type)"},
                     {"END_DELIVERY_ANIMAL_POPUP_DESCRIPTION", "Your %family %type (%family)"},
                     {"TYPE_VIKING", "Viking"},
                     {"TYPE_NINJA", "Ninja"},
                     {"FAMILY_LAMB", "Lamb"}}))
                .value());
        auto viking = std::make_shared<VOAnimal>();
        viking->setId(7);
        viking->setType("viking");
        viking->setFamily("lamb");
        animals->setAnimals({viking});
        auto& injector = context->injector();
        // The commands get the very model the fixture holds, so a test can compare a record's
        // animal with the stored one by pointer.
        injector.mapValue<ModelAnimals>(animals);
        context->mediatorMap().mapView<ViewStartDelivery, MediatorStartDelivery, IView>();
        context->mediatorMap().mapView<ViewEndDeliveryAnimal, MediatorEndDeliveryAnimal, IView>();
        context->mediatorMap().mapView<ViewEndDeliveryItem, MediatorEndDeliveryItem, IView>();
        // ask() names its view by a plain string, so the three view classes are defined here
        // before any request is sent.
        ViewClass::define(ViewStartDelivery::viewClass());
        ViewClass::define(ViewEndDeliveryAnimal::viewClass());
        ViewClass::define(ViewEndDeliveryItem::viewClass());
        auto& commands = context->commandMap();
        commands.mapEvent<CmdBuildViewStartDelivery, EventUI>(EventUI::CMD_BUILD_START_DELIVERY);
        commands.mapEvent<CmdBuildViewEndDeliveryAnimal, EventUI>(EventUI::CMD_BUILD_END_DELIVERY_ANIMAL);
        commands.mapEvent<CmdBuildViewEndDeliveryItem, EventUI>(EventUI::CMD_BUILD_END_DELIVERY_ITEM);

        auto& bus = *context->eventDispatcher();
        // The suffix for a data builder makes the expected strings stricter: a home request that
        // carried a record would no longer equal "UIEvent.CMD_BUILD_HOME ViewHome screen
        // RightToLeft".
        bus.addEventListener(EventUI::CMD_BUILD_HOME, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition() +
                            (ui.dataBuilder() ? " with a record" : ""));
        });
        bus.addEventListener(EventAnimal::CMD_BUY, [this](platform::Event& event) {
            auto& buy = static_cast<EventAnimal&>(event);
            heard.push_back(buy.type() + " " + buy.moneyType());
            // The pointer is kept as it came, so the test can check identity and not just equal
            // fields.
            boughtAnimal = buy.animal();
        });
        bus.addEventListener(EventAnimalItem::CMD_BUY, [this](platform::Event& event) {
            auto& buy = static_cast<EventAnimalItem&>(event);
            heard.push_back(buy.type() + " " + buy.moneyType());
            boughtItem = buy.animalItem();
        });
    }
    void TearDown() override
    {
        // The atlases are registered through static calls and do not belong to the fixture object,
        // so each name added in SetUp is taken out again before the base class tears down.
        for (const char* name : {"popupStartDelivery", "popupEndDeliveryAnimal", "popupEndDeliveryItem"})
            GetVantelAssets::removeTextureAtlas(name);
        ShellScreensFixture::TearDown();
    }

    static void holdAtlas(const std::string& name)
    {
        // Each atlas gets one small picture named after itself, such as "popupStartDeliveryTest",
        // and a "buttonBuyHard" of 380 by 150. The texture below has that same size, so both
        // regions fit inside it.
        const std::string xml = "<TextureAtlas imagePath=\"" + name + ".png\">" + R"(<SubTexture name=")" +
                                name + R"(Test" x="0" y="0" width="4" height="4"/>)" +
                                R"(<SubTexture name="buttonBuyHard" x="0" y="0" width="380" height="150"/>)" +
                                "</TextureAtlas>";
        auto texture = platform::display::Texture::fromColor(380, 150, 0xFFFFFFFF);
        // A failed ASSERT leaves only this helper: the test is marked as failed, but SetUp goes on
        // with the next atlas name.
        ASSERT_TRUE(texture.ok()) << texture.error();
        auto atlas = platform::display::TextureAtlas::fromXmlText(texture.value(), xml);
        ASSERT_TRUE(atlas.ok()) << atlas.error();
        GetVantelAssets::addTextureAtlas(name, atlas.value());
    }

    // Sends the request on the popup layer, then runs five frames and 0.4 seconds so that the
    // pop-up is on the stack when the caller looks for it. The record is moved into the event, and
    // callers keep their own pointer to read what the command wrote into it.
    void ask(const char* type, const char* className, std::shared_ptr<IDataBuilder> record)
    {
        EventUI event(type, nullptr, ViewClass(className), std::move(record), "popup", "RightToLeft");
        context->dispatch(event);
        for (int frame = 0; frame < 5; ++frame)
            runtime.step();
        runtime.advance(0.4);
    }

    template <class View> std::shared_ptr<View> popup() const
    {
        // The result is null when the stack has no such view, and the tests use that as the sign
        // that a pop-up was closed and removed.
        return std::dynamic_pointer_cast<View>(stack()->findView(View::viewClass(), true));
    }

    void press(const UIButton& button)
    {
        // Touch is switched on by hand, so the tap does not depend on a stage lock that may still
        // be running after the pop-up was built.
        stage->setTouchable(true);
        // The bounds are taken in stage coordinates and the tap goes to their centre: a 380 by 150
        // button whose corner is at 100, 50 is tapped at 290, 125.
        const auto bounds = button.content()->getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // Created with the fixture object, so it already exists when SetUp stores the lamb in it and
    // maps it.
    std::shared_ptr<ModelAnimals> animals = std::make_shared<ModelAnimals>();
    Names heard;
    std::shared_ptr<VOAnimal> boughtAnimal;
    std::shared_ptr<VOAnimalItem> boughtItem;
};

TEST_F(CmdBuildViewDeliveryTest, SkipTurnsIntoAHardPurchaseOfTheRecordInDelivery)
{
    const double now = static_cast<double>(getTimeStamp());
    auto animal = std::make_shared<VOAnimal>();
    auto item = std::make_shared<VOAnimalItem>();
    // Both records are set up through their common base: bought now, with 600 seconds to go, so
    // the delivery is still running when the pop-up opens and its countdown can be seen.
    for (VOShopRecord* vo :
         {static_cast<VOShopRecord*>(animal.get()), static_cast<VOShopRecord*>(item.get())}) {
        vo->setDeliveryTime(600);
        vo->setDeliveryPrice(10);
        vo->setDateOfPurchase(now);
    }
    struct Case {
        std::shared_ptr<IDeliverable> vo;
        const char* expected;
    };
    // The same pop-up serves both kinds of record, and the kind decides which purchase event the
    // skip button sends. The list is cleared per case and compared whole, so a second event would
    // fail the test.
    for (const Case& c :
         {Case{animal, "EventAnimal.CMD_BUY hard"}, Case{item, "EventAnimalItem.CMD_BUY hard"}}) {
        SCOPED_TRACE(c.expected);
        heard.clear();
        auto record = std::make_shared<DataBuilderStartDelivery>();
        record->vo = c.vo;
        ask(EventUI::CMD_BUILD_START_DELIVERY, "ViewStartDelivery", record);
        auto shown = popup<ViewStartDelivery>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->parent(), stack()->getLayer("popup").get());
        EXPECT_TRUE(shown->counting());
        press(*shown->skipButton());
        EXPECT_EQ(heard, Names{c.expected});
        runtime.advance(0.5);
        EXPECT_EQ(popup<ViewStartDelivery>(), nullptr) << "closed and taken off the stack";
    }
    EXPECT_EQ(boughtAnimal, animal) << "the live record, not a copy";
    EXPECT_EQ(boughtItem, item);
}

// As the delivery checks leave them: the item's pop-up first, the animal's on top of it.
TEST_F(CmdBuildViewDeliveryTest, TwoDeliveriesOverAtOnceShowBothPopupsAndEachLeadsHome)
{
    auto item = std::make_shared<VOAnimalItem>();
    item->setAnimalId(7);
    auto itemRecord = std::make_shared<DataBuilderEndDeliveryItem>();
    itemRecord->vo = item;
    // The item's pop-up must be opened first: the later request puts the animal's pop-up over it,
    // and the presses below work from the top down.
    ask(EventUI::CMD_BUILD_END_DELIVERY_ITEM, "ViewEndDeliveryItem", itemRecord);
    auto ninja = std::make_shared<VOAnimal>();
    ninja->setType("ninja");
    ninja->setFamily("lamb");
    auto animalRecord = std::make_shared<DataBuilderEndDeliveryAnimal>();
    animalRecord->vo = ninja;
    ask(EventUI::CMD_BUILD_END_DELIVERY_ANIMAL, "ViewEndDeliveryAnimal", animalRecord);

    auto itemPopup = popup<ViewEndDeliveryItem>();
    auto animalPopup = popup<ViewEndDeliveryAnimal>();
    ASSERT_NE(itemPopup, nullptr);
    ASSERT_NE(animalPopup, nullptr);
    // The test set only the item's animal id, so the owner found here was looked up and written
    // into the record by the command.
    EXPECT_EQ(itemRecord->animal, animals->getAnimalById(7)) << "the stored owner";
    EXPECT_EQ(text(*itemPopup, "txtDelivery"), "Gear for your viking lamb (%type)");
    EXPECT_EQ(text(*animalPopup, "txtDelivery"), "Your lamb ninja (%family)");

    press(*animalPopup->button());
    EXPECT_EQ(heard, Names{"UIEvent.CMD_BUILD_HOME ViewHome screen RightToLeft"});
    // Half a second lets the closing finish, after which the item's pop-up must be the same object
    // as before and not a newly built one.
    runtime.advance(0.5);
    EXPECT_EQ(popup<ViewEndDeliveryAnimal>(), nullptr);
    ASSERT_EQ(popup<ViewEndDeliveryItem>(), itemPopup) << "the covered one comes back";
    press(*itemPopup->button());
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.back(), "UIEvent.CMD_BUILD_HOME ViewHome screen RightToLeft");
    runtime.advance(0.5);
    EXPECT_EQ(popup<ViewEndDeliveryItem>(), nullptr);
}

// An item whose owner is not stored still opens its pop-up, with the names left empty.
TEST_F(CmdBuildViewDeliveryTest, AnItemOfNoStoredAnimalStillShowsItsPopup)
{
    auto log = std::make_shared<testing_support::RecordingLogger>();
    // The logger is added before the request, because the warning is written while the pop-up is
    // being built.
    Log::addLogger(log);
    auto item = std::make_shared<VOAnimalItem>();
    item->setAnimalId(99);
    auto record = std::make_shared<DataBuilderEndDeliveryItem>();
    record->vo = item;
    ask(EventUI::CMD_BUILD_END_DELIVERY_ITEM, "ViewEndDeliveryItem", record);
    auto shown = popup<ViewEndDeliveryItem>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(record->animal, nullptr);
    // Both names are replaced by nothing and the spaces around them stay, which gives three spaces
    // in a row before the bracket.
    EXPECT_EQ(text(*shown, "txtDelivery"), "Gear for your   (%type)");
    EXPECT_EQ(shown->itemImage(), nullptr) << "no pack holds its picture here";
    EXPECT_TRUE(log->contains("no stored animal 99 owns the item"));
    // Loggers are registered globally, so the recording one is dropped here and does not hear the
    // tests that follow.
    Log::reset();
}

} // namespace
} // namespace shell_test
