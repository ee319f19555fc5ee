/*
 * Runs the customisation screen with its real mediator and checks the traffic both ways: footer
 * clicks that drive the screen, and screen signals that become events on the bus. SetUp listens
 * for those events first, then opens the screen on a stored animal, and open clears what was heard
 * so that a test starts from an empty log. The tests keep apart the stored animal and the preview
 * that the screen edits, and they step time by hand to follow the screen as it leaves.
 */
#include "views/mediators/MediatorCusto.hpp"

#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "controllers/commands/build/datas/DataBuilderHome.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventFooter.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "views/components/ViewCusto.hpp"
#include "views/components/uis/custo/UIPanelColor.hpp"
#include "views/components/uis/custo/UIPanelSize.hpp"
#include "platform/device/Device.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/views/components/ShellScreensFixture.hpp"
#include "game/views/components/custo/CustoPictures.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using bramble::EventAnimal;
using bramble::EventUI;
using bramble::ViewCusto;

// The customisation screen shown through the stack with its mediator; what it sends on the bus
// heard as "type animal-name" (with the record's own identity kept in `records`).
class MediatorCustoTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        widget_test::registerAtlas(widget_test::custoPictures());
        // The device facts go in before SystemProperties is reset, so that what it works out
        // afterwards rests on the Linux case and not on an earlier test.
        platform::device::Device::setFacts(testing_support::deviceFacts(testing_support::DeviceCase::Linux));
        bramble::SystemProperties::reset();
        context->mediatorMap().mapView<ViewCusto, bramble::MediatorCusto, bramble::IView>();
        bramble::ViewClass::define(ViewCusto::viewClass());
        auto bus = context->eventDispatcher();
        for (const char* type : {EventAnimal::PREVIEW_UPDATED, EventAnimal::NAME_ANIMAL_UPDATED,
                                 EventAnimal::CMD_UPDATE, EventAnimal::CMD_CONFIRM_CUSTO})
            bus->addEventListener(type, [this](platform::Event& event) {
                // The cast is unchecked and holds because the types listened to here are all sent
                // as EventAnimal. A type with another event class needs its own listener, as HIDE
                // has below.
                auto& notice = static_cast<EventAnimal&>(event);
                heard.push_back(notice.type() + " " + (notice.animal() ? notice.animal()->name() : "none"));
                records.push_back(notice.animal());
            });
        // A HIDE goes into heard but not into records, so the two lists can differ in length and
        // their positions need not match.
        bus->addEventListener(EventUI::HIDE, [this](platform::Event& event) {
            heard.push_back(event.type() + " " + static_cast<EventUI&>(event).clazz().name());
        });
        // open hands this animal to the screen, so it has to exist first.
        stored = widget_test::custoAnimal();
        open();
    }
    void TearDown() override
    {
        // The fixture's own hold on the screen goes first, so that it does not keep the screen
        // alive while the stack and the context are taken down.
        screen.reset();
        platform::device::Device::reset();
        bramble::SystemProperties::reset();
        ShellScreensFixture::TearDown();
    }

    // Also called in the middle of a test to enter the screen a second time. It fetches the live
    // screen anew, since the pointer from an earlier visit would still name the removed one.
    void open()
    {
        auto record = std::make_shared<bramble::DataBuilderCusto>();
        record->animal = stored;
        EventUI show(EventUI::SHOW, nullptr, ViewCusto::viewClass(), record, "screen", "RightToLeft");
        context->dispatch(show);
        screen = live<ViewCusto>();
        ASSERT_NE(screen, nullptr);
        heard.clear();
        records.clear();
    }
    void footer(const std::string& action)
    {
        bramble::EventFooter click(bramble::EventFooter::CLICK, nullptr, platform::Value(action));
        context->dispatch(click);
    }
    // Asks for the home screen by class name alone. ViewHome is not mapped here, because only the
    // customisation mediator's answer to the request matters.
    void showHome(std::shared_ptr<bramble::VOAnimal> animal)
    {
        auto record = std::make_shared<bramble::DataBuilderHome>();
        record->animal = std::move(animal);
        EventUI show(EventUI::SHOW, nullptr, bramble::ViewClass("ViewHome"), record, "screen", "LeftToRight");
        context->dispatch(show);
    }

    std::shared_ptr<bramble::VOAnimal> stored;
    std::shared_ptr<ViewCusto> screen;
    Names heard;
    std::vector<std::shared_ptr<bramble::VOAnimal>> records;
};

