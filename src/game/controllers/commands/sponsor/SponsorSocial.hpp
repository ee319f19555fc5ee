#pragma once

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

    static constexpr const char* ACTION_ASK_FOR = "askfor";
    static constexpr const char* ACTION_UNLOCK = "unlock";
    static constexpr const char* OBJECT = "sponsorship";
    static constexpr const char* PICTURE = "OG_Askandunlocksponsorship_[id].png";

    // An implicit story of the action on the sponsor: the title's every "Sponsorship_Name" is
    // the sponsor's name, the picture the sponsor's own.
    static std::shared_ptr<VOFacebookShare> share(const std::string& action, std::string_view titleKey,
                                                  std::string_view descriptionKey, const VOSponsor& sponsor);
    // A request for help with no recipient set, so the player picks them in the dialog.
    static std::shared_ptr<VOFacebookInvite> invite(std::optional<std::string> title, std::string message);
};

} // namespace bramble
