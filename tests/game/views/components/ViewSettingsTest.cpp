#include "views/components/ViewSettings.hpp"

#include "controllers/commands/build/datas/DataBuilderSettings.hpp"
#include "controllers/commands/settings/CmdSettingsMute.hpp"
#include "controllers/events/EventSettings.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIButtonOnOff.hpp"
#include "views/mediators/MediatorSettings.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/Browser.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::DataBuilderSettings;
using bramble::UIButtonOnOff;
using bramble::ViewSettings;
using Names = std::vector<std::string>;

class ViewSettingsTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        std::vector<Picture> pictures = widgetPictures();
        pictures.push_back({"settingsRail", 1040, 24});
        pictures.push_back({"buttonVisit", 240, 90});
        registerAtlas(pictures);
        // The popup's switches are compared with these two channels, so both must exist before a
        // popup opens.
        bramble::AudioEngine::createChannel("fx");
        bramble::AudioEngine::createChannel("music");
        // Addresses are collected in a list and no real browser starts.
        platform::device::Browser::setOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captured this fixture, so it must go before the fixture does; a later open
        // would otherwise call into a dead object.
        platform::device::Browser::setOpener(nullptr);
        platform::storage::Settings::clearTestOverrides();
        WidgetFixture::TearDown();
    }

    // Runs the popup through the order it needs: on the stage, registered, given its record, then
    // shown. The listener is added after show(), so signals sent during those calls are not
    // recorded. The final 0.35 s lets the opening play before a test taps anything.
    std::shared_ptr<ViewSettings> open(const std::string& saveType = "local", const std::string& aid = "4242")
    {
        auto popup = std::make_shared<ViewSettings>();
        stage->addChild(popup);
        popup->registerView();
        auto record = std::make_shared<DataBuilderSettings>();
        record->saveType = saveType;
        record->aid = aid;
        popup->update(record);
        popup->show();
        popup->addSignal([this](const std::string& type, const std::any& data) {
            // The pointer form of any_cast gives null for another payload type where the reference
            // form would throw. A signal without a Value is recorded by its type alone, one with
            // true as "type:on".
            const auto* value = std::any_cast<platform::Value>(&data);
            signals.push_back(type + (value ? (value->asBool(false) ? ":on" : ":off") : ""));
        });
        runtime.advance(0.35);
        return popup;
    }

    static std::string text(const ViewSettings& popup, const char* name)
    {
        // The cast gives null both for an unknown name and for a part that is no text field; "?"
        // then fails the comparison without a crash.
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(popup.resolveUI(name));
        return field ? field->text() : "?";
    }

    // Signals in order of arrival. Nothing clears the list within a test, so a later expectation
    // repeats the earlier entries.
    Names signals;
    Names opened;
};

TEST_F(ViewSettingsTest, TheSwitchesShowTheChannelsAndTheLinkAndEachSitsOnItsRail)
{
    struct Case {
        bool fxMuted, musicMuted;
        const char* saveType;
    };
    for (const Case c : {Case{false, false, "local"}, Case{true, false, "remote"}, Case{false, true, "local"}}) {
        SCOPED_TRACE(std::string(c.saveType) + (c.fxMuted ? " fx muted" : "") + (c.musicMuted ? " music muted" : ""));
        // The mutes are set before open(), because the popup has to show the state it finds.
        bramble::AudioEngine::getChannel("fx")->setMute(c.fxMuted);
        bramble::AudioEngine::getChannel("music")->setMute(c.musicMuted);
        auto popup = open(c.saveType);
        // A switch is on when its channel is not muted: fx muted with "remote" gives sound off,
        // music on and link on.
        EXPECT_EQ(popup->soundSwitch()->state(), !c.fxMuted);
        EXPECT_EQ(popup->musicSwitch()->state(), !c.musicMuted);
        EXPECT_EQ(popup->connectSwitch()->state(), std::string(c.saveType) == "remote");
        EXPECT_FALSE(popup->connectSwitch()->visible()) << "linking is offered on mobile devices only";
        // Takes the popup down so that the next case starts without it.
        popup->remove();
    }

    auto popup = open();
    const std::vector<std::shared_ptr<UIButtonOnOff>> toggles{popup->soundSwitch(), popup->musicSwitch(),
                                                              popup->connectSwitch()};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto rail = popup->resolveUI("iSeparator" + std::to_string(i));
        ASSERT_NE(rail, nullptr);
        EXPECT_DOUBLE_EQ(toggles[i]->x(), popup->buttonFB()->x());
        // The switch's middle lies on the rail's y: with a rail at 400, a switch 80 high has its
        // top at 360.
        EXPECT_DOUBLE_EQ(toggles[i]->y(), rail->y() - toggles[i]->height() / 2);
    }
}

