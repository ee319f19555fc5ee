/*
 * Keeps the social settings in two separately cached blocks, so reading APPID neither loads the
 * share settings nor warns when they are missing.
 */
#include "config/ConfigFacebook.hpp"

#include "config/ConfigSettings.hpp"
#include "config/ConfigValues.hpp"

namespace bramble {

namespace {

struct Values {
    std::string appId;
};

void fill(Values& v)
{
    v.appId = ConfigSettings::read("social.appId");
}

using Filled = ConfigValues<Values, fill>;

// Read apart: only the stories and the requests need them.
struct ShareValues {
    std::string host;
    std::string objectId;
};

void fillShare(ShareValues& v)
{
    v.host = ConfigSettings::read("social.shareHost");
    v.objectId = ConfigSettings::read("social.objectId");
}

using FilledShare = ConfigValues<ShareValues, fillShare>;

} // namespace

std::string ConfigFacebook::APPID()
{
    return Filled::get().appId;
}

std::string ConfigFacebook::SHARE_LINK()
{
    const std::string& host = FilledShare::get().host;
    // Without the empty test a missing host would give "///links/go/id/23", which looks like a
    // link but names no host.
    return host.empty() ? std::string() : "//" + host + SHARE_PATH;
}

std::string ConfigFacebook::OBJECT_ID()
{
    return FilledShare::get().objectId;
}

void ConfigFacebook::reset()
{
    Filled::reset();
    // Each block tracks its own environment, so resetting one leaves the other filled.
    FilledShare::reset();
}

} // namespace bramble
