#pragma once

#include "views/components/ViewEndDeliveryAnimal.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// The pop-up's button leads to the home screen, whose build brings up the next delivery, if any.
class MediatorEndDeliveryAnimal : public PopupMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewEndDeliveryAnimal> viewEndDeliveryAnimal() const
    {
        return viewAs<ViewEndDeliveryAnimal>();
    }
};

} // namespace bramble
