/*
 * Sends build requests for the look confirmation pop-up through the real command, view and
 * mediator, and checks what is shown, what the button asks to be paid and how the pop-up closes.
 * The test holds a model with a stored animal and passes a record with a changed clone; the
 * command adds a copy of the stored animal to that record, and the price comes from the
 * differences between the two. Payment requests end in a list instead of a purchase. Touch stays
 * locked for a second after the show, so the button can be pressed only once that time has run.
 */
#include "controllers/commands/build/CmdBuildViewConfirmCusto.hpp"

#include "controllers/commands/build/datas/DataBuilderConfirmCusto.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelAnimals.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/ViewConfirmCusto.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/mediators/MediatorConfirmCusto.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/ShellScreensFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace shell_test {
namespace {

using namespace bramble;

// The confirmation pop-up wired as the game wires it, its atlas held, a stored adopted lamb
// "Daisy" with id 7 as the current animal, and every payment request heard.
class CmdBuildViewConfirmCustoTest : public ShellScreensFixture {
protected:
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        // With the atlas already registered under the name the pop-up uses, the build needs no
        // texture file. The assets are shared by the whole process, so TearDown takes the atlas
        // out again.
        widget_test::registerAtlas({{"confirmCustoFrame", 460, 590}, {"buttonBuyHard", 380, 150}},
                                   ViewConfirmCusto::TEXTURES.front());
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"CONFIRM_CUSTO_TITLE", "New look!"},
                                         {"CONFIRM_CUSTO_EXPLANATION", "It costs gems."},
                                         {"CONFIRM_CUSTO_VALID", "Keep it"}}))
                .value());
        daisy = std::make_shared<VOAnimal>();
        daisy->setId(7);
        daisy->setName("Daisy");
        daisy->setPurchased(true);
        daisy->setAdopted(true);
        animals->setAnimals({daisy});
        animals->setAnimal(daisy);
        // Maps the very instance the test holds, so the command finds Daisy as the current animal
        // and the test can compare pointers with it.
        context->injector().mapValue<ModelAnimals>(animals);
        context->mediatorMap().mapView<ViewConfirmCusto, MediatorConfirmCusto, IView>();
        ViewClass::define(ViewConfirmCusto::viewClass());
        context->commandMap().mapEvent<CmdBuildViewConfirmCusto, EventUI>(EventUI::CMD_BUILD_CONFIRM_CUSTO);
        // Keeps the animal of each request by pointer, which lets a test prove that the record's
        // own animal is the one sent, not an equal copy.
        context->eventDispatcher()->addEventListener(
            EventAnimal::CMD_BUY_CUSTO,
            [this](platform::Event& event) { paid.push_back(static_cast<EventAnimal&>(event).animal()); });
    }
    void TearDown() override
    {
        GetVantelAssets::removeTextureAtlas(ViewConfirmCusto::TEXTURES.front());
        ShellScreensFixture::TearDown();
    }

    // The new look: Daisy renamed and recoloured, and a picture of it 200 x 400.
    std::shared_ptr<DataBuilderConfirmCusto> newLook()
    {
        auto record = std::make_shared<DataBuilderConfirmCusto>();
        // A clone takes the changes, so the stored animal keeps its name and coat for the price to
        // be measured against. The old animal is left unset in the record, since the command has
        // to fill it.
        record->animal = daisy->cloneAnimal();
        record->animal->setName("Bella");
        record->animal->setCoatColor(0x123456);
        auto texture = platform::display::Texture::fromColor(200, 400, 0xFF00FF00);
        EXPECT_TRUE(texture.ok());
        record->copy = std::make_shared<platform::display::Image>(texture.value());
        return record;
    }

    // Dispatches the request and runs five frames, enough for the pop-up to be on the stack but
    // far less than the second after which touch returns.
    void ask(std::shared_ptr<IDataBuilder> record)
    {
        EventUI event(EventUI::CMD_BUILD_CONFIRM_CUSTO, nullptr, ViewClass("ViewConfirmCusto"),
                      std::move(record), "popup", "RightToLeft");
        context->dispatch(event);
        for (int frame = 0; frame < 5; ++frame)
            runtime.step();
    }
    std::shared_ptr<ViewConfirmCusto> popup() const
    {
        return std::dynamic_pointer_cast<ViewConfirmCusto>(
            stack()->findView(ViewConfirmCusto::viewClass(), true));
    }
    // Taps the middle of the button. The bounds are taken in the stage's space because the tap is
    // given in stage coordinates, wherever the pop-up happens to stand.
    void press(const UIButton& button)
    {
        const auto bounds = button.content()->getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    std::shared_ptr<ModelAnimals> animals = std::make_shared<ModelAnimals>();
    std::shared_ptr<VOAnimal> daisy;
    std::vector<std::shared_ptr<VOAnimal>> paid;
};

