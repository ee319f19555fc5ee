#pragma once

#include "views/components/ViewBackground.hpp"
#include "views/mediators/ViewMediator.hpp"
#include "platform/core/EventListener.hpp"

#include <optional>
#include <string>

namespace bramble {

// Tells the background which main screen is shown, and while the customisation screen is up
// passes the animal's new name on to its name sign.
class MediatorBackground : public ViewMediator {
public:
    struct Scenery {
        std::string screen;
        bool passesRecord = false;
        bool showGround = true;
    };
    // The scenery of that screen class; none for a class the background does not follow.
    static std::optional<Scenery> sceneryFor(const std::string& viewClass);

    void onViewShow(EventUI& event) override;
    void onViewHide(EventUI& event) override;
    void onRemove() override;

    std::shared_ptr<ViewBackground> viewBackground() const { return viewAs<ViewBackground>(); }

private:
    void listenNames();
    void stopNames();

    std::optional<platform::EventListener> _names;
};

} // namespace bramble
