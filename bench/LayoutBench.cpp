/*
 * Times the building of a 200-item display tree from an XML layout. The text is generated and
 * parsed once, then stored with a one-texture atlas in process-wide tables, where the name "bench"
 * ties the build call to its layout. Each iteration builds into a new container on the stage and
 * detaches it again. The shared tables, scale factor and current stage are reset afterwards.
 */
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "vantel/ui/uiBuilder/UIBuilder.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

namespace display = platform::display;

// Streams, not "lit" + std::string chains: GCC 12 at -O3 reports a false overlap on those.
std::string common(const std::string& name, int i)
{
    std::ostringstream out;
    // The index alone decides placement: 7 gives x 49, y 91 and rotation 45, while 100 gives x
    // 700, y 20 (1300 wrapped at 1280) and a flipped scaleY.
    out << " name=\"" << name << "\" x=\"" << i * 7 % 1920 << "\" y=\"" << i * 13 % 1280
        << "\" scaleX=\"1\" scaleY=\"" << (i % 5 == 0 ? "-1" : "1") << "\" alpha=\"0.9\" rotation=\""
        << i % 4 * 15 << "\"";
    return out.str();
}

std::string numbered(const char* prefix, int i)
{
    std::ostringstream out;
    out << prefix << i;
    return out.str();
}

std::string image(int i)
{
    std::ostringstream out;
    // Textures cycle through r0 to r15, the regions the benchmark registers, so the two counts
    // must agree.
    out << "<item type=\"Image\" texture=\"r" << i % 16 << "\"" << common(numbered("iImage", i), i) << "/>";
    return out.str();
}

// 200 items as a screen's layout mixes them: 100 images, 30 text fields, 10 sprites of 4
// images each, and one batch of 19 images.
std::string layoutText()
{
    std::ostringstream text;
    text << "<root><uiBuilder name=\"bench\">";
    // One counter numbers items of all kinds: 0 to 99 images, 100 to 129 text fields, 130 to 179
    // groups with their children, 180 the batch and 181 to 199 its images.
    int n = 0;
    for (int i = 0; i < 100; ++i)
        text << image(n++);
    for (int i = 0; i < 30; ++i, ++n)
        text << "<item type=\"TextField\" texture=\"\" width=\"400\" height=\"80\" font=\"KomikaAxis\" "
                "color=\"0xFFFFFF\" size=\"40\" bold=\"true\" align=\"center\""
             << common(numbered("txtLabel", n), n) << "/>";
    for (int s = 0; s < 10; ++s) {
        // The group takes its number before its children do: sGroup130 holds iImage131 to
        // iImage134.
        text << "<item type=\"Sprite\" texture=\"\"" << common(numbered("sGroup", n), n) << ">";
        ++n;
        for (int i = 0; i < 4; ++i)
            text << image(n++);
        text << "</item>";
    }
    text << "<item type=\"QuadBatch\" texture=\"\"" << common("qDecor", n) << ">";
    ++n;
    for (int i = 0; i < 19; ++i)
        text << image(n++);
    text << "</item></uiBuilder></root>";
    return text.str();
}

void BM_LayoutBuild200Items(benchmark::State& state)
{
    display::Stage::setCurrent(nullptr);
    bramble::ScaleFactor::reset();
    auto stage = display::Stage::create(1920, 1280);
    display::Stage::setCurrent(stage.get());

    auto atlas =
        std::make_shared<display::TextureAtlas>(display::Texture::fromColor(512, 512, 0xFFFFFFFF).value());
    // Integer division picks the row of a four by four grid: region 6 lies at x 256, y 128.
    for (int i = 0; i < 16; ++i)
        (void)atlas->addRegion(numbered("r", i), {(i % 4) * 128.0, (i / 4) * 128.0, 128, 128});
    bramble::GetVantelAssets::addTextureAtlas("bench", atlas);
    bramble::XMLManager::CONFIGS["ui"] = platform::xml::XmlDocument::parse(layoutText()).value();

    for (auto _ : state) {
        auto container = std::make_shared<display::Sprite>();
        stage->addChild(container);
        if (!bramble::UIBuilder::buildLayout(container.get(), "bench").ok())
            state.SkipWithError("the layout was not built");
        benchmark::DoNotOptimize(container->numChildren());
        // Detaching keeps the stage from growing with each iteration; it is part of the measured
        // time.
        container->removeFromParent();
    }
    // Must match the number of items that layoutText() writes.
    state.SetItemsProcessed(state.iterations() * 200);

    bramble::XMLManager::reset();
    bramble::GetVantelAssets::reset();
    bramble::ScaleFactor::reset();
    // The stage was installed by raw pointer, so it is uninstalled before its local owner goes out
    // of scope.
    display::Stage::setCurrent(nullptr);
}
BENCHMARK(BM_LayoutBuild200Items);

} // namespace
