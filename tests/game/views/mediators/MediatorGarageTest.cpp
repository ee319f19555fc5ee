/*
 * Runs the garage screen with its real mediator and checks three paths: screen signals that become
 * item requests, footer clicks and notices that change the screen, and requests for other screens
 * that send it away. SetUp registers the listeners, opens the garage on an animal with one hat and
 * then clears the log. Each test sends signals or bus events and reads either the log or the
 * screen's own state. Leaving takes time, so that test steps the clock by hand.
 */
#include "views/mediators/MediatorGarage.hpp"

#include "controllers/commands/build/datas/DataBuilderGarage.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventUser.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/IViewPart.hpp"
#include "views/components/ViewGarage.hpp"
#include "views/components/uis/UIPanelInfos.hpp"

#include "game/views/components/ShellScreensFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using bramble::EventAnimalItem;
using bramble::EventUI;
using bramble::ViewGarage;

// The garage shown through the stack with its mediator, and what the mediator asks for heard as
// "type detail".
class MediatorGarageTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        context->mediatorMap().mapView<ViewGarage, bramble::MediatorGarage, bramble::IView>();
        bramble::ViewClass::define(ViewGarage::viewClass());
        auto bus = context->eventDispatcher();
        for (const char* type : {EventAnimalItem::CMD_BUY, EventAnimalItem::CMD_DELIVERY, EventAnimalItem::CMD_EQUIP,
                                 EventAnimalItem::CMD_UNEQUIP})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& request = static_cast<EventAnimalItem&>(event);
                // The text holds type, item id and money type. In "CMD_DELIVERY 50 none" the last
                // word is the money type that an event has when none is given, while "none" in the
                // middle would mean that there is no item.
                heard.push_back(request.type() + " " +
                                (request.animalItem() ? std::to_string(request.animalItem()->id()) : "none") +
                                " " + request.moneyType());
            });
        for (const char* type : {EventUI::SHOW, EventUI::HIDE})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& ui = static_cast<EventUI&>(event);
                // The garage's own SHOW is left out, as the tests send it themselves. Other
                // screens' SHOW and every HIDE are kept.
                if (ui.clazz().name() != "ViewGarage" || ui.type() == EventUI::HIDE)
                    heard.push_back(ui.type() + " " + ui.clazz().name());
            });

        current = std::make_shared<bramble::VOAnimal>();
        current->setId(5);
        current->setName("Dolly");
        hat = std::make_shared<bramble::VOAnimalItem>();
        hat->setId(50);
        // Matches the id of the animal above, so that the hat belongs to the animal that wears it.
        hat->setAnimalId(5);
        hat->setGroupItem("head");
        hat->setType("viking");
        current->setAnimalsItems({hat});
        auto record = std::make_shared<bramble::DataBuilderGarage>();
        // Differs from the level 4 sent later, so that the later check can only pass if the screen
        // took the new level.
        record->level.set(2);
        record->animal = current;
        EventUI show(EventUI::SHOW, nullptr, ViewGarage::viewClass(), record, "screen", "none");
        context->dispatch(show);
        screen = live<ViewGarage>();
        ASSERT_NE(screen, nullptr);
        heard.clear();
    }
    void TearDown() override
    {
        // Lets go of the screen before the base fixture takes down the stack that showed it.
        screen.reset();
        ShellScreensFixture::TearDown();
    }

    std::shared_ptr<bramble::VOAnimal> current;
    std::shared_ptr<bramble::VOAnimalItem> hat;
    std::shared_ptr<ViewGarage> screen;
    Names heard;
};

TEST_F(MediatorGarageTest, TheScreensSignalsBecomeItemRequests)
{
    // Buying needs a money type besides the item, so this signal brings a finished event. The
    // other three bring only the item, and the mediator builds the event around it.
    screen->dispatchSignal(ViewGarage::BUY_ITEM,
                           std::make_shared<EventAnimalItem>(EventAnimalItem::CMD_BUY, nullptr, hat, "soft"));
    screen->dispatchSignal(ViewGarage::DELIVERY_ITEM, hat);
    screen->dispatchSignal(ViewGarage::EQUIP_ITEM, hat);
    screen->dispatchSignal(ViewGarage::UNEQUIP_ITEM, hat);
    // A signal without its item asks for nothing.
    screen->dispatchSignal(ViewGarage::EQUIP_ITEM);
    // Four entries for five signals: the last EQUIP_ITEM came without an item and must leave no
    // trace, not even a request with "none" as its id.
    EXPECT_EQ(heard, (Names{"EventAnimalItem.CMD_BUY 50 soft", "EventAnimalItem.CMD_DELIVERY 50 none",
                            "EventAnimalItem.CMD_EQUIP 50 none", "EventAnimalItem.CMD_UNEQUIP 50 none"}));
}

