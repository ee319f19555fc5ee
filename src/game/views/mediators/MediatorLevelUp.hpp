#pragma once

#include "consts/OpenGraphList.hpp"
#include "views/components/ViewLevelUp.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

class VOSocial;
class VOUser;

// Turns the share button into the request to share the reach-a-new-level story, once the
// pop-up's closing slide is over.
class MediatorLevelUp : public PopupMediator {
public:
    // Just past the closing slide.
    static constexpr double SHARE_DELAY = 0.32;
    static constexpr const char* SHARE_ACTION = OpenGraphList::ACTION_REACH;
    static constexpr const char* SHARE_OBJECT = OpenGraphList::REACH_NEW_LEVEL;
    static constexpr const char* SHARE_PICTURE = OpenGraphList::PICTURE_REACH_NEW_LEVEL;
    static constexpr const char* LEVEL_PLACEHOLDER = "Level_Number";

    void onSignal(const std::string& type, const std::any& data = {}) override;

    // The explicit story of reaching the player's level.
    static std::shared_ptr<VOSocial> levelShare(const VOUser& user);

    std::shared_ptr<ViewLevelUp> viewLevelUp() const { return viewAs<ViewLevelUp>(); }
};

} // namespace bramble
