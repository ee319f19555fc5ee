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

} // namespace

std::string ConfigFacebook::APPID()
{
    return Filled::get().appId;
}

void ConfigFacebook::reset()
{
    Filled::reset();
}

} // namespace bramble
