#include "config/ConfigAdjustIO.hpp"

#include "config/ConfigEnvironment.hpp"
#include "config/ConfigSettings.hpp"

namespace bramble {

namespace {

struct Values {
    ConfigEnvironment environment;
    std::string token;
    bool sandbox = false;
};

Values& values()
{
    static Values v;
    return v;
}

void fill()
{
    Values& v = values();
    if (!v.environment.needsFill())
        return;
    v.token = ConfigSettings::read("attribution.token");
    v.sandbox = false;
}

} // namespace

std::string ConfigAdjustIO::TOKEN()
{
    fill();
    return values().token;
}

bool ConfigAdjustIO::SANDBOX()
{
    fill();
    return values().sandbox;
}

void ConfigAdjustIO::reset()
{
    values() = Values{};
}

} // namespace bramble
