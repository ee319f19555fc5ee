#pragma once

#include "consts/OpenGraphList.hpp"
#include "models/vos/VOSocial.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace bramble {

class VOSponsor;

// The stories and requests about a sponsor: each names the game's "sponsorship" object.
class SponsorSocial {
public:
    SponsorSocial() = delete;

    static constexpr const char* ACTION_ASK_FOR = OpenGraphList::ACTION_ASK_FOR;
    static constexpr const char* ACTION_UNLOCK = OpenGraphList::ACTION_UNLOCK;
    static constexpr const char* OBJECT = OpenGraphList::UNLOCK_SPONSORSHIP;
    static constexpr const char* PICTURE = OpenGraphList::PICTURE_UNLOCK_SPONSORSHIP;

    // An implicit story of the action on the sponsor: the title's every "Sponsorship_Name" is
    // the sponsor's name, the picture the sponsor's own.
    static std::shared_ptr<VOFacebookShare> share(const std::string& action, std::string_view titleKey,
                                                  std::string_view descriptionKey, const VOSponsor& sponsor);
    // A request for help with no recipient set, so the player picks them in the dialog.
    static std::shared_ptr<VOFacebookInvite> invite(std::optional<std::string> title, std::string message);
};

} // namespace bramble