TEST_F(MediatorGarageTest, TheFootersSlotButtonsOpenTheStripAndTheSubPartsHideClosesIt)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"GARAGE_HEAD", "head"}, {"GARAGE_FOOT", "foot"}, {"GARAGE_BODY", "body"}, {"GARAGE_BACK", "back"}};
    // Nothing closes the strip between the cases, so from the second one on they also show that a
    // button changes the group of a strip that is already up.
    for (const auto& [action, group] : cases) {
        heard.clear();
        bramble::EventFooter click(bramble::EventFooter::CLICK, nullptr, platform::Value(std::string(action)));
        context->dispatch(click);
        EXPECT_EQ(heard, Names{"UIEvent.SHOW IViewPart"}) << action;
        EXPECT_EQ(screen->currentGroup(), group);
        EXPECT_EQ(screen->stripState(), ViewGarage::Strip::Raised);
    }
    heard.clear();
    // These two actions lead elsewhere and must not ask for the strip again.
    for (const char* other : {"GARAGE", "RACE"}) {
        bramble::EventFooter click(bramble::EventFooter::CLICK, nullptr, platform::Value(std::string(other)));
        context->dispatch(click);
    }
    EXPECT_TRUE(heard.empty());

    // The strip closes on the HIDE of the sub-part's class, whoever sends it. The garage itself
    // stays open.
    EventUI close(EventUI::HIDE, nullptr, bramble::IViewPart::viewClass());
    context->dispatch(close);
    EXPECT_EQ(screen->stripState(), ViewGarage::Strip::Lowered);
}

TEST_F(MediatorGarageTest, TheNoticesReachTheScreen)
{
    auto user = std::make_shared<bramble::VOUser>();
    bramble::VOLevel level;
    level.setId(4);
    user->setLevel(level);
    bramble::EventUser updated(bramble::EventUser::UPDATED, nullptr, user);
    context->dispatch(updated);
    EXPECT_EQ(screen->level(), 4);

    // A clone has the same id but is another object, so the pointer check shows that the screen
    // took over the record from the notice and did not keep its old one.
    auto renamed = current->cloneAnimal();
    bramble::EventAnimal animal(bramble::EventAnimal::UPDATED, nullptr, renamed);
    context->dispatch(animal);
    EXPECT_EQ(screen->animal(), renamed);

    for (const char* type : {EventAnimalItem::UPDATED, EventAnimalItem::DELIVERED, EventAnimalItem::EQUIPPED,
                             EventAnimalItem::UNEQUIPPED}) {
        auto changed = hat->cloneAnimalItem();
        // The types compare as strings, not as pointers. The flag runs false, false, true, false
        // through the loop, so the screen must take in at least the last two notices for the
        // checks to hold.
        changed->setEquipped(std::string(type) == EventAnimalItem::EQUIPPED);
        EventAnimalItem notice(type, nullptr, changed);
        context->dispatch(notice);
        ASSERT_NE(screen->currentItem(), nullptr) << type;
        EXPECT_EQ(screen->currentItem()->equipped(), std::string(type) == EventAnimalItem::EQUIPPED) << type;
    }
}

TEST_F(MediatorGarageTest, HomeCustomisationOrTheMapSendTheGarageAway)
{
    // Another screen, here the header, leaves it.
    request(EventUI::SHOW, "ViewHeader");
    // Longer than the 1.1 s by which a real departure is over, as the loop below shows.
    runtime.advance(2);
    ASSERT_NE(live<ViewGarage>(), nullptr);
    for (const char* leaving : {"ViewHome", "ViewCusto", "ViewMaps"}) {
        SCOPED_TRACE(leaving);
        heard.clear();
        // The last pass removed the garage, so each pass opens a new one and fetches its pointer
        // again. Otherwise the checks would look at a screen that has already gone.
        auto record = std::make_shared<bramble::DataBuilderGarage>();
        record->animal = current;
        EventUI again(EventUI::SHOW, nullptr, ViewGarage::viewClass(), record, "screen", "none");
        context->dispatch(again);
        screen = live<ViewGarage>();
        ASSERT_NE(screen, nullptr);
        // Drops whatever opening the garage has put in the log, so that the exact list below
        // begins with the request for the next screen.
        heard.clear();
        EventUI show(EventUI::SHOW, nullptr, bramble::ViewClass(leaving), nullptr, "screen", "RightToLeft");
        context->dispatch(show);
        // The info panel goes in the same step as the request, before any time has passed.
        EXPECT_FALSE(screen->panelInfos()->visible());
        // At 1 s the garage is still on the stack and at 1.1 s it is gone, so the HIDE has to fall
        // between the two.
        runtime.advance(1);
        EXPECT_NE(live<ViewGarage>(), nullptr);
        runtime.advance(0.1);
        EXPECT_EQ(heard, (Names{"UIEvent.SHOW " + std::string(leaving), "UIEvent.HIDE ViewGarage"}));
        EXPECT_EQ(live<ViewGarage>(), nullptr);
    }
}

} // namespace
} // namespace shell_test
