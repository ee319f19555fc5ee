/*
 * Sets up the sponsor commands on the game's models and records the events they send, for the
 * sponsor tests to inspect. SetUp installs test settings and a small text catalogue, builds the
 * database, maps the commands and adds the listeners. Each listener adds a line to heard, which
 * gives the order across all kinds of event, and all but the save listener also keep the object
 * carried by the event. The helper methods bring the models into the state a test needs. Settings,
 * translations and the Facebook configuration are static, so TearDown clears them again.
 */
#pragma once

#include "config/ConfigFacebook.hpp"
#include "controllers/commands/build/CmdBuildViewUnlockSponsor.hpp"
#include "controllers/commands/sponsor/CmdUnlockSponsor.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "controllers/events/EventUI.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/controllers/commands/GameCommandsFixture.hpp"
#include "support/MoFile.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// The two sponsor commands mapped on the game's models, and what they send kept: screen
// requests, stories and invitations, unlock notices, saves.
class SponsorCommandsFixture : public GameCommandsFixture {
protected:
    void SetUp() override
    {
        GameCommandsFixture::SetUp();
        // The settings are overridden before ConfigFacebook is reset. The tests expect the story's
        // link to start with the host given here.
        platform::storage::Settings::overrideForTest("social.shareHost", "links.test");
        platform::storage::Settings::overrideForTest("social.objectId", "123456789012345");
        ConfigFacebook::reset();
        // The catalogue is built in memory, so expected texts do not depend on the game's own
        // translations. Sponsorship_Name is the part of a title that the sponsor's name replaces.
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"SPONSOR_WORLD0_ID0", "Hay Bale Co."},
                                         {"SPONSOR_WORLD0_ID1", "Clover Mills"},
                                         {"OG_EXPLICIT_UNLOCK_SPONSORSHEEP_TITLE", "Sponsorship_Name! Sponsorship_Name!"},
                                         {"OG_IMPLICIT_SPONSOR_TITLE", "Help me get Sponsorship_Name, Sponsorship_Name"},
                                         {"REQUEST_SPONSORSHEEP_THANKS", "Help me, thank you"},
                                         {"REQUEST_INVIT", "Come and race"}}))
                .value());
        // The tables have to exist before a test saves the models and reads rows back.
        state->save->buildDB();
        commands->mapEvent<CmdBuildViewUnlockSponsor, EventUI>(EventUI::CMD_BUILD_UNLOCK_SPONSOR);
        commands->mapEvent<CmdUnlockSponsor, EventSponsor>(EventSponsor::CMD_UNLOCK);
        for (const char* type : {EventUI::SHOW, EventUI::CMD_BUILD_WARNING})
            state->bus->addEventListener(type, [this](platform::Event& event) {
                auto& ui = static_cast<EventUI&>(event);
                // The line holds the type, the view's class name, the layer and the transition,
                // separated by spaces.
                heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
                // A clone is kept because the event belongs to its sender and may be gone once the
                // dispatch has returned.
                screens.push_back(std::static_pointer_cast<EventUI>(ui.clone()));
            });
        for (const char* type : {EventSocial::CMD_SHARE, EventSocial::CMD_INVITE})
            state->bus->addEventListener(type, [this](platform::Event& event) {
                auto& social = static_cast<EventSocial&>(event);
                heard.push_back(social.type());
                // The shared pointer keeps the record alive after its event has ended.
                socials.push_back(social.social());
            });
        state->bus->addEventListener(EventSponsor::UNLOCKED, [this](platform::Event& event) {
            heard.push_back(event.type());
            unlocked.push_back(static_cast<EventSponsor&>(event).sponsor());
        });
        state->bus->addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            // The event's number is part of the line, so a request with the value 1 is heard as
            // "save 1".
            heard.push_back("save " + std::to_string(static_cast<EventApplication&>(event).dataValue().toInt()));
        });
        sponsors = state->get<ModelSponsors>();
        friends = state->get<ModelFriends>();
    }

    void TearDown() override
    {
        GameCommandsFixture::TearDown();
        platform::text::Translations::clear();
        platform::storage::Settings::clearTestOverrides();
        ConfigFacebook::reset();
    }

    // Distinct races won, so the sponsors needing that many become available.
    void winRaces(int count)
    {
        const auto& races = state->get<ModelRaces>()->races();
        for (int i = 0; i < count && i < static_cast<int>(races.size()); ++i)
            races[static_cast<std::size_t>(i)]->setWin(1);
    }

    // The change is made on a clone and handed back through update(), the model's own way in.
    void setPlayerNid(const std::string& nid)
    {
        auto user = state->get<ModelUser>()->getClonedUser();
        user->setNid(nid);
        state->get<ModelUser>()->update(user);
    }

    // The screen's own copy of a sponsor of the file, as the sponsors screen sends it.
    std::shared_ptr<VOSponsor> sponsor(int id) const
    {
        // An unknown id gives null, which callers must check. Otherwise the result is a copy, and
        // changing it leaves the stored sponsor alone.
        auto stored = sponsors->getSponsorById(id);
        return stored ? stored->cloneSponsor() : nullptr;
    }

    std::shared_ptr<ModelSponsors> sponsors;
    std::shared_ptr<ModelFriends> friends;
    std::vector<std::string> heard;
    std::vector<std::shared_ptr<EventUI>> screens;
    std::vector<std::shared_ptr<VOSocial>> socials;
    std::vector<std::shared_ptr<VOSponsor>> unlocked;
};

} // namespace bramble::test