TEST_F(MediatorCustoTest, TheFootersButtonsDriveTheScreenAndValidatingSendsThePreview)
{
    footer("PERSO_COLOR");
    EXPECT_TRUE(screen->colorPanel()->visible());
    footer("PERSO_SIZE");
    EXPECT_TRUE(screen->sizePanel()->visible());
    footer("PERSO_NAME");
    EXPECT_TRUE(screen->listensToKeyboard());
    // Starting to type the name puts an underscore in its place on the preview.
    EXPECT_EQ(screen->previewAnimal()->name(), "_");
    // Other screens' actions change nothing.
    for (const char* other : {"GARAGE", "PERSO", "RACE"})
        footer(other);
    EXPECT_TRUE(screen->listensToKeyboard());

    footer("PERSO_VALID");
    EXPECT_FALSE(screen->listensToKeyboard());
    // Validating first ends the typing, which brings Dolly back and tells the bus, and only then
    // asks for the confirmation. In the other order the animal would be confirmed with the name
    // "_".
    EXPECT_EQ(heard, (Names{"EventAnimal.NAME_ANIMAL_UPDATED _", "EventAnimal.NAME_ANIMAL_UPDATED Dolly",
                            "EventAnimal.CMD_CONFIRM_CUSTO Dolly"}));
    // The request carries the preview object itself and not the stored animal, which the screen
    // leaves alone until then.
    EXPECT_EQ(records.back(), screen->previewAnimal());
    EXPECT_NE(records.back(), stored);
}

TEST_F(MediatorCustoTest, TheScreensSignalsBecomeNoticesAndRequests)
{
    auto preview = screen->previewAnimal();
    screen->dispatchSignal(ViewCusto::PREVIEW_ANIMAL, preview);
    screen->dispatchSignal(ViewCusto::UPDATE_ANIMAL_NAME, preview);
    screen->dispatchSignal(ViewCusto::UPDATE_ANIMAL, preview);
    // Without a record nothing is sent.
    screen->dispatchSignal(ViewCusto::PREVIEW_ANIMAL);
    screen->dispatchSignal(bramble::BasicView::HIDDEN);
    EXPECT_EQ(heard, (Names{"EventAnimal.PREVIEW_UPDATED Dolly", "EventAnimal.NAME_ANIMAL_UPDATED Dolly",
                            "EventAnimal.CMD_UPDATE Dolly", "UIEvent.HIDE ViewCusto"}));
    for (const auto& record : records)
        EXPECT_EQ(record, preview);
}

TEST_F(MediatorCustoTest, HomeSendsTheScreenAwayAndPutsTheHomesAnimalBackOnTheFigure)
{
    // Another screen leaves it where it is.
    EventUI garage(EventUI::SHOW, nullptr, bramble::ViewClass("ViewGarage"), nullptr, "screen",
                   "RightToLeft");
    context->dispatch(garage);
    // Two seconds is well past the 1.05 s in which the home request below takes the screen away,
    // so a departure would have shown by now.
    runtime.advance(2);
    ASSERT_NE(live<ViewCusto>(), nullptr);
    heard.clear();

    footer("PERSO_COLOR");
    auto home = stored->cloneAnimal();
    // The new name tells this clone from the stored Dolly in the log, so the notice must have
    // taken its animal from the home record.
    home->setName("Dolly at home");
    showHome(home);
    // The figure's animal is sent back at once, and the exact list shows that no HIDE has gone out
    // yet.
    EXPECT_EQ(heard, Names{"EventAnimal.PREVIEW_UPDATED Dolly at home"});
    EXPECT_EQ(records.back(), home);
    runtime.advance(0.2);
    EXPECT_FALSE(screen->colorPanel()->visible());
    // Brings the time since the request to 1.05 s, by when the HIDE has been sent and the screen
    // is gone.
    runtime.advance(0.85);
    EXPECT_EQ(heard.back(), "UIEvent.HIDE ViewCusto");
    EXPECT_EQ(live<ViewCusto>(), nullptr);
}

// Back home and in again: the preview is made anew from the stored animal.
TEST_F(MediatorCustoTest, ComingBackStartsFromTheStoredLookAndName)
{
    footer("PERSO_NAME");
    // At this point the preview is called "_" and has size 0.8. Both changes must be lost on the
    // way out, so the second visit shows Dolly at 1.2 again, and the stored animal must never have
    // been touched.
    screen->previewAnimal()->setBodySize(0.8);
    showHome(stored);
    runtime.advance(1.1);
    ASSERT_EQ(live<ViewCusto>(), nullptr);
    open();
    EXPECT_EQ(screen->previewAnimal()->name(), "Dolly");
    EXPECT_EQ(screen->oldName(), "Dolly");
    EXPECT_DOUBLE_EQ(screen->previewAnimal()->bodySize(), 1.2);
    EXPECT_DOUBLE_EQ(stored->bodySize(), 1.2);
}

} // namespace
} // namespace shell_test
