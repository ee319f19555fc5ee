/*
 * Puts a native video-ad extension behind zone defaults and a common guard. initialize finds and
 * configures the extension, and the later requests pass ready() before they touch it. Results do
 * not come back from the show calls: the extension reports status codes to onStatus, which turns
 * them into AdColonyEvent notices and dispatches them from this object. The default zones are set
 * in initialize, so they are empty until a supported extension has been found.
 */
#include "managers/pub/ManagerAdColony.hpp"

#include "managers/pub/AdColonyEvent.hpp"
#include "utils/logger/log.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/device/VideoAdExtension.hpp"

namespace bramble {

namespace {

// The second field of "name|value|..."; "" when there is none.
std::string secondField(const std::string& code)
{
    // For "V4VCReward|true|5" the bars are at 10 and 15, so four characters from 11 are taken:
    // "true". Without a second bar the rest of the string is the field.
    const auto first = code.find('|');
    if (first == std::string::npos)
        return {};
    const auto second = code.find('|', first + 1);
    return code.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

} // namespace

ManagerAdColony::ManagerAdColony(Token token)
    : SingleInstance(token, "ManagerAdColony is a Singleton. Use getInstance() methode.")
{
}

ManagerAdColony::~ManagerAdColony()
{
    // The listener captures a bare this and the extension is shared, so it may outlive the manager
    // and would then call into a destroyed object.
    if (_extension)
        _extension->setStatusListener({});
}

void ManagerAdColony::initialize(const std::string& appId, const std::string& v4vcZone,
                                 const std::string& videoZone, const std::string& v4vcZoneNotes,
                                 const std::string& videoZoneNotes, bool debugMode)
{
    // Set ahead of the guard, so a repeated call still switches tracing although its zones are
    // ignored.
    debug = debugMode;
    if (_initialized) {
        trace("ManagerAdColony :: already initialised");
        return;
    }
    _extension = platform::device::NativeExtensions::find<platform::device::VideoAdExtension>();
    if (_extension && _extension->isSupported()) {
        _supported = true;
        _appId = appId;
        _v4vcZone = v4vcZone;
        _videoZone = videoZone;
        // Installed before configure, so a status raised during configuration already reaches
        // onStatus.
        _extension->setStatusListener(
            [this](const std::string& level, const std::string& code) { onStatus(level, code); });
        _extension->configure(CLIENT_VERSION, appId, {videoZone, v4vcZone, videoZoneNotes, v4vcZoneNotes});
        trace("ManagerAdColony :: configured");
    } else {
        trace("ManagerAdColony :: not supported");
    }
    // Set on the unsupported path too: isInitialized is then true with isSupported false, and
    // later calls do not search for the extension again.
    _initialized = true;
}

bool ManagerAdColony::ready() const
{
    if (_initialized && _supported && _extension)
        return true;
    trace("ManagerAdColony :: not initialised or not supported, refused");
    return false;
}

bool ManagerAdColony::isVideoAvailable(const std::string& videoZone)
{
    // ready() must stay on the left: it proves _extension non-null before the dereference.
    return ready() && _extension->isVideoAvailable(videoZone.empty() ? _videoZone : videoZone);
}

bool ManagerAdColony::isV4VCAvailable(const std::string& v4vcZone)
{
    return ready() && _extension->isV4VCAvailable(v4vcZone.empty() ? _v4vcZone : v4vcZone);
}

bool ManagerAdColony::isV4VCAvailableWithVideo(const std::string& videoZone)
{
    // Asks about a reward, but falls back to the video zone, unlike isV4VCAvailable.
    return ready() && _extension->isV4VCAvailable(videoZone.empty() ? _videoZone : videoZone);
}

std::string ManagerAdColony::getCustomID()
{
    return ready() ? _extension->getCustomID() : std::string();
}

void ManagerAdColony::setCustomID(const std::string& customId)
{
    if (ready())
        _extension->setCustomID(customId);
}

void ManagerAdColony::showVideoAd(const std::string& videoZone)
{
    if (!ready())
        return;
    const std::string& zone = videoZone.empty() ? _videoZone : videoZone;
    // An unavailable plain video is dropped without a notice; playRewarded sends a fail notice in
    // the same case.
    if (_extension->isVideoAvailable(zone))
        _extension->showVideoAd(zone);
}

void ManagerAdColony::showV4VC(const std::string& v4vcZone)
{
    if (ready())
        playRewarded(v4vcZone.empty() ? _v4vcZone : v4vcZone);
}

void ManagerAdColony::showV4VCWithVideo(const std::string& videoZone)
{
    if (ready())
        playRewarded(videoZone.empty() ? _videoZone : videoZone);
}

void ManagerAdColony::playRewarded(const std::string& zone)
{
    // Callers must have passed ready(), as _extension is used unchecked. The fail notice goes out
    // before the show call returns, whereas a refusal by ready() sends none.
    if (!_extension->isV4VCAvailable(zone)) {
        trace("ManagerAdColony :: no rewarded video ready");
        send(AdColonyEvent::ON_PLAY_V4VC_FAIL);
        return;
    }
    _extension->showV4VC(zone, true);
}

void ManagerAdColony::onStatus(const std::string& level, const std::string& code)
{
    if (level != STATUS_LEVEL)
        return;
    trace("ManagerAdColony :: status " + code);
    // The start code must match exactly, while the other two are searched for within the code and
    // judged by their second field. "AdFinished|true" is a success; "AdFinished" alone gives an
    // empty field and so counts as a fail.
    if (code == "AdStarted")
        send(AdColonyEvent::ON_PLAY_V4VC_START);
    else if (code.find("AdFinished") != std::string::npos)
        send(secondField(code) == "true" ? AdColonyEvent::ON_PLAY_V4VC_SUCCESS
                                         : AdColonyEvent::ON_PLAY_V4VC_FAIL);
    else if (code.find("V4VCReward") != std::string::npos)
        send(secondField(code) == "true" ? AdColonyEvent::ON_REWARD_V4VC_SUCCESS
                                         : AdColonyEvent::ON_REWARD_V4VC_FAIL);
}

void ManagerAdColony::send(const char* type)
{
    AdColonyEvent event(type);
    dispatch(event);
}

void ManagerAdColony::trace(const std::string& line) const
{
    if (debug)
        log(line);
}

} // namespace bramble
