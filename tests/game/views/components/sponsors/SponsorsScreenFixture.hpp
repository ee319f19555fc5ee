#pragma once

#include "controllers/commands/build/CmdBuildViewSponsorsheep.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "models/FTUStates.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelSponsors.hpp"
#include "views/components/ViewSponsorsheep.hpp"
#include "views/mediators/MediatorSponsorsheep.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/maps/MapsScreenFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sponsors_test {

// Three sponsors of world 0: one race to win for the first, three for the second, twelve for the
// third.
inline constexpr const char* kSponsorsXML = R"(<root><sponsors>
  <sponsor id="0" world="0" trackId="7" skinId="4" points="2" quantity="1" races="1" layer="background"/>
  <sponsor id="1" world="0" trackId="8" skinId="1" points="15" quantity="3" races="3" layer="background"/>
  <sponsor id="2" world="0" trackId="9" skinId="2" points="25" quantity="5" races="12" layer="ground"/>
</sponsors></root>)";

// The social login held by the test until it answers.
class ScriptedFacebook : public bramble::ModelFacebook {
public:
    void login(OnComplete onComplete, Callback onCancel = nullptr, Callback = nullptr) override
    {
        ++logins;
        complete = std::move(onComplete);
        cancel = std::move(onCancel);
    }
    int logins = 0;
    OnComplete complete;
    Callback cancel;
};

// The map's screens and models with the sponsors screen wired as the game wires it, over the
// three sponsors above; their pictures in the atlases the screen loads, and the screen's texts.
// The stage is 800 x 600 at design scale: the strip of three boxes (each 260 wide, 50 apart) is
// wider than the stage, so it starts at x 0, its row from y 330 to 550 once raised.
class SponsorsScreenFixture : public maps_test::MapsScreenFixture {
protected:
    static constexpr double ROW_MIDDLE = 440;
    static double boxX(int i) { return 180 + 310.0 * i; }

    void SetUp() override
    {
        MapsScreenFixture::SetUp();
        registerPictures();
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(testing_support::moFile({
                                                   {"SPONSOR_NEED_FRIENDS", "Needs %friends friends, %friends"},
                                                   {"SPONSOR_UNAVAILABLE_BUBBLE_INFOS", "%races more, %races"},
                                                   {"SPONSOR_WORLD0_ID0", "Farmer"},
                                                   {"SPONSOR_WORLD0_ID1", "Dairy"},
                                                   {"SPONSOR_WORLD0_ID2", "Bakery"},
                                                   {"SPONSOR_POWERINFO_WEAK", "Weak"},
                                                   {"SPONSOR_POWERINFO_STRONG", "Strong"},
                                                   {"SPONSOR_POWERINFO_UBER", "Uber"},
                                               }))
                .value());
        for (const char* id : {"sndPress", "sndUnavailable"})
            widget_test::declareSound(*mixer, id, 100);

        sponsors->setModelRaces(races);
        sponsors->createByXML(maps_test::parseXML(kSponsorsXML));
        sponsors->setEventDispatcher(context->eventDispatcher());
        ftu->setEventDispatcher(context->eventDispatcher());
        auto& injector = context->injector();
        injector.mapValue<bramble::ModelSponsors>(sponsors);
        injector.mapValue<bramble::ModelSave>(save);
        injector.mapValue<bramble::ModelFTU>(ftu);
        injector.mapValue<bramble::ModelFacebook>(facebook);
        context->mediatorMap().mapView<bramble::ViewSponsorsheep, bramble::MediatorSponsorsheep, bramble::IView>();
        bramble::ViewClass::define(bramble::ViewSponsorsheep::viewClass());
        context->commandMap().mapEvent<bramble::CmdBuildViewSponsorsheep, bramble::EventUI>(
            bramble::EventUI::CMD_BUILD_SPONSORSHEEP);
    }
    void TearDown() override
    {
        // A held answer keeps the waiting command, and through it the models, alive.
        facebook->complete = nullptr;
        facebook->cancel = nullptr;
        bramble::FTUStates::reset();
        MapsScreenFixture::TearDown();
    }

    // The screen's atlases are released with it: each opening needs them again.
    static void registerPictures()
    {
        widget_test::registerAtlas({{"closeSponsorBox", 130, 220},
                                    {"boxSelect", 180, 300},
                                    {"starSponsor", 72, 70},
                                    {"sponsorPedestal", 600, 130},
                                    {"sponsorInfosBack", 560, 400},
                                    {"sponsorActiveBack", 440, 560},
                                    {"sponsorBubble", 420, 250},
                                    {"sponsorPicture0_4", 200, 200},
                                    {"sponsorPicture0_1", 200, 200},
                                    {"sponsorPicture0_2", 200, 200}},
                                   "sponsorsheepScreen");
        widget_test::registerAtlas(
            {{"sponsorPreview0_4", 700, 480}, {"sponsorPreview0_1", 700, 480}, {"sponsorPreview0_2", 700, 480}},
            "sponsorPreview_world0");
    }

    std::vector<std::string> played() const { return widget_test::playedSounds(*mixer); }

    // Requests the screen as home's footer does and lets it settle: the panels filled and in.
    std::shared_ptr<bramble::ViewSponsorsheep> openSponsors()
    {
        request(bramble::EventUI::CMD_BUILD_SPONSORSHEEP, "ViewSponsorsheep");
        runtime.step();
        runtime.step();
        runtime.advance(1.2);
        return live<bramble::ViewSponsorsheep>();
    }
    void touch(platform::display::TouchPhase phase, double x, double y)
    {
        stage->touchProcessor().enqueue(0, phase, x, y);
        runtime.step();
    }
    void winRaces(int count)
    {
        for (const auto& race : races->races())
            if (count-- > 0)
                race->setWin(1);
    }

    std::shared_ptr<bramble::ModelSponsors> sponsors = std::make_shared<bramble::ModelSponsors>();
    std::shared_ptr<bramble::ModelSave> save = std::make_shared<bramble::ModelSave>();
    std::shared_ptr<bramble::ModelFTU> ftu = std::make_shared<bramble::ModelFTU>();
    std::shared_ptr<ScriptedFacebook> facebook = std::make_shared<ScriptedFacebook>();
};

} // namespace sponsors_test
