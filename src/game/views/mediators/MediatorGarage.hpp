#pragma once

#include "views/components/ViewGarage.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

class EventFooter;

// Turns the garage's signals into item requests, hands it the player, animal and item notices,
// opens its strip from the footer's slot buttons, and hides it when home, customisation or the
// map come.
class MediatorGarage : public ViewMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;
    void onViewHide(EventUI& event) override;

    std::shared_ptr<ViewGarage> viewGarage() const { return viewAs<ViewGarage>(); }

private:
    void onFooterClick(EventFooter& event);
};

} // namespace bramble
