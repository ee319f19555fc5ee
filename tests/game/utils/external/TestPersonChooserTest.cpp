#include "utils/external/TestPersonChooser.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderDialog.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "managers/dialogs/InGameDialog.hpp"
#include "views/components/ViewDialog.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/net/UrlLoader.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/managers/dialogs/ShownDialogs.hpp"
#include "game/views/components/ViewDialogFixture.hpp"
#include "support/FakeSocialService.hpp"
#include "support/ScriptedSocialNetwork.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::DataBuilderDialog;
using bramble::Dialog;
using bramble::TestPersonChooser;
using bramble::ViewDialog;
using platform::social::LocalSocialNetwork;
using platform::social::SocialNetworkExtension;
using Names = std::vector<std::string>;

std::vector<LocalSocialNetwork::Person> people(std::size_t count)
{
    const Names first{"Ada", "", "Cy", "Dot", "Eli", "Fay", "Gus"};
    std::vector<LocalSocialNetwork::Person> list;
    for (std::size_t i = 0; i < count; ++i)
        list.push_back({std::to_string(1001 + i), first.at(i), "Test", ""});
    return list;
}

// The in-game dialog on a bus of its own; each dialog it asks to show is kept.
class TestPersonChooserTest : public ViewDialogFixture {
protected:
    void SetUp() override
    {
        ViewDialogFixture::SetUp();
        inGame->setEventDispatcher(bus);
        Dialog::reset();
        Dialog::setInGame(inGame);
        dialog_test::keepShownDialogs(*bus, dialogs);
    }
    void TearDown() override
    {
        platform::device::NativeExtensions::install(SocialNetworkExtension::name(), nullptr);
        platform::net::UrlLoader::reset();
        Dialog::setInGame(nullptr);
        Dialog::reset();
        bramble::ConfigApplication::PLATFORM_WEB = false;
        platform::device::Device::reset();
        bramble::SystemProperties::reset();
        ViewDialogFixture::TearDown();
    }

    // What the chooser answered, once it has.
    std::optional<std::optional<std::string>> choose(std::size_t count)
    {
        TestPersonChooser::chooser()(people(count), [this](const std::optional<std::string>& id) {
            EXPECT_FALSE(chosen) << "answered twice";
            chosen = id;
        });
        return chosen;
    }

    std::shared_ptr<platform::EventDispatcher> bus = std::make_shared<platform::EventDispatcher>();
    std::shared_ptr<bramble::InGameDialog> inGame = std::make_shared<bramble::InGameDialog>();
    std::vector<std::shared_ptr<DataBuilderDialog>> dialogs;
    std::optional<std::optional<std::string>> chosen;
};

TEST_F(TestPersonChooserTest, EachPersonIsAButtonBeforeCancelAndEachPlaceAnswersItsPerson)
{
    struct Case {
        std::size_t count;
        const char* place;
        std::optional<std::string> chosen;
    };
    for (const Case& c : std::vector<Case>{
             {4, "0", "1001"}, {4, "3", "1004"}, {4, "4", std::nullopt}, {7, "4", "1005"}, {7, "5", std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.count) + " people, place " + c.place);
        dialogs.clear();
        chosen.reset();
        EXPECT_FALSE(choose(c.count)) << "answered before a press";
        ASSERT_EQ(dialogs.size(), 1u);
        const auto& shown = *dialogs.back();
        EXPECT_EQ(shown.title, "TEST_LOGIN_TITLE");
        EXPECT_EQ(shown.message, "TEST_LOGIN_MESSAGE");
        EXPECT_FALSE(shown.cancelable);
        // The id stands in for a missing first name; at most five people.
        Names expected{"Ada", "1002", "Cy", "Dot", "Eli"};
        expected.resize(std::min(c.count, TestPersonChooser::MAX_PEOPLE));
        expected.push_back("NATIVE_POPUP_BUTTON_CANCEL");
        EXPECT_EQ(shown.buttons, expected);
        shown.answer(c.place, "");
        ASSERT_TRUE(chosen);
        EXPECT_EQ(*chosen, c.chosen);
    }
}

TEST_F(TestPersonChooserTest, WithoutADialogTheLoginIsCancelledAtOnce)
{
    Dialog::setInGame(nullptr);
    Dialog::reset();
    const auto answered = choose(4);
    ASSERT_TRUE(answered);
    EXPECT_EQ(*answered, std::nullopt);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(TestPersonChooserTest, APressInTheDialogLogsInAsThatPersonAndCancelCancels)
{
    testing_support::FakeSocialService service;
    for (const auto& [pressed, person] :
         std::vector<std::pair<std::string, std::optional<std::string>>>{{"dialog_button_2", "1002"},
                                                                         {"dialog_button_3", std::nullopt}}) {
        SCOPED_TRACE(pressed);
        dialogs.clear();
        LocalSocialNetwork network(service.url());
        network.setPersonChooser(TestPersonChooser::chooser());
        std::optional<SocialNetworkExtension::Outcome> outcome;
        network.openSessionWithReadPermissions(
            {"public_profile"}, [&](const SocialNetworkExtension::Outcome& got) { outcome = got; }, true);
        ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return !dialogs.empty(); }));
        auto popup = open(dialogs.back());
        ASSERT_EQ(popup->buttons().size(), 3u) << "the fake service's two people and Cancel";
        pressButton(*popup, pressed);
        runtime.advance(0.4);
        ASSERT_TRUE(testing_support::driveUntil(runtime, [&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome->success, person.has_value());
        EXPECT_EQ(outcome->cancelled, !person.has_value());
        EXPECT_EQ(network.isSessionOpen(), person.has_value());
        if (person) {
            EXPECT_EQ(service.lastBody().get("person").asString(), *person);
        }
        platform::net::UrlLoader::reset();
    }
}

TEST_F(TestPersonChooserTest, OnlyAPhoneRunWithoutASocialNetworkGetsTheLocalOne)
{
    using testing_support::DeviceCase;
    struct Case {
        const char* name;
        DeviceCase device;
        bool web;
        bool ownNetwork;
        bool local;
    };
    for (const Case& c : std::vector<Case>{
             {"iPhone", DeviceCase::IPhone, false, false, true},
             {"Android", DeviceCase::Android, false, false, true},
             {"desktop", DeviceCase::Linux, false, false, false},
             {"web build", DeviceCase::Linux, true, false, false},
             {"a phone with its own", DeviceCase::Android, false, true, false},
         }) {
        SCOPED_TRACE(c.name);
        platform::device::Device::reset();
        platform::device::Device::setFacts(testing_support::deviceFacts(c.device));
        bramble::SystemProperties::reset();
        bramble::ConfigApplication::PLATFORM_WEB = c.web;
        platform::device::NativeExtensions::install(SocialNetworkExtension::name(), nullptr);
        std::shared_ptr<bramble::test::ScriptedSocialNetwork> own;
        if (c.ownNetwork)
            own = bramble::test::ScriptedSocialNetwork::install();

        TestPersonChooser::install();
        auto found = platform::device::NativeExtensions::find<SocialNetworkExtension>();
        EXPECT_EQ(std::dynamic_pointer_cast<LocalSocialNetwork>(found) != nullptr, c.local);
        if (own) {
            EXPECT_EQ(found, own);
        }
    }
}

} // namespace
} // namespace widget_test
