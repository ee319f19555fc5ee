#pragma once

#include "views/components/ViewUnlockSponsor.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the unlock pop-up's activate button into the unlock request, and its invite button into
// a story and an invitation asking friends for help.
class MediatorUnlockSponsor : public PopupMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewUnlockSponsor> viewUnlockSponsor() const { return viewAs<ViewUnlockSponsor>(); }

private:
    void invite(const VOSponsor& sponsor);
};

} // namespace bramble
