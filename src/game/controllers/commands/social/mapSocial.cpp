#include "controllers/commands/social/mapSocial.hpp"

#include "controllers/commands/Wiring.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"

namespace bramble {

void mapSocial(Wiring& wiring)
{
    wiring.singleton<ModelFriends>();
    wiring.singleton<ModelFacebook>();
}

} // namespace bramble
