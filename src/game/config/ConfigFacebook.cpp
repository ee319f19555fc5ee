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

// Read apart: only the stories need it.
struct ShareValues {
    std::string host;
};

void fillShare(ShareValues& v)
{
    v.host = ConfigSettings::read("social.shareHost");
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
    return host.empty() ? std::string() : "//" + host + SHARE_PATH;
}

void ConfigFacebook::reset()
{
    Filled::reset();
    FilledShare::reset();
}

} // namespace bramble
