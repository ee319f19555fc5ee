#pragma once

#include "fw/tools/utils/SingleInstance.hpp"
#include "orvix/events/BaseDispatcher.hpp"

#include <memory>
#include <string>

namespace platform::device {
class VideoAdExtension;
}

namespace bramble {

// The rewarded videos: zones, availability, the custom id, playing, and the network's status
// codes turned into AdColonyEvent notices. Everything but the two flags is refused before
// initialize and where the network is not supported (the desktop and web builds have none):
// availability answers false, the custom id "", the rest does nothing.
class ManagerAdColony : public BaseDispatcher, public SingleInstance<ManagerAdColony> {
public:
    // The status level that counts; notices of any other level are ignored.
    static constexpr const char* STATUS_LEVEL = "AdColony";
    static constexpr const char* CLIENT_VERSION = "1.0";

    inline static bool debug = false;

    explicit ManagerAdColony(Token token);
    ~ManagerAdColony() override;

    void initialize(const std::string& appId, const std::string& v4vcZone, const std::string& videoZone,
                    const std::string& v4vcZoneNotes, const std::string& videoZoneNotes,
                    bool debugMode = false);
    bool isInitialized() const { return _initialized; }
    bool isSupported() const { return _supported; }

    // An empty zone is the default one: the video zone, but the rewarded zone for the two
    // plain rewarded calls.
    bool isVideoAvailable(const std::string& videoZone = "");
    bool isV4VCAvailable(const std::string& v4vcZone = "");
    bool isV4VCAvailableWithVideo(const std::string& videoZone = "");
    std::string getCustomID();
    void setCustomID(const std::string& customId);
    void showVideoAd(const std::string& videoZone = "");
    void showV4VC(const std::string& v4vcZone = "");
    void showV4VCWithVideo(const std::string& videoZone = "");

    // Tests: drops the instance, so the next getInstance starts uninitialised.
    static void resetForTest() { dropInstance(); }

private:
    bool ready() const;
    void onStatus(const std::string& level, const std::string& code);
    void playRewarded(const std::string& zone);
    void send(const char* type);
    void trace(const std::string& line) const;

    bool _initialized = false;
    bool _supported = false;
    std::shared_ptr<platform::device::VideoAdExtension> _extension;
    std::string _appId;
    std::string _videoZone;
    std::string _v4vcZone;
};

} // namespace bramble
