/*
 * Hands out the attribution token and mode from one cached block, which fill loads again once the
 * environment name differs.
 */
#include "config/ConfigAdjustIO.hpp"

#include "config/ConfigSettings.hpp"
#include "config/ConfigValues.hpp"

namespace bramble {

namespace {

struct Values {
    std::string token;
    bool sandbox = false;
};

void fill(Values& v)
{
    v.token = ConfigSettings::read("attribution.token");
    // Fixed here rather than read, so no setting can switch it on.
    v.sandbox = false;
}

using Filled = ConfigValues<Values, fill>;

} // namespace

std::string ConfigAdjustIO::TOKEN()
{
    return Filled::get().token;
}

bool ConfigAdjustIO::SANDBOX()
{
    return Filled::get().sandbox;
}

void ConfigAdjustIO::reset()
{
    Filled::reset();
}

} // namespace bramble
