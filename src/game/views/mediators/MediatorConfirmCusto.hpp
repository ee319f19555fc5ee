#pragma once

#include "views/components/ViewConfirmCusto.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the confirmation into the payment of the new look, and closes the pop-up when the home
// screen arrives.
class MediatorConfirmCusto : public PopupMediator {
public:
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;

    std::shared_ptr<ViewConfirmCusto> viewConfirmCusto() const { return viewAs<ViewConfirmCusto>(); }
};

} // namespace bramble
