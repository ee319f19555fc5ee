#pragma once

#include "controllers/events/EventCloudSave.hpp"
#include "models/ModelCloudSave.hpp"

#include "e2e/CloudServiceProcess.hpp"
#include "e2e/Findings.hpp"
#include "e2e/GameScreens.hpp"
#include "e2e/InProcessGame.hpp"
#include "platform/device/Device.hpp"
#include "platform/web/DesktopHostPage.hpp"
#include "platform/web/PageBridge.hpp"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>

namespace e2e {

// As the executable's --web run: the page's launch facts (a test person of the local service,
// logged in) and the desktop's own page, whose test payment dialog answers "failed" when
// cancelled. Before the game starts.
inline void asWebRun(const std::string& person = "1001")
{
    platform::device::Device::setWebBuild(
        platform::Value::object(
            {{"nid", person}, {"accessToken", testSocialToken(person)}, {"id", "page-7"}}));
    platform::web::PageBridge::setPage(std::make_shared<platform::web::DesktopHostPage>("failed"));
}

// Frames until `done`, each given a millisecond of wall time: the game's clock is manual, the
// service's answers are not, and unpaced frames would spend a call's time-out before it lands.
inline bool awaitCloud(InProcessGame& game, const std::function<bool()>& done, int maxFrames)
{
    return game.runUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return done();
        },
        InProcessGame::kFrameSeconds, maxFrames);
}

// A pull as a completed web payment asks for one, its notice closed by the player, and the push
// of a credited game over before the next one.
inline void pullOnce(InProcessGame& game, Findings& found, int maxFrames)
{
    auto cloudSave = game.context()->injector().getInstance<bramble::ModelCloudSave>();
    auto await = [&](const std::function<bool()>& done) { return awaitCloud(game, done, maxFrames); };
    const std::size_t updated = game.count(bramble::EventCloudSave::CMD_DATA_UPDATED);
    found.require(await([&] { return !cloudSave->busy(); }), "the cloud save stayed busy");
    cloudSave->pullData();
    found.require(await([&] { return game.count(bramble::EventCloudSave::CMD_DATA_UPDATED) > updated; }),
                  "the pull never ended");
    dismissWarning(game, found, "Your game has been updated from the cloud.");
    found.require(await([&] { return !cloudSave->busy(); }), "the cloud save stayed busy");
}

} // namespace e2e