TEST_F(ViewSettingsTest, APressAsksForTheOppositeAndTheSwitchFollowsOnlyTheAnswer)
{
    auto popup = open();
    ASSERT_TRUE(popup->soundSwitch()->state());
    tapOn(*popup->soundSwitch());
    // The signal carries the wanted state, not the current one: a switch that is on sends ":off".
    EXPECT_EQ(signals, Names{"ViewSettings.MUTE_SOUND:off"});
    EXPECT_TRUE(popup->soundSwitch()->state()) << "it waits for the answer";
    // Despite the method's name, the argument is the switch's new state, so false turns it off.
    popup->muteSound(false);
    EXPECT_FALSE(popup->soundSwitch()->state());
    // The answer has turned the sound switch off, so this second press asks for ":on".
    tapOn(*popup->soundSwitch());
    tapOn(*popup->musicSwitch());
    EXPECT_EQ(signals, (Names{"ViewSettings.MUTE_SOUND:off", "ViewSettings.MUTE_SOUND:on",
                              "ViewSettings.MUTE_MUSIC:off"}));
    popup->muteMusic(false);
    EXPECT_FALSE(popup->musicSwitch()->state());
}

TEST_F(ViewSettingsTest, TheAccountTextAndTheLinkFollowAConnectionAnswer)
{
    // Only the first placeholder is the id.
    platform::text::Translations::install(
        platform::text::MoCatalogue::parse(testing_support::moFile({{"SETTINGS_POPUP_AUID", "ID %auid (%auid)"}}))
            .value());
    auto popup = open("remote", "1001");
    EXPECT_EQ(text(*popup, "txtConnexion"), "ID 1001 (%auid)");
    EXPECT_TRUE(popup->connectSwitch()->state());
    // The text is built again from the template. Replacing the mark left in the shown text would
    // give "ID 1001 (2002)" instead.
    popup->connect("2002", false);
    EXPECT_EQ(text(*popup, "txtConnexion"), "ID 2002 (%auid)");
    EXPECT_FALSE(popup->connectSwitch()->state());
    platform::text::Translations::clear();
}

TEST_F(ViewSettingsTest, ThePageButtonsOpenTheAddressesOfTheSettingsAndNothingElse)
{
    platform::storage::Settings::overrideForTest("store.web.url", "https://social.test/game");
    platform::storage::Settings::overrideForTest("page.microblog.url", "https://micro.test/game");
    auto popup = open();
    tapOn(*popup->buttonFB());
    tapOn(*popup->buttonTwitter());
    EXPECT_EQ(opened, (Names{"https://social.test/game", "https://micro.test/game"}));
    EXPECT_TRUE(signals.empty());

    // An address that is no web page is never handed on.
    platform::storage::Settings::overrideForTest("page.microblog.url", "file:///etc/passwd");
    // The popup was opened before this override, so the address is read after opening. One
    // remembered from then would be opened again and make the count 3.
    tapOn(*popup->buttonTwitter());
    EXPECT_EQ(opened.size(), 2u);
}

TEST(BrowserTest, OnlyCleanWebAddressesAreOpened)
{
    struct Case {
        const char* address;
        bool web;
    };
    // Accepted are http and https with something after the scheme, a query included. Refused are
    // an empty text, a bare scheme, other schemes, an address with spaces or a line break, and one
    // that does not begin with its scheme.
    const Case cases[] = {
        {"https://social.test/game", true}, {"http://micro.test/game?id=3", true},
        {"", false}, {"https://", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"https://a.test/x; rm -rf ~", false}, {"https://a.test/\nx", false}, {"-https://a.test", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::device::Browser::isWebAddress(c.address), c.web) << c.address;
}

} // namespace
} // namespace widget_test
