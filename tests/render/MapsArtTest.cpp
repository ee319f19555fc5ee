#include "controllers/commands/build/datas/DataBuilderMaps.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VOWorld.hpp"
#include "models/vos/VOWorlds.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/ViewMaps.hpp"
#include "views/components/maps/UIButtonRace.hpp"
#include "views/components/maps/UIInfosFreeRacePanel.hpp"
#include "views/components/maps/UIInfosRankRacePanel.hpp"
#include "views/components/maps/UIMap.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "render/ArtFixture.hpp"
#include "support/models/Racers.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace display = platform::display;

std::shared_ptr<bramble::VORace> race(int id, const char* type, const char* tier, int win)
{
    auto vo = std::make_shared<bramble::VORace>();
    vo->setId(id);
    vo->setType(type);
    vo->setDifficultyType(tier);
    vo->setWin(win);
    vo->setTicketCost(2);
    vo->setRewardSoftWinner(745);
    vo->setRewardHardWinner(type == std::string("free") && tier != std::string("hard") ? 0 : 5);
    auto opponent = bramble::test::ratioRacer({.5, .25, .75, .1});
    opponent->setAnimalName("Maximilian");
    vo->setOpponent(opponent);
    return vo;
}

// The widest numbers each label can hold: 14 of 15 bronze races won, 0 of 10 silver and gold.
std::shared_ptr<bramble::VOWorlds> worlds()
{
    auto world = std::make_shared<bramble::VOWorld>(0);
    int id = 0;
    for (int n = 0; n < 15; ++n)
        world->addRace(race(id++, "ranked", "bronze", n < 14 ? 1 : 0));
    for (const char* tier : {"silver", "gold"})
        for (int n = 0; n < 10; ++n)
            world->addRace(race(id++, "ranked", tier, 0));
    for (const char* difficulty : {"easy", "medium", "hard"})
        world->addRace(race(id++, "free", difficulty, 0));
    auto all = std::make_shared<bramble::VOWorlds>();
    all->addWorld(world);
    return all;
}

