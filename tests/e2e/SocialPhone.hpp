#pragma once

// A phone-facts run of the whole game against one local cloud service, which is also its social
// network: the login by the game's own person chooser, and the helpers the two-player runs share.
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/core/Json.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/social/SocialNetworkExtension.hpp"
#include "views/components/ViewDialog.hpp"
#include "views/components/ViewInbox.hpp"

#include "e2e/CloudPacing.hpp"
#include "e2e/CloudServiceProcess.hpp"
#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "game/fw/tools/system/DeviceCases.hpp"
#include "support/FakeNetworkInfo.hpp"

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A call's time-out in game time, and frames enough for every attempt of one exchange.
constexpr int kPhoneCallSeconds = 60;
constexpr int kPhoneFrames = 5 * kPhoneCallSeconds * bramble::ConfigApplication::FPS;

inline const std::vector<std::string> kPhoneHeard = {
    bramble::EventApplication::CMD_START_VIEWS, bramble::EventApplication::CMD_REBOOT,
    bramble::EventApplication::CMD_SAVE,
    bramble::EventInbox::CMD_SET_INBOX,        bramble::EventInbox::CMD_DELETE_INBOX,
    bramble::EventInbox::UPDATED,              "EventSocial.CMD_SHARE",
    bramble::EventUI::CMD_BUILD_INBOX};

// The cloud and the social network of the phone on the service at that port.
inline std::map<std::string, std::string> phoneSettings(int port)
{
    const std::string host = "http://127.0.0.1:" + std::to_string(port);
    return {{"BRAMBLE_SETTING_CLOUD_HOST_PROD", host},
            {"BRAMBLE_SETTING_CLOUD_SIGNING", kTestCloudSigning},
            {"BRAMBLE_SETTING_CLOUD_CALLTIMEOUTSECONDS", std::to_string(kPhoneCallSeconds)},
            {"BRAMBLE_SETTING_SOCIAL_STANDIN_URL", host}};
}

struct PhonePlayer {
    InProcessGame& game;
    Findings& found;
    std::shared_ptr<testing_support::FakeNetworkInfo> network;
    // The service's.
    int port = 0;

    bool await(const std::function<bool()>& done) { return awaitCloud(game, done, kPhoneFrames); }
    platform::mvc::Injector& injector() { return game.context()->injector(); }
    std::shared_ptr<bramble::VOUser> user() { return injector().getInstance<bramble::ModelUser>()->user(); }
    // The cloud save's exchange under way, ended.
    void awaitCloudSave()
    {
        auto cloudSave = injector().getInstance<bramble::ModelCloudSave>();
        game.frames(2);
        found.require(await([&] { return !cloudSave->busy(); }), "the cloud save stayed busy");
    }
    void untilTouch() { found.require(game.runUntil([&] { return game.takesTouch(); }), "touch never came back"); }

    // The login chain started as a caller starts it; the chooser's button pressed (none: no
    // chooser is expected, as offline). How it ended: "own", "other", "cancel", "error" or
    // "reboot".
    std::string logIn(const std::optional<std::string>& button)
    {
        std::optional<std::string> end;
        const std::size_t reboots = game.count(bramble::EventApplication::CMD_REBOOT);
        injector().getInstance<bramble::ModelFacebook>()->login(
            [&](bool own) { end = own ? "own" : "other"; }, [&] { end = "cancel"; }, [&] { end = "error"; });
        if (button) {
            found.require(await([] { return popupOf<bramble::ViewDialog>() != nullptr; }), "no person chooser showed");
            game.frames(30);
            pressShown(game, found, *button);
        }
        found.require(await([&] { return end || game.count(bramble::EventApplication::CMD_REBOOT) > reboots; }),
                      "the login never ended");
        if (!end) {
            // The game starts again at its intro; Play leads home.
            game.frames(5);
            openHome(game, found);
            return "reboot";
        }
        game.frames(30);
        return *end;
    }
    // The test person's chooser button: the service lists 1001..1004 in order.
    static std::string buttonOf(const std::string& person)
    {
        return "dialog_button_" + std::to_string(std::stoi(person) - 1000);
    }

    // The social network's login closed, as a player's logout from its own application.
    void closeSocialSession()
    {
        platform::device::NativeExtensions::find<platform::social::SocialNetworkExtension>()
            ->closeSessionAndClearTokenInformation();
    }
    std::string socialToken()
    {
        return platform::device::NativeExtensions::find<platform::social::SocialNetworkExtension>()->accessToken();
    }

    // The inbox read as its button asks for it, its pop-up up and settled.
    std::shared_ptr<bramble::ViewInbox> openInbox()
    {
        const std::size_t built = game.count(bramble::EventUI::CMD_BUILD_INBOX);
        bramble::EventInbox read(bramble::EventInbox::CMD_GET_INBOX, nullptr, std::nullopt, 1);
        game.dispatch(read);
        found.require(await([&] { return game.count(bramble::EventUI::CMD_BUILD_INBOX) > built; }),
                      "the inbox was never shown");
        found.require(game.runUntil([] { return popupOf<bramble::ViewInbox>() != nullptr; }), "no inbox pop-up");
        game.frames(45);
        untilTouch();
        return popupOf<bramble::ViewInbox>();
    }
};

using PhoneStep = std::function<void(PhonePlayer&)>;

// One start of a phone on its storage folder against the service at that port, at home, running
// `step`; ends the process. A linked save logs in while it loads: the chooser's button for
// `person` is pressed then.
[[noreturn]] inline void onPhone(const std::filesystem::path& storage, int port, const std::string& person,
                                 const PhoneStep& step)
{
    // The parent may have read a save as the desktop: what it knew of the device goes.
    auto network = std::make_shared<testing_support::FakeNetworkInfo>();
    testing_support::useDevice(testing_support::DeviceCase::Android, network);
    InProcessGame::Options options;
    options.storageDir = storage;
    options.language = "en";
    options.settings = phoneSettings(port);
    InProcessGame game(options, kPhoneHeard);
    Findings found(game);
    bool chosen = false;
    awaitCloud(game,
               [&] {
                   if (!chosen && popupOf<bramble::ViewDialog>() && game.takesTouch()) {
                       game.frames(30);
                       pressShown(game, found, PhonePlayer::buttonOf(person));
                       chosen = true;
                   }
                   return InProcessGame::loadingFinished() && game.intro() && game.takesTouch();
               },
               kPhoneFrames);
    openHome(game, found);
    PhonePlayer player{game, found, network, port};
    step(player);
    found.done();
}

// A POST of a JSON body to the service's social network; its answer, null when it failed.
inline platform::Value socialPost(int port, const std::string& path, const platform::Value& body)
{
    httplib::Client client("127.0.0.1", port);
    auto answer = client.Post(("/social/" + path).c_str(), platform::toJson(body), "application/json");
    if (!answer)
        return platform::Value();
    auto parsed = platform::parseJson(answer->body);
    return parsed ? parsed.value() : platform::Value();
}

// What the service's social network recorded of that kind, oldest first.
inline std::vector<platform::Value> socialRecords(int port, const std::string& kind)
{
    return socialPost(port, "records", platform::Value::object({{"kind", kind}})).get("data").items();
}

} // namespace e2e
