#pragma once

#include "consts/OpenGraphList.hpp"
#include "views/components/ViewRaceResult.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

class EventFooter;
class VORace;
class VOSocial;

// Turns the footer's replay and share into their requests while the result screen is up, hides
// the screen when the home or the race screen arrives, and takes it away once it has gone.
class MediatorRaceResult : public PopupMediator {
public:
    // The picture of the story of a won race.
    static constexpr const char* SHARE_PICTURE = OpenGraphList::PICTURE_WIN_RACE;
    static constexpr const char* SHARE_ACTION = OpenGraphList::ACTION_WIN;
    static constexpr const char* SHARE_OBJECT = OpenGraphList::WIN_RACE;

    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;

    std::shared_ptr<ViewRaceResult> viewRaceResult() const { return viewAs<ViewRaceResult>(); }

    // The race a replay launches: a free race gives way to a random free race of its difficulty
    // in its world; any other race is raced again as it is.
    static std::shared_ptr<VORace> raceToReplay(const ViewRaceResult& screen);
    // The story of a won race, asked for by the player.
    static std::shared_ptr<VOSocial> winShare();

private:
    void onFooterClick(EventFooter& event);
    void replay();
    void share();
};

} // namespace bramble
