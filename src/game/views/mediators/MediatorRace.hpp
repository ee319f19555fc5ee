#pragma once

#include "views/components/ViewRace.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Sends the replayed race to be settled, hides the race screen once the result screen shows,
// and takes it away when it has gone.
class MediatorRace : public ViewMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;

    std::shared_ptr<ViewRace> viewRace() const { return viewAs<ViewRace>(); }
};

} // namespace bramble
