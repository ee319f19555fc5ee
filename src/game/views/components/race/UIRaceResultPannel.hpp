#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class Sprite;
} // namespace platform::display

namespace bramble {

// The panel that drops out from under the round panel to say how the player's round went: the
// winning background for a won or drawn round, the losing one for a lost round, and its text.
// Kept flattened into one batch except while its text changes.
class UIRaceResultPannel : public BasicUI {
public:
    static constexpr const char* LAYOUT = "raceResultPannel";
    static constexpr double SLIDE_SECONDS = 0.5;

    explicit UIRaceResultPannel(std::shared_ptr<platform::display::DisplayObject> content,
                                std::string layout = LAYOUT);

    // -1 lost, 0 drawn, 1 won.
    void setResult(int result);
    // Visible, and drops from its own height above to its place.
    void show() override;

    // "sPannelResult"; null when the layout lacks it.
    const std::shared_ptr<platform::display::Sprite>& pannel() const { return _pannel; }

    std::string_view packageName() const override { return "views.components.race"; }

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<platform::display::Sprite> _pannel;
};

} // namespace bramble