// The map screen from the shipped layouts and packs (HD set) on a 960 x 640 stage: half the
// design frame.
class MapsArtTest : public art_test::ArtFixture {
protected:
    MapsArtTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        widget_test::loadGameLayouts();
        makeStage(960, 640);
        display::FontRegistry::instance().registerEmbeddedFonts();
        ASSERT_TRUE(loadPacks("views", Kind::View, {"buttons", "hud"}));
        ASSERT_TRUE(loadPacks("views", Kind::View, bramble::ViewMaps::TEXTURES));
        language("en");
    }
    void TearDown() override
    {
        if (screen)
            screen->remove();
        screen.reset();
        platform::text::Translations::clear();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    // The screen as the stack builds it (the stored choice is not kept here: free races).
    bramble::ViewMaps& build()
    {
        if (screen) {
            // It frees its atlases, as it does when it leaves.
            screen->remove();
            EXPECT_TRUE(loadPacks("views", Kind::View, bramble::ViewMaps::TEXTURES));
        }
        screen = std::make_shared<bramble::ViewMaps>();
        stage->addChild(screen);
        screen->registerView();
        auto record = std::make_shared<bramble::DataBuilderMaps>();
        record->worlds = worlds();
        record->animal = bramble::test::exactAnimal({100, 60, 100, 60});
        screen->update(record);
        runtime.advance(0.7);
        return *screen;
    }

    static std::vector<std::string> cutTexts(const display::DisplayObject& root)
    {
        std::vector<std::string> cut;
        collect(root, cut);
        return cut;
    }
    // Every visible text field whose text the box cuts, or that draws nothing.
    static void collect(const display::DisplayObject& object, std::vector<std::string>& cut)
    {
        if (!object.visible())
            return;
        if (const auto* field = dynamic_cast<const display::TextField*>(&object)) {
            if (field->text().empty())
                return;
            const auto bounds = field->textBounds();
            if (bounds.height <= 0 || bounds.x < -0.5 || bounds.y < -0.5 ||
                bounds.x + bounds.width > field->boxWidth() + 0.5 ||
                bounds.y + bounds.height > field->boxHeight() + 0.5)
                cut.push_back(field->name() + ": " + field->text());
            return;
        }
        if (const auto* container = dynamic_cast<const display::DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                collect(*child, cut);
    }

    std::shared_ptr<bramble::ViewMaps> screen;
};

// The map with the free panel and with the ranked panel of each state builds from the map's
// atlases without a missing layout or picture; with BRAMBLE_ART_SHOTS set the frames are saved.
TEST_F(MapsArtTest, TheMapAndItsPanelsDrawFromTheirAtlases)
{
    auto& view = build();
    ASSERT_NE(view.map(), nullptr);
    draw();
    writeShot("maps_free");
    for (const char* tier : {"bronze", "silver"}) {
        view.selectRankedRaces(tier);
        runtime.advance(1.1);
        draw();
        writeShot(std::string("maps_ranked_") + tier);
    }
    EXPECT_EQ(view.rankPanel()->state(), bramble::UIInfosRankRacePanel::State::Locked);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// In every language, no label of the map or its panels is cut by its box, and what follows a
// text (its icons) stays on the part of the panel in sight.
TEST_F(MapsArtTest, EveryLabelFitsInEveryLanguage)
{
    for (const char* code : {"en", "fr", "es"}) {
        SCOPED_TRACE(code);
        language(code);
        auto& view = build();
        auto& rank = *view.rankPanel();
        auto& free = *view.freePanel();
        const double inSight = free.width() - 30 * bramble::GetVantelAssets::scaleFactor();

        EXPECT_EQ(cutTexts(*view.map()->content()), std::vector<std::string>{});
        EXPECT_EQ(cutTexts(*free.content()), std::vector<std::string>{});
        for (int row = 0; row < 3; ++row)
            for (const char* icon : {"iTicket", "iPotato", "iBills"}) {
                auto part = free.part(icon, row);
                EXPECT_LE(part->x() + part->width(), inSight) << icon << row;
            }
        // Each state of the ranked panel: done, locked, active.
        for (const char* tier : {"gold", "silver", "bronze"}) {
            SCOPED_TRACE(tier);
            rank.update(tier, *view.world(), nullptr);
            EXPECT_EQ(cutTexts(*rank.content()), std::vector<std::string>{});
            for (const char* name : {"sInfos.iWarning0", "sInfos.iBills", "sInfos.iPotato", "sJauges"}) {
                auto part = rank.part(name);
                EXPECT_LE(part->x() + part->width(), inSight) << name;
            }
        }
        // The cost and its icon end before the reward's text, which is aligned to the right.
        auto ticket = rank.part("sInfos.iTicket");
        auto reward = rank.field("sInfos.txtReward");
        EXPECT_LE(ticket->x() + ticket->width(), reward->x() + reward->textBounds().x);

        // The labels of the buttons that are drawn into one image, before they are.
        for (const auto& [layout, field, key] :
             std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"btnGreen", "sButton.text", "RACE_INFOS_LAUNCH_RACE"},
                 {"infosFreeRacePanel", "sInfosFreeRace.sInfos.sBtnGreen0.text", "MAPS_DIFFICULTY_EASY"},
                 {"infosFreeRacePanel", "sInfosFreeRace.sInfos.sBtnGreen1.text", "MAPS_DIFFICULTY_MEDIUM"},
                 {"infosFreeRacePanel", "sInfosFreeRace.sInfos.sBtnGreen2.text", "MAPS_DIFFICULTY_HARD"},
             }) {
            auto sprite = std::make_shared<display::Sprite>();
            stage->addChild(sprite);
            bramble::BasicUI raw(sprite, layout);
            auto text = std::dynamic_pointer_cast<display::TextField>(raw.resolveUI(field));
            ASSERT_NE(text, nullptr) << layout << " " << field;
            text->setText(platform::text::Translations::translate(key));
            EXPECT_EQ(cutTexts(*text), std::vector<std::string>{});
            raw.destroy();
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
