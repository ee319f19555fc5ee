/*
 * Opens the home screen with an animal in different stages of being bought and checks what its two
 * panels draw and whether their texts fit. Each pass loads the screen's atlas, builds and updates
 * the view, lets its opening movement finish, inspects it and removes it again. The animal's
 * purchase date and purchased flag choose the stage, so the tests vary just these on otherwise
 * equal animals. Scale, layouts, sounds and translations are global, and are set up before each
 * test and cleared after it.
 */
#include "controllers/commands/build/datas/DataBuilderHome.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "utils/getTimeStamp.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/ViewHome.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
#include "views/components/uis/UIPanelInfos.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "platform/audio/TestSounds.hpp"
#include "game/views/components/WidgetFixture.hpp"
#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace display = platform::display;

// The home screen's panels and arrows from the shipped layouts and packs (HD set) on a 960 x 640
// stage, half the design frame.
class HomeArtTest : public art_test::ArtFixture {
protected:
    HomeArtTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        widget_test::loadGameLayouts();
        makeStage(960, 640);
        // The menu music, on the silent mixer.
        bramble::AudioEngine::reset();
        bramble::AudioEngine::installMixer(mixer);
        auto music = bramble::AudioEngine::createSound("musicMenu");
        auto loaded = mixer->loadSound(audio_test::monoWavMs(100), "musicMenu");
        ASSERT_TRUE(loaded) << loaded.error();
        music->setSound(loaded.value());
        display::FontRegistry::instance().registerEmbeddedFonts();
        ASSERT_TRUE(loadPacks("views", Kind::View, {"buttons", "hud"}));
        language("en");
    }
    void TearDown() override
    {
        // The tests drop the screen themselves at the end of each pass, so it is still set here
        // only when a test ended early.
        if (screen) {
            screen->remove();
            screen.reset();
        }
        platform::text::Translations::clear();
        bramble::AudioEngine::reset();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    // An animal that is neither purchased nor on its way, with both prices set. Each call makes a
    // new object, so a test can change one without touching another.
    static std::shared_ptr<bramble::VOAnimal> animal()
    {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setId(2);
        vo->setName("Maximilian");
        vo->setWorld(0);
        vo->setPriceSoft(15000);
        vo->setPriceHard(120);
        // Two days in seconds, 2 x 86400. The countdown tests set their purchase dates against
        // this length.
        vo->setDeliveryTime(172800);
        vo->setDeliveryPrice(150);
        vo->setSkills({{"attack", 30, 100}, {"defense", 60, 100}, {"speed", 45, 100}, {"agility", 80, 100}});
        return vo;
    }

    // As the build command does: the screen's atlas first, since a removed screen releases it.
    void open(std::shared_ptr<bramble::VOAnimal> vo)
    {
        ASSERT_TRUE(loadPacks("views", Kind::View, {"homeScreen"}));
        screen = std::make_shared<bramble::ViewHome>();
        stage->addChild(screen);
        // The view is on the stage and registered before it gets its record, and is shown last,
        // once it has its content.
        screen->registerView();
        auto record = std::make_shared<bramble::DataBuilderHome>();
        record->animal = std::move(vo);
        screen->update(record);
        screen->show();
        // Gives the panels time to slide in, since the drawing test samples them at their final
        // places.
        runtime.advance(1.2);
    }

    // Every text field of the panels that shows holds its text inside its box.
    void expectTextsFit(const std::string& where)
    {
        std::vector<std::shared_ptr<display::TextField>> fields;
        // A std::function rather than a plain lambda, because the walk calls itself by name for
        // the children.
        const std::function<void(const std::shared_ptr<display::DisplayObject>&)> collect =
            [&](const std::shared_ptr<display::DisplayObject>& object) {
                if (auto field = std::dynamic_pointer_cast<display::TextField>(object))
                    fields.push_back(field);
                // Not an else branch: an object that is a text field may be a container as well,
                // and its children are then searched too.
                if (auto container = std::dynamic_pointer_cast<display::DisplayObjectContainer>(object))
                    for (const auto& child : container->children())
                        collect(child);
            };
        collect(screen->panelBuy()->content());
        collect(screen->panelInfos()->content());
        // The big buttons' labels are drawn into their images: each is measured on its own layout.
        for (bramble::UIBigButton* button : {screen->panelBuy()->btnAdopt(), screen->panelBuy()->btnEquip(),
                                             screen->panelBuy()->btnUnequip()}) {
            auto probe = std::make_shared<display::Sprite>();
            bramble::BasicUI layout(probe, button->layoutName());
            auto label = std::dynamic_pointer_cast<display::TextField>(layout.resolveUI("sButton.text"));
            // Null if the layout has no such element or if it is not a text field.
            ASSERT_NE(label, nullptr);
            label->setText(button->label());
            // The shared pointer keeps the label alive once its layout and probe are gone, so it
            // can be measured with the others below.
            fields.push_back(label);
            layout.destroy();
        }
        for (const auto& field : fields) {
            // Empty fields have nothing to measure, and a field that sizes itself to its text has
            // no fixed box to overflow.
            if (field->text().empty() || field->autoSize() != display::TextFieldAutoSize::None)
                continue;
            SCOPED_TRACE(where + ": \"" + field->text() + "\"");
            const auto bounds = field->textBounds();
            EXPECT_LE(bounds.width, field->boxWidth());
            EXPECT_LE(bounds.y + bounds.height, field->boxHeight());
            // The delivery text may wrap onto further lines as long as it stays within its box;
            // the others must keep to one line.
            if (field->name() != "txtDelivery") {
                EXPECT_EQ(field->lines().size(), 1u);
            }
        }
    }

    // Made along with the fixture object, of which there is a new one for each test, so it is
    // ready before SetUp installs it.
    std::shared_ptr<platform::audio::SilentMixer> mixer = std::make_shared<platform::audio::SilentMixer>();
    std::shared_ptr<bramble::ViewHome> screen;
};

