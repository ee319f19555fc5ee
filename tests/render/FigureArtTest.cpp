#include "vantel/display/SpriteVantel.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/ui/KestrixUI.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/core/Logger.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/skeleton/WorldClock.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using platform::display::SdlRenderer;

// Every figure plays the farmer lamb's animations.
const char* const kAnimationSet = "lamb_farmer";

// The bones the figure tints, resizes, dresses or measures by name.
const std::vector<std::string> kGameBones = {
    "ombre",           "sBody",           "sShoulderTL", "sShoulderTR", "sShoulderBL",     "sShoulderBR",
    "sHair",           "sNeck",           "sTail",       "sIrisR",      "sIrisL",          "sFace",
    "sSnout",          "sEarR",           "sEarL",       "sFootTL",     "sFootTR",         "sFootBL",
    "sFootBR",         "sHeadAccessory",  "sItemHead",   "sItemBody",   "sNose",           "sItemBack",
    "sItemFootBL",     "sItemFootBR",     "sItemFootTL", "sItemFootTR", "sItemShoulderBL", "sItemShoulderBR",
    "sItemShoulderTL", "sItemShoulderTR", "sWhiteEyeL",  "sWhiteEyeR"};

// The idle cycle, the jump and what the race plays.
const std::vector<std::string> kAnimations = {
    "wait1", "wait2",   "wait3",  "jump",  "run",         "agility_loose", "agility_win", "jump_win",
    "loose", "defense", "attack", "combo", "super_combo", "sponsor",       "speed_win"};

const int kStageWidth = 400;
const int kStageHeight = 320;
const std::uint32_t kBackground = 0x8FD3F4;

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// family + "_" + type of every animal of the data files.
std::vector<std::string> catalogueTextureNames()
{
    std::vector<std::string> names;
    for (const char* family : {"lamb", "sheep"}) {
        const auto path = testing_support::assetsDir() / "xml" / "animals" / (std::string(family) + ".xml");
        auto document = platform::xml::XmlDocument::parse(readText(path));
        EXPECT_TRUE(document.ok()) << path << ": " << (document.ok() ? "" : document.error());
        if (!document.ok())
            continue;
        for (const auto& animal : document.value().root().child("animals").children("animal"))
            names.push_back(std::string(family) + "_" + std::string(animal.attribute("type")));
    }
    return names;
}

// Every pack folder of the art, by name.
std::vector<std::string> artPacks()
{
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(testing_support::assetsDir() / "art" / "animals"))
        if (entry.is_directory())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Box {
    int left = kStageWidth, top = kStageHeight, right = -1, bottom = -1;
    int pixels = 0;
};

bool isBackground(std::uint32_t rgba)
{
    const auto r = static_cast<int>(rgba >> 24), g = static_cast<int>((rgba >> 16) & 0xFF),
               b = static_cast<int>((rgba >> 8) & 0xFF);
    return std::abs(r - static_cast<int>(kBackground >> 16)) <= 2 &&
           std::abs(g - static_cast<int>((kBackground >> 8) & 0xFF)) <= 2 &&
           std::abs(b - static_cast<int>(kBackground & 0xFF)) <= 2;
}

Box drawnBox(const SdlRenderer::Frame& frame)
{
    Box box;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (!isBackground(frame.pixelAt(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.pixels;
            }
    return box;
}

int changedPixels(const SdlRenderer::Frame& a, const SdlRenderer::Frame& b)
{
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.pixelAt(x, y) != b.pixelAt(x, y))
                ++changed;
    return changed;
}

// Opens the armature display, to measure where the figure says it draws.
class Figure : public bramble::KestrixUI {
public:
    using KestrixUI::KestrixUI;
    const std::shared_ptr<platform::display::Sprite>& armatureDisplay() const { return _dgDisplay; }
};

// The HD packs of the built application folder, opened as the start-up opens animal packs, and
// drawn by SDL's software renderer on a sky-blue stage.
class FigureArtTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        _savedAppDir = platform::storage::Folders::appDir();
        platform::storage::Folders::setAppDir(testing_support::appDir());
        bramble::BinManager::getInstance().reset();
        platform::display::Stage::setCurrent(nullptr);
        platform::display::FontRegistry::instance().reset();
        bramble::GetVantelAssets::reset();
        bramble::GetVantelAssets::setTextureType("HD");
        bramble::GetVantelAssets::setScaleFactor(0.5);
        platform::skeleton::WorldClock::clock().reset();
        auto made = SdlRenderer::createOffscreen(kStageWidth, kStageHeight);
        ASSERT_TRUE(made) << made.error();
        renderer = std::move(made.value());
        renderer->setKeepLastFrame(true);
        platform::display::Renderer::install(renderer.get());
        stage = platform::display::Stage::create(kStageWidth, kStageHeight, kBackground);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level >= platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
    }
    void TearDown() override
    {
        platform::setLogSink(nullptr);
        if (stage)
            stage->detachFromRuntime();
        stage.reset();
        platform::display::Stage::setCurrent(nullptr);
        renderer.reset();
        platform::skeleton::WorldClock::clock().reset();
        bramble::GetVantelAssets::reset();
        bramble::BinManager::getInstance().reset();
        platform::storage::Folders::setAppDir(_savedAppDir);
    }

    // Pack, skeleton, layout and texture, then the atlas at texture scale 1.
    ::testing::AssertionResult loadPack(const std::string& name)
    {
        if (bramble::GetVantelAssets::existTextureAtlas(name))
            return ::testing::AssertionSuccess();
        auto& pool = bramble::BinManager::getInstance();
        bool opened = false;
        pool.loadBin(bramble::GetVantelAssets::texturePackUrl("animals", name), name, [&] { opened = true; });
        for (int i = 0; i < 10 && !opened; ++i)
            runtime.step();
        const bramble::BinManager::Object pack = pool.getObject(name);
        if (!pack)
            return ::testing::AssertionFailure() << "textures/HD/animals/" << name << ".bin did not open";
        const auto* skeleton = pack->xml("skeleton.xml");
        const auto* layout = pack->xml("texture.xml");
        const auto* texture = pack->bytes("texture.atf");
        if (!skeleton || !layout || !texture)
            return ::testing::AssertionFailure() << name << " lacks skeleton.xml, texture.xml or texture.atf";
        platform::xml::XmlDocument document = *skeleton;
        if (!document.setAttribute(document.root().child("armature"), "name", name).ok())
            return ::testing::AssertionFailure() << name << ": the skeleton has no armature";
        bramble::GetVantelAssets::addXML(name + "_skeleton", document);
        bramble::GetVantelAssets::addXML(name, *layout);
        bramble::GetVantelAssets::addATF(name, *texture);
        pool.removeObject(name);

        bool made = false;
        bramble::GetVantelAssets::getTextureAtlasAsync(
            name, [&](const bramble::GetVantelAssets::Atlas& atlas) { made = atlas != nullptr; }, true,
            bramble::GetVantelAssets::PATH_BASE, 1);
        for (int i = 0; i < 10 && !bramble::GetVantelAssets::existTextureAtlas(name); ++i)
            runtime.step();
        if (!made)
            return ::testing::AssertionFailure() << name << ": the atlas was not made";
        return ::testing::AssertionSuccess();
    }

    SdlRenderer::Frame draw()
    {
        stage->render(*renderer);
        return renderer->lastFrame();
    }

    std::unique_ptr<SdlRenderer> renderer;
    std::shared_ptr<platform::display::Stage> stage;
    // A skeleton the runtime had to mend (a missing picture, a bad number) warns.
    std::vector<std::string> warnings;

