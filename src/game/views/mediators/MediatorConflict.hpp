#pragma once

#include "views/components/ViewConflict.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the player's choice into the request that resolves the conflict, once the pop-up's
// closing slide is over.
class MediatorConflict : public PopupMediator {
public:
    // Just past the closing slide.
    static constexpr double REQUEST_DELAY = 0.32;

    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewConflict> viewConflict() const { return viewAs<ViewConflict>(); }
};

} // namespace bramble
