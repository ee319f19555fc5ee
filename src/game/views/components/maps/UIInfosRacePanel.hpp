#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>

namespace platform::display {
class DelayedCall;
} // namespace platform::display

namespace bramble {

// What the map's two race panels share: they wait out of sight past the stage's right edge,
// vertically centred below the header, and slide in with their last part still past the edge.
class UIInfosRacePanel : public BasicUI {
public:
    static constexpr double SHOW_SECONDS = 0.5;
    static constexpr double HIDE_SECONDS = 0.1;
    static constexpr double DEFAULT_DELAY = 0.5;
    // Pixels per unit of the asset scale factor left beyond the right edge once shown.
    static constexpr double OVERHANG = 30;

    UIInfosRacePanel(std::shared_ptr<platform::display::DisplayObject> content, std::string layoutName);

    // Visible and touchable, then slides in; a show still waiting is dropped.
    void show() override;
    // Slides out and turns invisible. A show still waiting is dropped too, so that of two quick
    // choices on the map only the last panel comes in.
    void hide() override;
    void showWithDelay(double delay = DEFAULT_DELAY);

    bool showPending() const { return _pendingShow != nullptr; }

    std::string_view packageName() const override { return "views.components.maps"; }

protected:
    void onPreDestroy() override;
    // Where the panel rests out of sight; the subclasses call it once they are built.
    void placeOutOfSight();

private:
    void cancelPendingShow();

    std::shared_ptr<platform::display::DelayedCall> _pendingShow;
};

} // namespace bramble
