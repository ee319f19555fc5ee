/*
 * Builds a fresh AppIdentity from three fixed strings on each call.
 */
#include "config/applicationIdentity.hpp"

namespace bramble {

platform::AppIdentity applicationIdentity()
{
    return platform::AppIdentity{"bramble", "Bramble Sprint", "BRAMBLE_"};
}

} // namespace bramble
