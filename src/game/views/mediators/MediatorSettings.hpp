#pragma once

#include "views/components/ViewSettings.hpp"
#include "views/mediators/PopupMediator.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// Turns the switches' presses into the settings requests and their answers into the switches.
class MediatorSettings : public PopupMediator {
public:
    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;

    std::shared_ptr<ViewSettings> viewSettings() const { return viewAs<ViewSettings>(); }
};

} // namespace bramble
