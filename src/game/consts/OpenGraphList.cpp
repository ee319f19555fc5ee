#include "consts/OpenGraphList.hpp"

#include "config/ConfigFacebook.hpp"
#include "utils/replaceText.hpp"

namespace bramble {

std::string OpenGraphList::picture(std::string_view pattern, int id)
{
    return replaceAll(std::string(pattern), "[id]", std::to_string(id));
}

// One object and one link serve every request and story.
std::string OpenGraphList::ASK_FOR_SPONSORSHIP_ID() { return ConfigFacebook::OBJECT_ID(); }
std::string OpenGraphList::ASK_FOR_TICKET_ID() { return ConfigFacebook::OBJECT_ID(); }
std::string OpenGraphList::SEND_TICKET_ID() { return ConfigFacebook::OBJECT_ID(); }

std::string OpenGraphList::URL_ASK_FOR_SPONSORSHIP() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_ASK_FOR_TICKET() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_CUSTOMISE_SHEEP() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_REACH_NEW_LEVEL() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_SEND_TICKET() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_UNLOCK_NEW_SHEEP() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_UNLOCK_NEW_WORLD() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_UNLOCK_SPONSORSHIP() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_USE_EQUIPMENT() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_WIN_PUBLIC_PRIZE() { return ConfigFacebook::SHARE_LINK(); }
std::string OpenGraphList::URL_WIN_RACE() { return ConfigFacebook::SHARE_LINK(); }

} // namespace bramble
