#pragma once

#include "platform/core/Value.hpp"

namespace bramble {

// The application's entry object. These are the steps of its construction and of the start of
// the GPU layer that settle who the game is and where it talks to: the web-build check, the
// settings record and the environment.
class Main {
public:
    Main() = delete;

    // Keeps the device awake through the native application object; when that object cannot be
    // reached this is the web build (the only place PLATFORM_WEB is set).
    static void recogniseBuild();

    // Fills Consts from the configuration, then from the launch parameters (an object; the
    // mobile and desktop builds pass an empty one).
    static void fillConsts(const platform::Value& launchParameters);

    // The cloud application id, the environment it selects, the cloud service name and the
    // user's network id.
    static void chooseCloudIdentity();
};

} // namespace bramble
