#pragma once

#include "views/components/maps/UIInfosRacePanel.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <array>
#include <memory>
#include <string>

namespace platform::display {
class Sprite;
class TextField;
} // namespace platform::display

namespace bramble {

class IFocusButton;
class UIBigButton;
class VOAnimal;
class VORace;
class VOWorld;

// The ranked panel of the map: for one tier, the next race to win with its opponent, the
// opponent's four skills against the player's animal, the cost, the reward and a launch button;
// or a notice that the tier is locked or done.
class UIInfosRankRacePanel : public UIInfosRacePanel {
public:
    static constexpr const char* LAYOUT = "infosRankRacePanel";
    static constexpr const char* LAUNCH_RACE = "UIInfosRankRacePanel.LAUNCH_RACE";
    // Design units between the launch button's bottom and the panel's.
    static constexpr double BUTTON_BOTTOM = 40;

    enum class State { Empty, Active, Locked, Done };

    explicit UIInfosRankRacePanel(std::shared_ptr<platform::display::DisplayObject> content,
                                  std::string layoutName = LAYOUT);

    // Tier "bronze", "silver" or "gold" of the world, against the player's animal.
    void update(const std::string& difficultyType, const VOWorld& world, const VOAnimal* animal);

    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) const;

    State state() const { return _state; }
    // Null unless active.
    const std::shared_ptr<VORace>& race() const { return _race; }
    const std::shared_ptr<UIBigButton>& launchButton() const { return _launch; }
    double gaugeWidth() const { return _gaugeWidth; }
    double gaugeHeight() const { return _gaugeHeight; }
    // Null when the layout lacks it.
    std::shared_ptr<platform::display::Sprite> gauge(int index) const;
    std::shared_ptr<platform::display::DisplayObject> warning(int index) const;
    std::shared_ptr<platform::display::TextField> field(const std::string& path) const;
    std::shared_ptr<platform::display::DisplayObject> part(const std::string& path) const;

protected:
    void onPreDestroy() override;

private:
    void showActive(const VORace& race, const VOAnimal* animal);
    void showNotice(const std::string& key);
    void setText(const std::string& path, const std::string& text) const;

    State _state = State::Empty;
    std::shared_ptr<VORace> _race;
    std::shared_ptr<UIBigButton> _launch;
    platform::ListenerHandle _launchClicked;
    std::shared_ptr<platform::display::Sprite> _infos;
    double _gaugeWidth = 0;
    double _gaugeHeight = 0;
};

} // namespace bramble
