#pragma once

#include "controllers/commands/startUp/TexturePackLoader.hpp"
#include "fw/tools/loggers/ConsoleLogger.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/core/Logger.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/skeleton/WorldClock.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "support/ManualRuntime.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The art of the built application folder, opened as the start-up opens it and drawn by SDL's
// software renderer, and what the art tests measure in the pixels.
namespace art_test {

using platform::display::SdlRenderer;

inline constexpr std::uint32_t kSky = 0x8FD3F4;

// The animal data files of the source tree by family, those that parse.
inline std::vector<std::pair<std::string, platform::xml::XmlDocument>> animalFiles()
{
    std::vector<std::pair<std::string, platform::xml::XmlDocument>> files;
    for (const char* family : {"lamb", "sheep"}) {
        const auto path = testing_support::assetsDir() / "xml" / "animals" / (std::string(family) + ".xml");
        std::ifstream in(path, std::ios::binary);
        auto document = platform::xml::XmlDocument::parse(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        EXPECT_TRUE(document.ok()) << path << ": " << (document.ok() ? "" : document.error());
        if (document.ok())
            files.emplace_back(family, std::move(document.value()));
    }
    return files;
}

// Each channel within the tolerance of the background's; alpha is not looked at.
inline bool isBackground(std::uint32_t rgba, std::uint32_t background = kSky, int tolerance = 0)
{
    for (int shift : {16, 8, 0}) {
        const int got = static_cast<int>((rgba >> (shift + 8)) & 0xFF);
        const int sky = static_cast<int>((background >> shift) & 0xFF);
        if (std::abs(got - sky) > tolerance)
            return false;
    }
    return true;
}

// What is not the sky in the area, every step-th pixel of every step-th row.
inline int drawnPixels(const SdlRenderer::Frame& frame, int left, int top, int width, int height,
                       int step = 1)
{
    int pixels = 0;
    for (int y = top; y < top + height; y += step)
        for (int x = left; x < left + width; x += step)
            if (!isBackground(frame.pixelAt(x, y)))
                ++pixels;
    return pixels;
}

inline int drawnPixels(const SdlRenderer::Frame& frame)
{
    return drawnPixels(frame, 0, 0, frame.width, frame.height);
}

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    int pixels = 0;
};

// Around everything drawn; the filtering blends the sky by a point or two, which stays sky.
inline Box drawnBox(const SdlRenderer::Frame& frame)
{
    Box box{frame.width, frame.height, -1, -1, 0};
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (!isBackground(frame.pixelAt(x, y), kSky, 2)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
                ++box.pixels;
            }
    return box;
}

inline int changedPixels(const SdlRenderer::Frame& a, const SdlRenderer::Frame& b)
{
    int changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.pixelAt(x, y) != b.pixelAt(x, y))
                ++changed;
    return changed;
}

// The HD set of the built application folder on a manual runtime, the game's log going to the
// platform log as on the desktop, every warning kept; the stage is made by the test.
class ArtFixture : public testing_support::ManualRuntime {
protected:
    using Kind = bramble::TexturePackLoader::Kind;

    // Figures and items are drawn on a stage at half the design size.
    explicit ArtFixture(double scaleFactor = 0.5) : _scaleFactor(scaleFactor) {}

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
        bramble::GetVantelAssets::setScaleFactor(_scaleFactor);
        platform::skeleton::WorldClock::clock().reset();
        bramble::Log::reset();
        bramble::Log::addLogger(std::make_shared<bramble::ConsoleLogger>());
        platform::setLogSink([this](platform::LogLevel level, std::string_view text) {
            if (level >= platform::LogLevel::Warning)
                warnings.emplace_back(text);
        });
    }
    void TearDown() override
    {
        platform::setLogSink(nullptr);
        bramble::Log::reset();
        dropStage();
        platform::skeleton::WorldClock::clock().reset();
        bramble::GetVantelAssets::reset();
        bramble::BinManager::getInstance().reset();
        platform::storage::Folders::setAppDir(_savedAppDir);
    }

    // Kept frames, so that draw() and writeShot() see the pixels.
    void makeStage(int width, int height, std::uint32_t background = kSky)
    {
        auto made = SdlRenderer::createOffscreen(width, height);
        ASSERT_TRUE(made) << made.error();
        renderer = std::move(made.value());
        renderer->setKeepLastFrame(true);
        platform::display::Renderer::install(renderer.get());
        stage = platform::display::Stage::create(width, height, background);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
    }
    void dropStage()
    {
        if (stage)
            stage->detachFromRuntime();
        platform::display::Stage::setCurrent(nullptr);
        stage.reset();
        renderer.reset();
    }

    SdlRenderer::Frame draw()
    {
        stage->render(*renderer);
        return renderer->lastFrame();
    }

    // With BRAMBLE_ART_SHOTS naming a folder, the last frame goes there as name.png to be looked at.
    void writeShot(const std::string& name)
    {
        const char* shots = std::getenv("BRAMBLE_ART_SHOTS");
        if (!shots || !*shots)
            return;
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(renderer->screenshot(std::filesystem::path(shots) / (name + ".png")).ok());
    }

    // Through the start-up's own loader, one pack after another. A pack already made into an
    // atlas is not read again: the figures share theirs across a test.
    ::testing::AssertionResult loadPacks(const std::string& folder, Kind kind,
                                         const std::vector<std::string>& names)
    {
        std::vector<std::string> pending;
        for (const std::string& name : names)
            if (!bramble::GetVantelAssets::existTextureAtlas(name))
                pending.push_back(name);
        const std::size_t warned = warnings.size();
        // The loader outlives a test that gives up on it.
        auto done = std::make_shared<bool>(false);
        bramble::TexturePackLoader::load("ArtFixture", folder, kind, pending, [done] { *done = true; });
        const int cap = kFramesPerPack * static_cast<int>(pending.size());
        for (int frame = 0; frame < cap && !*done; ++frame)
            runtime.step();
        if (!*done)
            return ::testing::AssertionFailure()
                   << "the packs of " << folder << " were still loading after " << cap << " frames";
        for (const std::string& name : pending)
            if (!bramble::GetVantelAssets::existTextureAtlas(name)) {
                auto failure = ::testing::AssertionFailure()
                               << "textures/HD/" << folder << "/" << name << ".bin gave no atlas";
                for (std::size_t n = warned; n < warnings.size(); ++n)
                    failure << "\n  " << warnings[n];
                return failure;
            }
        return ::testing::AssertionSuccess();
    }
    // The built application folder's translations of the language.
    void useLanguage(const char* language)
    {
        auto mo = platform::storage::Files::readFile(testing_support::appDir() / "locale" / language /
                                                     "strings.mo");
        ASSERT_TRUE(mo.ok()) << mo.error();
        auto catalogue = platform::text::MoCatalogue::parse(mo.value());
        ASSERT_TRUE(catalogue.ok()) << catalogue.error();
        platform::text::Translations::install(std::move(catalogue.value()));
    }

    // A figure's or an item group's pack.
    ::testing::AssertionResult loadSkeleton(const std::string& folder, const std::string& name)
    {
        return loadPacks(folder, Kind::Skeleton, {name});
    }

    std::unique_ptr<SdlRenderer> renderer;
    std::shared_ptr<platform::display::Stage> stage;
    // A pack that did not load, or a skeleton the runtime had to mend, warns.
    std::vector<std::string> warnings;

private:
    // Opening, then the texture on the next frame, with room to spare.
    static constexpr int kFramesPerPack = 30;

    double _scaleFactor;
    std::filesystem::path _savedAppDir;
};

} // namespace art_test