TEST_F(CmdBuildViewConfirmCustoTest, ThePopupShowsTheNewLookItsNameAndItsPriceAgainstTheStoredAnimal)
{
    auto record = newLook();
    ask(record);
    EXPECT_FALSE(stage->touchable()) << "touch comes back a second after the show";
    auto shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->parent(), stack()->getLayer("popup").get());
    // The test never set this field, so a value here shows that the command completed the caller's
    // record in place.
    ASSERT_NE(record->oldAnimal, nullptr);
    EXPECT_NE(record->oldAnimal, daisy) << "a copy of the stored animal";
    EXPECT_EQ(record->oldAnimal->name(), "Daisy");
    EXPECT_EQ(shown->title(), "New look!");
    // The clone differs from Daisy in its name and its coat colour, and the two changes together
    // cost 20.
    EXPECT_EQ(shown->price(), 20) << "the name and the colours";
    EXPECT_EQ(text(*shown, "txtDesc"), "It costs gems.");
    EXPECT_EQ(text(*shown, "txtButton"), "Keep it");
    EXPECT_EQ(text(*shown, "sPicture.text"), "Bella");
    auto sheep = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
        shown->resolveUI("sPicture.sSheep"));
    ASSERT_NE(sheep, nullptr);
    ASSERT_EQ(sheep->numChildren(), 1);
    EXPECT_EQ(sheep->getChildAt(0), record->copy);
    // The picture starts 400 high; the small factor leaves room for rounding in the scaling.
    EXPECT_LE(record->copy->height(), ViewConfirmCusto::PICTURE_MAX_HEIGHT * 1.0001) << "fitted into its box";
    // A picture of 200 by 400 has a ratio of 0.5, which survives only if both sides are scaled
    // alike.
    EXPECT_NEAR(record->copy->width() / record->copy->height(), 0.5, 1e-9);
    // Has to come before the press: a tap on the locked stage would not reach the button.
    runtime.advance(1.1);
    EXPECT_TRUE(stage->touchable());

    // The price sits in the flattened button: the field was read before flattening.
    ASSERT_NE(shown->button(), nullptr);
    press(*shown->button());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], record->animal);
    runtime.advance(0.5);
    EXPECT_EQ(popup(), shown) << "the pop-up stays open after the press";
}

TEST_F(CmdBuildViewConfirmCustoTest, TheHomeScreenShownClosesThePopupAndItsRemovalDropsTheAtlas)
{
    ask(newLook());
    ASSERT_NE(popup(), nullptr);
    // Gives the pop-up time to settle before another screen is announced, as the drop is measured
    // later against its resting position.
    runtime.advance(0.4);
    // Another screen leaves it alone.
    EventUI garage(EventUI::SHOW, nullptr, ViewClass("ViewGarage"), nullptr, "screen", "RightToLeft");
    context->dispatch(garage);
    runtime.advance(0.4);
    ASSERT_NE(popup(), nullptr);

    EventUI home(EventUI::SHOW, nullptr, ViewClass("ViewHome"), nullptr, "screen", "RightToLeft");
    context->dispatch(home);
    // Looks in the middle of the closing move: after 0.15 s the pop-up is still there but below
    // its place, and 0.3 s later it is gone.
    runtime.advance(0.15);
    ASSERT_NE(popup(), nullptr);
    EXPECT_GT(popup()->y(), popup()->defaultPosition().y) << "it drops out downwards";
    runtime.advance(0.3);
    EXPECT_EQ(popup(), nullptr) << "closed and taken off the stack";
    EXPECT_EQ(GetVantelAssets::getTextureAtlas(ViewConfirmCusto::TEXTURES.front()), nullptr);
    // Closing because the home screen was shown must not count as a purchase.
    EXPECT_TRUE(paid.empty());
}

// A request without a record still shows the pop-up, with nothing to pay.
TEST_F(CmdBuildViewConfirmCustoTest, WithoutARecordThePopupShowsAndItsButtonPaysNothing)
{
    ask(nullptr);
    auto shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->price(), 0);
    // Waits until touch is back, so that an empty list of payments is due to the missing record
    // and not to a tap the stage ignored.
    runtime.advance(1.1);
    ASSERT_NE(shown->button(), nullptr);
    press(*shown->button());
    EXPECT_TRUE(paid.empty());
}

} // namespace
} // namespace shell_test
