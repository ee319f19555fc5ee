#pragma once

#include <string>

namespace bramble {

// The rewarded-video network: one set of ids for Android and one for every other build, the
// same in every environment. Filled at the first read, and again after the environment changed.
//
// Settings (assets/SETTINGS.md), PLATFORM = ios or android:
//   videoAds.PLATFORM.appId        the application id (21 characters)
//   videoAds.PLATFORM.v4vc         the rewarded zone (22 characters), used for both rewards
//   videoAds.PLATFORM.video        the video zone of the ticket reward (20 characters)
//   videoAds.PLATFORM.videoNotes   the video zone of the hard-currency reward (20 characters)
class ConfigAdColony {
public:
    ConfigAdColony() = delete;

    static std::string APPID();
    static std::string V4VC();
    static std::string VIDEO();
    // The same zone as V4VC.
    static std::string V4VC_NOTES();
    static std::string VIDEO_NOTES();

    static void reset();
};

} // namespace bramble
