#pragma once

#include "views/components/ViewSheep.hpp"
#include "views/mediators/ViewMediator.hpp"

#include <any>
#include <memory>
#include <optional>
#include <string>

namespace bramble {

// Follows the screen in front: each screen class shown sets the animals layer's mode, the race
// takes the layer away. Passes the animal notices of the bus on to the carousel.
class MediatorSheep : public ViewMediator {
public:
    // The mode that the show of that screen class asks for; none for a class that changes nothing.
    static std::optional<std::string> modeFor(const std::string& screen);

    void onRegister() override;
    void onSignal(const std::string& type, const std::any& data = {}) override;
    void onViewShow(EventUI& event) override;

    std::shared_ptr<ViewSheep> viewSheep() const { return viewAs<ViewSheep>(); }
};

} // namespace bramble
