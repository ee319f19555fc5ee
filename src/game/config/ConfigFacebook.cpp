#include "config/ConfigFacebook.hpp"

#include "config/ConfigEnvironment.hpp"
#include "config/ConfigSettings.hpp"

namespace bramble {

namespace {

struct Values {
    ConfigEnvironment environment;
    std::string appId;
};

Values& values()
{
    static Values v;
    return v;
}

} // namespace

std::string ConfigFacebook::APPID()
{
    Values& v = values();
    if (v.environment.needsFill())
        v.appId = ConfigSettings::read("social.appId");
    return v.appId;
}

void ConfigFacebook::reset()
{
    values() = Values{};
}

} // namespace bramble
