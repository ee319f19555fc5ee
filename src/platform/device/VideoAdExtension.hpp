#pragma once

#include "platform/core/AppIdentity.hpp"
#include "platform/device/NativeExtension.hpp"

#include <functional>
#include <string>
#include <vector>

namespace platform::device {

// The rewarded-video network a phone build links in. None on the desktop; a test installs a
// scripted one. What happens to a video is told through status notices (a level text and a
// code text), later, on the loop.
class VideoAdExtension : public NativeExtension {
public:
    // Found under the application's name: <name>.ads.video.
    static std::string name() { return AppIdentity::extensionName("ads.video"); }

    using StatusListener = std::function<void(const std::string& level, const std::string& code)>;

    virtual bool isSupported() = 0;
    // The one listener of the status notices; an empty one stops listening.
    virtual void setStatusListener(StatusListener listener) = 0;
    virtual void configure(const std::string& clientVersion, const std::string& appId,
                           const std::vector<std::string>& zones) = 0;
    virtual bool isVideoAvailable(const std::string& zone) = 0;
    virtual bool isV4VCAvailable(const std::string& zone) = 0;
    virtual std::string getCustomID() = 0;
    virtual void setCustomID(const std::string& customId) = 0;
    virtual void showVideoAd(const std::string& zone) = 0;
    virtual void showV4VC(const std::string& zone, bool withPopups) = 0;
};

} // namespace platform::device
