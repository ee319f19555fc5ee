#pragma once

#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "models/vos/VOAnimal.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "views/components/PopupView.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/FontRegistry.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace art_test {

// Pop-ups from the real packs and the game's layouts, at half size on a 960 x 640 stage, with
// the translations of a language and what the pop-up tests measure of their fields.
class PopupArtFixture : public ArtFixture {
protected:
    // The pop-ups' own packs, loaded after the frame's and the shared ones.
    explicit PopupArtFixture(std::vector<std::string> packs) : ArtFixture(1), _packs(std::move(packs)) {}

    void SetUp() override
    {
        ArtFixture::SetUp();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
        bramble::AssetsItems::reset();
        bramble::GetVantelAssets::setTextureFactor(2);
        widget_test::loadGameLayouts();
        makeStage(960, 640);
        platform::display::FontRegistry::instance().registerEmbeddedFonts();
        std::vector<std::string> packs{"buttons", "popupBase", "hud"};
        packs.insert(packs.end(), _packs.begin(), _packs.end());
        ASSERT_TRUE(loadPacks("views", Kind::View, packs));
        bramble::AudioEngine::createChannel("fx");
    }
    void TearDown() override
    {
        platform::text::Translations::clear();
        bramble::AssetsItems::reset();
        bramble::XMLManager::reset();
        bramble::ScaleFactor::reset();
        ArtFixture::TearDown();
    }

    // Every text field under the object holds its text inside its box.
    static void expectTextsFit(const platform::display::DisplayObject& object, const std::string& where)
    {
        if (auto field = dynamic_cast<const platform::display::TextField*>(&object)) {
            if (field->text().empty())
                return;
            SCOPED_TRACE(where + " \"" + field->text() + "\"");
            const auto bounds = field->textBounds();
            EXPECT_GT(bounds.height, 0);
            EXPECT_LE(bounds.y + bounds.height, field->boxHeight());
            EXPECT_LE(bounds.width, field->boxWidth());
            return;
        }
        if (auto container = dynamic_cast<const platform::display::DisplayObjectContainer*>(&object))
            for (int i = 0; i < container->numChildren(); ++i)
                expectTextsFit(*container->getChildAt(i), where + "/" + container->getChildAt(i)->name());
    }

    // A field that grows with its text ends above what stands below it.
    static void expectAbove(const bramble::PopupView& popup, const char* upper, const char* lower)
    {
        auto top = popup.resolveUI(upper);
        auto below = popup.resolveUI(lower);
        ASSERT_NE(top, nullptr) << upper;
        ASSERT_NE(below, nullptr) << lower;
        const auto belowTop = below->getBounds(below->parent()).y;
        EXPECT_LE(top->y() + top->getBounds(top.get()).height, belowTop) << upper << " runs into " << lower;
    }

    // Registered and filled at half size, at its resting x and the top of the stage.
    template <class Popup> std::shared_ptr<Popup> open(std::shared_ptr<bramble::IDataBuilder> record)
    {
        auto popup = std::make_shared<Popup>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(std::move(record));
        popup->setScaleX(0.5);
        popup->setScaleY(0.5);
        popup->setX(popup->defaultPosition().x * 0.5);
        popup->setY(0);
        return popup;
    }

    static std::shared_ptr<bramble::VOAnimal> animal(const char* type, const char* family)
    {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setType(type);
        vo->setFamily(family);
        return vo;
    }

private:
    std::vector<std::string> _packs;
};

} // namespace art_test