// The purchase, the countdown and the adoption of an animal, drawn from the game's packs without a
// warning; with BRAMBLE_ART_SHOTS set each is saved there.
TEST_F(HomeArtTest, ThePanelsDrawEveryStateFromTheGamesPacks)
{
    auto onItsWay = animal();
    // Bought an hour ago: 3600 of the 172800 seconds have passed, which leaves 169200, or 47
    // hours, to count down.
    onItsWay->setDateOfPurchase(static_cast<double>(bramble::getTimeStamp()) - 3600);
    auto bought = animal();
    // Purchased but not adopted, which is the state where the adoption is offered.
    bought->setPurchased(true);
    const std::vector<std::pair<const char*, std::shared_ptr<bramble::VOAnimal>>> states = {
        {"purchase", animal()}, {"countdown", onItsWay}, {"adopt", bought}};
    for (const auto& [name, vo] : states) {
        SCOPED_TRACE(name);
        open(vo);
        EXPECT_TRUE(screen->panelBuy()->visible());
        const auto frame = draw();
        writeShot(std::string("home_") + name);
        // The panels stand where they slid to, drawn.
        EXPECT_GT(art_test::drawnPixels(frame, 20, 106, 280, 230, 4), 1000);
        // At a step of 4 the area of 220 x 280 gives 55 x 70, or 3850 samples, of which more than
        // 1000 must be drawn. A panel still off to the side or lacking its pictures would fall
        // short.
        EXPECT_GT(art_test::drawnPixels(frame, 720, 106, 220, 280, 4), 1000);
        // The screen has to go before the next pass: its removal releases the atlas, which open()
        // then loads again for the new one.
        screen->remove();
        screen.reset();
        stage->removeChildren();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The longest label of each language fits its field: the price buttons' titles with a two-day
// delivery, the countdown, the big buttons, the skill captions.
TEST_F(HomeArtTest, EveryLabelFitsInEveryLanguage)
{
    for (const char* code : {"en", "fr", "es"}) {
        // Set before the screen is built, so that its labels are made in this language.
        language(code);
        auto onItsWay = animal();
        // Bought a second ago, so 172799 seconds remain and the countdown is close to its longest.
        onItsWay->setDateOfPurchase(static_cast<double>(bramble::getTimeStamp()) - 1);
        // The purchase state shows the price buttons and the second animal the countdown, so the
        // two passes cover both sets of texts.
        for (const auto& vo : {animal(), onItsWay}) {
            open(vo);
            expectTextsFit(code);
            screen->remove();
            screen.reset();
            stage->removeChildren();
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
