#pragma once

#include "config/ConfigFacebook.hpp"

#include <string>
#include <string_view>

namespace bramble {

// The vocabulary of the stories the game posts (an action applied to an object) and of the
// requests it sends about objects: names, pictures, the game's object id and the link. The id
// and the link's host are settings, read through ConfigFacebook.
class OpenGraphList {
public:
    OpenGraphList() = delete;

    static constexpr const char* ACTION_ASK_FOR = "askfor";
    static constexpr const char* ACTION_CUSTOMISE = "customise";
    static constexpr const char* ACTION_REACH = "reach";
    static constexpr const char* ACTION_SEND = "send";
    static constexpr const char* ACTION_UNLOCK = "unlock";
    static constexpr const char* ACTION_USE = "use";
    static constexpr const char* ACTION_WIN = "win";

    static constexpr const char* ASK_FOR_SPONSORSHIP = "sponsorship";
    static constexpr const char* UNLOCK_SPONSORSHIP = "sponsorship";
    static constexpr const char* ASK_FOR_TICKET = "ticket";
    static constexpr const char* SEND_TICKET = "ticket";
    static constexpr const char* CUSTOMISE_SHEEP = "sheep";
    static constexpr const char* REACH_NEW_LEVEL = "new_level";
    static constexpr const char* UNLOCK_NEW_SHEEP = "new_sheep";
    static constexpr const char* UNLOCK_NEW_WORLD = "new_world";
    static constexpr const char* USE_EQUIPMENT = "equipment";
    static constexpr const char* WIN_PUBLIC_PRIZE = "public_prize";
    static constexpr const char* WIN_RACE = "race";

    // "[id]" stands for the animal's or the sponsor's id: see picture().
    static constexpr const char* PICTURE_ASK_FOR_SPONSORSHIP = "OG_Askandunlocksponsorship_[id].png";
    static constexpr const char* PICTURE_UNLOCK_SPONSORSHIP = "OG_Askandunlocksponsorship_[id].png";
    static constexpr const char* PICTURE_ASK_FOR_TICKET = "OG_AskandSend_Ticket.png";
    static constexpr const char* PICTURE_SEND_TICKET = "OG_AskandSend_Ticket.png";
    static constexpr const char* PICTURE_CUSTOMISE_SHEEP = "OG_Customiseasheep_[id].png";
    static constexpr const char* PICTURE_REACH_NEW_LEVEL = "OG_Reachanewlevel.png";
    static constexpr const char* PICTURE_UNLOCK_NEW_SHEEP = "OG_Unlockasheep_[id].png";
    static constexpr const char* PICTURE_UNLOCK_NEW_WORLD = "OG_Icon.png";
    static constexpr const char* PICTURE_WIN_PUBLIC_PRIZE = "OG_Icon.png";
    static constexpr const char* PICTURE_USE_EQUIPMENT = "OG_Useanequipment.png";
    static constexpr const char* PICTURE_WIN_RACE = "OG_Winarace.png";

    // The picture's file name with every "[id]" replaced by the id.
    static std::string picture(std::string_view pattern, int id);

    // The game's object on the social network, 15 digits as text (setting social.objectId).
    static std::string ASK_FOR_SPONSORSHIP_ID() { return ConfigFacebook::OBJECT_ID(); }
    static std::string ASK_FOR_TICKET_ID() { return ConfigFacebook::OBJECT_ID(); }
    static std::string SEND_TICKET_ID() { return ConfigFacebook::OBJECT_ID(); }

    // Every story's link: "//" + the share host (setting social.shareHost) + "/links/go/id/23".
    static std::string URL_ASK_FOR_SPONSORSHIP() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_ASK_FOR_TICKET() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_CUSTOMISE_SHEEP() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_REACH_NEW_LEVEL() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_SEND_TICKET() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_UNLOCK_NEW_SHEEP() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_UNLOCK_NEW_WORLD() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_UNLOCK_SPONSORSHIP() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_USE_EQUIPMENT() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_WIN_PUBLIC_PRIZE() { return ConfigFacebook::SHARE_LINK(); }
    static std::string URL_WIN_RACE() { return ConfigFacebook::SHARE_LINK(); }
};

} // namespace bramble
