#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/ModelWorlds.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VOSponsor.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/race/UIRaceLayers.hpp"
#include "views/components/race/UISponsor.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Files.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace display = platform::display;
using bramble::convertXHD;

std::string readAsset(const std::string& relative)
{
    std::ifstream in(testing_support::assetsDir() / relative, std::ios::binary);
    EXPECT_TRUE(in.good()) << relative;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The largest difference of one channel between two pixels.
int channelGap(std::uint32_t a, std::uint32_t b)
{
    int gap = 0;
    for (int shift : {8, 16, 24})
        gap = std::max(
            gap, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return gap;
}

// The race scenery from the shipped layouts, worlds and packs (HD set), on a 960 x 640 stage: half
// the design frame, as on a device of that size.
class RaceArtTest : public art_test::ArtFixture {
protected:
    RaceArtTest() : ArtFixture(1) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        bramble::UIAnimal::ANIMAL_SCALE.reset();
        bramble::AssetsItems::reset();
        for (const char* file : {"ui", "worlds"}) {
            auto parsed = platform::xml::XmlDocument::parse(readAsset(std::string("xml/") + file + ".xml"));
            ASSERT_TRUE(parsed.ok()) << parsed.error();
            bramble::XMLManager::CONFIGS[file] = parsed.value();
        }
        worlds.createByXML(bramble::XMLManager::CONFIGS["worlds"]);
        ASSERT_NE(worlds.getWorldById(0), nullptr);
        makeStage(960, 640);
        platform::installRandom(&chance);
        platform::display::FontRegistry::instance().registerEmbeddedFonts();
        // The billboards' slogans in English.
        auto mo =
            platform::storage::Files::readFile(testing_support::appDir() / "locale" / "en" / "strings.mo");
        ASSERT_TRUE(mo.ok()) << mo.error();
        auto catalogue = platform::text::MoCatalogue::parse(mo.value());
        ASSERT_TRUE(catalogue.ok()) << catalogue.error();
        platform::text::Translations::install(std::move(catalogue.value()));
    }
    void TearDown() override
    {
        platform::text::Translations::clear();
        platform::installRandom(nullptr);
        for (auto& widget : widgets)
            widget->destroy();
        widgets.clear();
        bramble::AssetsItems::reset();
        bramble::UIAnimal::ANIMAL_SCALE.reset();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    // The race screen's atlases for a tier; the other tiers' atlases are dropped, so that a picture
    // of another tier is missed.
    void loadTier(const std::string& tier)
    {
        for (const char* other : {"bronze", "silver", "gold"})
            if (tier != other)
                bramble::GetVantelAssets::removeTextureAtlas(std::string("race_world0_") + other);
        ASSERT_TRUE(loadPacks("sponsors", Kind::View, {"world0"}));
        ASSERT_TRUE(
            loadPacks("views", Kind::View, {"raceScreen", "race_world0_base", "race_world0_" + tier}));
    }

    std::shared_ptr<display::Sprite> addSprite(double x = 0, double y = 0)
    {
        auto sprite = std::make_shared<bramble::SpriteVantel>();
        sprite->setX(x);
        sprite->setY(y);
        stage->addChild(sprite);
        return sprite;
    }

    template <typename Widget, typename... Args> Widget& add(Args&&... args)
    {
        auto widget = std::make_shared<Widget>(std::forward<Args>(args)...);
        widgets.push_back(widget);
        return *widget;
    }

    // A layout built on its own sprite, its first child at x 0 as the track pieces do.
    bramble::BasicUI& piece(const std::string& layout, double x, double firstChildY = -1)
    {
        auto& ui = add<bramble::BasicUI>(addSprite(convertXHD(x)), layout);
        auto first = ui.contentAsContainer()->getChildAt(0);
        first->setX(0);
        if (firstChildY >= 0)
            first->setY(convertXHD(firstChildY));
        return ui;
    }

    bramble::UIRaceLayer::Records records(const std::string& layer, const std::string& tier)
    {
        bramble::VORace race;
        race.setWorld(0);
        race.setDifficultyType(tier);
        return worlds.getWorldById(0)->getClonedRaceElementsByLayer(layer, race);
    }

    // The sky, the six layers and the sponsors in the order of the race screen; `between` runs
    // between the ground and the foreground, where the animals go.
    template <typename Between> void buildScene(const std::string& tier, bool sky, Between between)
    {
        if (sky) {
            bramble::VORace race;
            race.setDifficultyType(tier);
            const auto gradient = worlds.getWorldById(0)->getGradientByRace(race);
            auto top = std::make_shared<display::Quad>(960, convertXHD(600));
            top->setVertexColor(0, gradient[0]);
            top->setVertexColor(1, gradient[0]);
            top->setVertexColor(2, gradient[1]);
            top->setVertexColor(3, gradient[1]);
            stage->addChild(top);
            auto bottom = std::make_shared<display::Quad>(960, 640 - convertXHD(600), gradient[1]);
            bottom->setY(convertXHD(600));
            stage->addChild(bottom);
        }
        add<bramble::UISkyLayer>(addSprite(), 5, 0.02, sky ? records("sky", tier) : Records{});
        background = &add<bramble::UIBackgroundLayer>(addSprite(), 4, 0.2, Records{});
        add<bramble::UIDecorLayer>(addSprite(), 3, 0.4, sky ? records("decor", tier) : Records{});
        bush = &add<bramble::UIBushLayer>(addSprite(), 2, 0.6, Records{});
        if (sky)
            sponsor(3, 3, 700);
        ground = &add<bramble::UIGroundLayer>(addSprite(), 1, 0.8, sky ? records("ground", tier) : Records{});
        if (sky)
            sponsor(4, 0, 1250);
        between();
        add<bramble::UIForegroundLayer>(addSprite(), 0, 1, sky ? records("foreground", tier) : Records{});
    }
    using Records = bramble::UIRaceLayer::Records;

    void sponsor(int id, int skin, double x)
    {
        auto vo = std::make_shared<bramble::VOSponsor>();
        vo->setId(id);
        vo->setWorld(0);
        vo->setSkinId(skin);
        auto& billboard = add<bramble::UISponsor>(addSprite(convertXHD(x)), vo, 0.8);
        billboard.setSheepName("Dolly");
    }

    void lamb(double x, double feet)
    {
        bramble::VOAnimal vo;
        vo.setFamily("lamb");
        vo.setType("farmer");
        vo.setPurchased(true);
        vo.setCoatColor(0xFFEFCF);
        vo.setSkinColor(0xFFBC8F);
        vo.setEyesColor(0x5B1800);
        auto& figure = add<bramble::UIAnimal>(addSprite(convertXHD(x), convertXHD(feet)), vo);
        ASSERT_TRUE(figure.isReady());
        figure.setScaleX(0.65);
        figure.setScaleY(0.65);
    }

    platform::SeededRandom chance{7};
    bramble::ModelWorlds worlds;
    std::vector<std::shared_ptr<bramble::BasicUI>> widgets;
    bramble::UIRaceLayer* background = nullptr;
    bramble::UIRaceLayer* bush = nullptr;
    bramble::UIRaceLayer* ground = nullptr;
};

// Every tier builds its scenery, the track pieces and two billboards from the atlases the race
// loads for it, without a missing layout or picture; with BRAMBLE_ART_SHOTS set the start and
// the middle of a race of each tier are saved there.
TEST_F(RaceArtTest, EachTierDrawsFromItsOwnAtlasesOnly)
{
    ASSERT_TRUE(loadSkeleton("animals", "lamb_farmer"));
    for (const char* effects : {"items_effects_back", "items_effects_top"})
        ASSERT_TRUE(loadSkeleton("items", effects));
    for (const std::string tier : {"bronze", "silver", "gold"}) {
        SCOPED_TRACE(tier);
        loadTier(tier);
        for (const bool start : {true, false}) {
            buildScene(tier, true, [&] {
                if (start) {
                    piece("race0_startPoint", -20);
                } else {
                    piece("race_agility_block", 560);
                    piece("race_speed_block", 1180);
                    piece("race_speed_block", 1355, 776);
                    auto& arrival = piece("race0_arrival", 1900);
                    EXPECT_GT(arrival.width(), 0);
                }
                lamb(start ? 350 : 740, 900);
                lamb(start ? 350 : 980, 1150);
            });
            draw();
            writeShot("race_" + tier + (start ? "_start" : "_rounds"));
            for (auto& widget : widgets)
                widget->destroy();
            widgets.clear();
            stage->removeChildren();
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The strips alone: the hills, the bushes and the ground cover the frame from the hills' lowest
// edge down, and the pictures join where they meet without a step or a seam.
TEST_F(RaceArtTest, TheStripsCoverTheFrameAndJoinWithoutSeams)
{
    loadTier("bronze");
    buildScene("bronze", false, [] {});
    ASSERT_NE(background->strip(), nullptr);
    ASSERT_NE(ground->strip(), nullptr);
    ASSERT_NE(bush->strip(), nullptr);
    const auto frame = draw();
    writeShot("race_strips");
    const int hillsLowestEdge = static_cast<int>(convertXHD(504));
    EXPECT_EQ(art_test::drawnPixels(frame, 0, hillsLowestEdge, 960, 640 - hillsLowestEdge),
              960 * (640 - hillsLowestEdge));

    // Where two pictures meet, the columns either side differ no more than neighbouring columns.
    const auto seamRows = [&](int x, int top, int bottom) {
        int seams = 0;
        for (int y = top; y < bottom; ++y)
            if (channelGap(frame.pixelAt(x - 1, y), frame.pixelAt(x, y)) > 48)
                ++seams;
        return seams;
    };
    const double hill1 = bramble::GetVantelAssets::getTexture("race_hill1")->width();
    const double hill2 = bramble::GetVantelAssets::getTexture("race_hill2")->width();
    // hill1 | hill2 at x hill1, hill2 | hill2 after it, and hill2 | hill1 at the half of the strip.
    for (const double join : {hill1, hill1 + hill2, hill1 + 4 * hill2}) {
        if (join >= 960)
            continue;
        SCOPED_TRACE(join);
        EXPECT_LE(seamRows(static_cast<int>(join), static_cast<int>(convertXHD(380)), hillsLowestEdge), 1);
    }
    const double tile = std::floor(bramble::GetVantelAssets::getTexture("race_groundPart")->width()) - 1;
    int joins = 0;
    for (double x = ground->strip()->x(); x < 960; x += tile) {
        const int join = static_cast<int>(std::lround(x + tile));
        if (join <= 0 || join >= 960)
            continue;
        ++joins;
        SCOPED_TRACE(join);
        EXPECT_LE(seamRows(join, static_cast<int>(convertXHD(620)), 640), 2);
    }
    EXPECT_GE(joins, 2);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// A slogan with the longest name an animal can have (ten letters) is not cut by its board's text
// box, in any of the game's languages.
TEST_F(RaceArtTest, EverySloganFitsItsBillboardInEveryLanguage)
{
    loadTier("bronze");
    auto parsed = platform::xml::XmlDocument::parse(readAsset("xml/sponsors.xml"));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const auto sponsors = parsed.value().root().child("sponsors").children("sponsor");
    ASSERT_FALSE(sponsors.empty());
    for (const char* language : {"en", "fr", "es"}) {
        this->language(language);
        for (const auto& node : sponsors) {
            auto vo = std::make_shared<bramble::VOSponsor>();
            vo->setId(node.attributeInt("id"));
            vo->setWorld(node.attributeInt("world"));
            vo->setSkinId(node.attributeInt("skinId"));
            auto& billboard = add<bramble::UISponsor>(addSprite(), vo, 0.8);
            billboard.setSheepName("Maximilian");
            auto field = std::dynamic_pointer_cast<display::TextField>(
                billboard.resolveUI(bramble::UISponsor::TEXT_FIELD));
            ASSERT_NE(field, nullptr) << bramble::UISponsor::layoutName(*vo);
            SCOPED_TRACE(std::string(language) + ": " + field->text());
            const auto bounds = field->textBounds();
            EXPECT_GT(bounds.height, 0);
            EXPECT_LE(bounds.y + bounds.height, field->boxHeight());
            EXPECT_LE(bounds.width, field->boxWidth());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The speed pad lies under the animal's feet in its own lane and, moved to y 776 as the game does
// for the far lane, under the far animal's feet.
TEST_F(RaceArtTest, TheSpeedPadLiesUnderTheFeetInEitherLane)
{
    loadTier("bronze");
    struct Case {
        double firstChildY;
        double feet;
    };
    for (const Case& c : {Case{-1, 1150}, Case{776, 900}}) {
        SCOPED_TRACE(c.feet);
        auto& pad = piece("race_speed_block", 400, c.firstChildY);
        const auto box = art_test::drawnBox(draw());
        EXPECT_NEAR((box.top + box.bottom) / 2.0, convertXHD(c.feet), 4);
        pad.destroy();
        stage->removeChildren();
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
