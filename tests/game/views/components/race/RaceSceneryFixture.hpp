/*
 * Sets up a fixed scene for the race layer tests: small layouts, pictures of known size, element
 * records and a controllable source of chance. SetUp stores the layouts and registers the
 * pictures, and a test then calls script or seed before it builds a layer, since layers draw while
 * they are constructed. Layouts, pictures and records refer to each other by name, so a rename in
 * one must be made in the others.
 */
#pragma once

#include "config/ConfigApplication.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VORaceElement.hpp"
#include "views/components/race/UIRaceElement.hpp"
#include "views/components/race/UIRaceLayer.hpp"
#include "platform/core/Clock.hpp"
#include "platform/xml/XmlDocument.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace race_test {

// Small decor and billboard layouts; each layout's first child sits away from x 0, as the art's may.
inline const char* sceneryLayouts()
{
    return R"(<root>
  <uiBuilder name="decor100">
    <item type="Image" name="i" texture="decor100" x="37" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="decor300">
    <item type="Image" name="i" texture="decor300" x="12" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
  <uiBuilder name="sponsor1_2">
    <item type="Sprite" name="sSponsor" texture="" x="40" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0">
      <item type="Image" name="iBack" texture="billboard" x="0" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
      <item type="Sprite" name="sText" texture="" x="10" y="10" scaleX="1" scaleY="1" alpha="1" rotation="0">
        <item type="TextField" name="text" texture="" x="0" y="0" width="300" height="80" font="MrBubbleFont"
              color="0xFFFFFF" size="30" bold="false" align="center" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
      </item>
    </item>
  </uiBuilder>
  <uiBuilder name="sponsor1_3">
    <item type="Image" name="iBack" texture="billboard" x="25" y="0" scaleX="1" scaleY="1" alpha="1" rotation="0"/>
  </uiBuilder>
</root>)";
}

inline const std::vector<widget_test::Picture>& sceneryPictures()
{
    // Each entry is name, width, height. Expected positions rest on these sizes: decor100 placed
    // at x 0 ends at 100, so a neighbour at 100 touches it and one at 99 overlaps.
    static const std::vector<widget_test::Picture> pictures{
        {"decor100", 100, 50},    {"decor300", 300, 60},   {"billboard", 320, 200},
        {"race_hill1", 300, 100}, {"race_hill2", 200, 120}, {"race_bush", 250, 90},
        {"race_groundPart", 130, 40},
    };
    return pictures;
}

// A layer pools max copies of the record. Depth decides which elements compete for room: those of
// different depths may cover each other.
inline std::shared_ptr<bramble::VORaceElement> record(const std::string& type, int max, int depth = 0,
                                                      const std::string& layout = "decor100")
{
    auto vo = std::make_shared<bramble::VORaceElement>();
    vo->setType(type);
    vo->setMax(max);
    vo->setDepth(depth);
    vo->setUiBuilderName(layout);
    vo->setRaceType("commun");
    return vo;
}

// The draw that makes randomWhole(min, max) give x.
inline double drawFor(int x, int min, int max)
{
    // The half aims at the middle of the slot belonging to x, so floating-point error cannot tip
    // the result to a neighbour: drawFor(3, 2, 5) is 1.5 / 4 = 0.375, between 0.25 and 0.5.
    return (x - min + 0.5) / (max - min + 1);
}

// The fixture layouts and pictures on the 1920-wide design stage; the test installs its chance.
class RaceSceneryFixture : public widget_test::WidgetFixture {
protected:
    static constexpr int W = 1920;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        auto layouts = platform::xml::XmlDocument::parse(sceneryLayouts());
        // A failed assertion returns from SetUp here, so value() is reached only with a parsed
        // document.
        ASSERT_TRUE(layouts.ok()) << layouts.error();
        bramble::XMLManager::CONFIGS["ui"] = layouts.value();
        widget_test::registerAtlas(sceneryPictures());
    }
    void TearDown() override
    {
        // The installed generator is a raw pointer to an object this fixture owns, so it is
        // cleared before the members are destroyed.
        platform::installRandom(nullptr);
        WidgetFixture::TearDown();
    }

    void script(std::vector<double> values)
    {
        // The assignment destroys the previous script, so the new one must be installed before
        // anything draws again.
        _scripted = std::make_unique<platform::ScriptedRandom>(std::move(values));
        platform::installRandom(_scripted.get());
    }
    void seed(std::uint64_t value)
    {
        _seeded = std::make_unique<platform::SeededRandom>(value);
        platform::installRandom(_seeded.get());
    }

    // The x of the placed elements, in the element sprite's space, in placing order.
    static std::vector<double> placedX(const bramble::UIRaceLayer& layer)
    {
        std::vector<double> xs;
        for (const auto& element : layer.usedUis())
            xs.push_back(element->x());
        return xs;
    }

private:
    std::unique_ptr<platform::ScriptedRandom> _scripted;
    std::unique_ptr<platform::SeededRandom> _seeded;
};

} // namespace race_test
