#pragma once

#include "views/components/ViewIntro.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the intro's Play into the start of the main screens, with whether the player chose to
// connect to the social network.
class MediatorIntro : public ViewMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewIntro> viewIntro() const { return viewAs<ViewIntro>(); }
};

} // namespace bramble
