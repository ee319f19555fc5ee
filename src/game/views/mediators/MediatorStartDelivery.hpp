#pragma once

#include "views/components/ViewStartDelivery.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the skip button into a hard purchase of the animal or item in delivery.
class MediatorStartDelivery : public PopupMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewStartDelivery> viewStartDelivery() const { return viewAs<ViewStartDelivery>(); }
};

} // namespace bramble
