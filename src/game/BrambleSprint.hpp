#pragma once

#include "platform/core/EventListener.hpp"
#include "platform/display/Sprite.hpp"

#include <functional>
#include <memory>

namespace bramble {

class BrambleSprintContext;

// The root display object of the GPU layer. When it arrives on the GPU stage it fixes the
// texture set and the scale factors for the whole run, measures the stage and creates the
// game's context on itself, which wires the game and sends the first start-up step.
class BrambleSprint : public platform::display::Sprite {
public:
    // Hears the context after it is made and before it starts, so that a tool can listen on
    // its bus from the first event on.
    using ContextObserver = std::function<void(BrambleSprintContext& context)>;
    static void setContextObserver(ContextObserver observer);

    BrambleSprint();
    ~BrambleSprint() override;

    // Null until the root has been on the stage.
    BrambleSprintContext* context() const { return _context.get(); }

private:
    void onAddedToStage();

    platform::EventListener _onAddedToStage;
    std::unique_ptr<BrambleSprintContext> _context;
};

} // namespace bramble