private:
    std::filesystem::path _savedAppDir;
};

TEST_F(FigureArtTest, EveryCatalogueAnimalHasItsPack)
{
    const std::vector<std::string> packs = artPacks();
    const std::vector<std::string> catalogue = catalogueTextureNames();
    ASSERT_FALSE(catalogue.empty());
    for (const std::string& name : catalogue) {
        EXPECT_TRUE(std::binary_search(packs.begin(), packs.end(), name)) << name << " has no art";
        EXPECT_TRUE(loadPack(name));
    }
}

TEST_F(FigureArtTest, EveryFigureHasTheGamesBonesAndPlaysTheSharedAnimations)
{
    ASSERT_TRUE(loadPack(kAnimationSet));
    for (const std::string& name : artPacks()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(loadPack(name));
        auto content = std::make_shared<bramble::SpriteVantel>();
        stage->addChild(content);
        Figure figure(content, name, kAnimationSet);
        ASSERT_TRUE(figure.isReady());
        for (const std::string& bone : kGameBones)
            EXPECT_NE(figure.getBone(bone), nullptr) << bone;
        for (const std::string& animation : kAnimations)
            EXPECT_TRUE(figure.changeAnimation(animation, 0).ok()) << animation;
        // The first figure's shadow sets every figure's scale: 296.7 design units wide keeps the
        // figures at the size they are drawn.
        const auto shadow = figure.getBone("ombre");
        ASSERT_TRUE(shadow && shadow->display());
        EXPECT_NEAR(shadow->display()->width(), 296.7 / 2, 2);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        warnings.clear();
        figure.destroy();
        stage->removeChild(content.get());
    }
}

TEST_F(FigureArtTest, EveryFigureDrawsWithinItsBoundsAndMovesWhileIdle)
{
    ASSERT_TRUE(loadPack(kAnimationSet));
    const char* shots = std::getenv("BRAMBLE_ART_SHOTS");
    for (const std::string& name : artPacks()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(loadPack(name));
        auto content = std::make_shared<bramble::SpriteVantel>();
        content->setX(kStageWidth / 2.0);
        content->setY(kStageHeight - 40.0);
        stage->addChild(content);
        Figure figure(content, name, kAnimationSet);
        ASSERT_TRUE(figure.isReady());
        ASSERT_TRUE(figure.changeAnimation("wait1", 0).ok());
        runtime.step();

        const SdlRenderer::Frame rest = draw();
        if (shots) {
            std::filesystem::create_directories(shots);
            EXPECT_TRUE(renderer->screenshot(std::filesystem::path(shots) / (name + ".png")).ok());
        }
        const Box box = drawnBox(rest);
        // A figure of the HD set is about 160 by 170 pixels.
        EXPECT_GT(box.pixels, 12000);
        EXPECT_GT(box.right - box.left, 120);
        EXPECT_GT(box.bottom - box.top, 120);
        EXPECT_TRUE(box.left > 0 && box.top > 0 && box.right < kStageWidth - 1 &&
                    box.bottom < kStageHeight - 1)
            << "cut off at the stage's edge";
        const auto bounds = figure.armatureDisplay()->getBounds(stage.get());
        EXPECT_GE(box.left, bounds.x - 2);
        EXPECT_GE(box.top, bounds.y - 2);
        EXPECT_LE(box.right, bounds.x + bounds.width + 2);
        EXPECT_LE(box.bottom, bounds.y + bounds.height + 2);
        // The feet stand on the figure's origin: the shadow reaches a little below it.
        EXPECT_NEAR(box.bottom, kStageHeight - 40, 16);

        runtime.advance(0.7);
        const SdlRenderer::Frame later = draw();
        EXPECT_GT(changedPixels(rest, later), 200) << "the idle figure stands still";

        figure.destroy();
        stage->removeChild(content.get());
    }
}

} // namespace
