#pragma once

#include "vantel/ui/BasicUI.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <array>
#include <memory>
#include <string>

namespace bramble {

class IFocusButton;
class UIButtonRace;
class VORace;
class VOWorld;

// The map of a world, built from the layout "map" + the world's id: a button for each tier of
// ranked races and one for the free races. A press raises CLICKED with the button's data.
class UIMap : public BasicUI {
public:
    static constexpr const char* CLICKED = "UIMap.CLICKED";
    static constexpr const char* LAYOUT_PREFIX = "map";
    static constexpr const char* FREE_TEXT = "sBtnFree.text";
    static constexpr std::array<const char*, 4> BUTTONS{"sBtnBronze", "sBtnSilver", "sBtnGold", "sBtnFree"};
    static constexpr std::array<const char*, 4> DATA{"bronze", "silver", "gold", "free"};

    UIMap(std::shared_ptr<platform::display::DisplayObject> content, std::shared_ptr<VOWorld> world);

    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) const;

    // 0 bronze, 1 silver, 2 gold, 3 free; null when the layout lacks it.
    const std::shared_ptr<UIButtonRace>& button(int index) const { return _buttons.at(index); }
    const std::shared_ptr<VOWorld>& world() const { return _world; }
    const std::shared_ptr<VORace>& nextRankedRace() const { return _nextRankedRace; }

    std::string_view packageName() const override { return "views.components.maps"; }

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<VOWorld> _world;
    std::shared_ptr<VORace> _nextRankedRace;
    std::array<std::shared_ptr<UIButtonRace>, 4> _buttons{};
    std::array<platform::ListenerHandle, 4> _clicked{};
};

} // namespace bramble
