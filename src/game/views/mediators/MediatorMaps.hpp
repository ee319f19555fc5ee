#pragma once

#include "views/components/ViewMaps.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Hands the race chosen on the map to the launch command, hides the map when the home screen
// or the race screen shows, and takes it away once hidden.
class MediatorMaps : public ViewMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;

    std::shared_ptr<ViewMaps> viewMaps() const { return viewAs<ViewMaps>(); }
};

} // namespace bramble
