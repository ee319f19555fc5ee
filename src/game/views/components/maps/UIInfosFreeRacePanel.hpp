#pragma once

#include "views/components/maps/UIInfosRacePanel.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <array>
#include <memory>
#include <string>

namespace platform::display {
class TextField;
} // namespace platform::display

namespace bramble {

class IFocusButton;
class UIButton;
class VORace;
class VOWorld;

// The free panel of the map: one free race of each difficulty, each row with its button, its
// ticket cost and its winner's reward. The races are drawn once, by update.
class UIInfosFreeRacePanel : public UIInfosRacePanel {
public:
    static constexpr const char* LAYOUT = "infosFreeRacePanel";
    static constexpr const char* LAUNCH_RACE = "UIInfosFreeRacePanel.LAUNCH_RACE";
    static constexpr std::array<const char*, 3> DIFFICULTIES{"easy", "medium", "hard"};

    explicit UIInfosFreeRacePanel(std::shared_ptr<platform::display::DisplayObject> content,
                                  std::string layoutName = LAYOUT);

    // Draws a free race of each difficulty from the world. A difficulty without free races has
    // its row hidden and its button off, so it can never launch nothing.
    void update(const VOWorld& world);

    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) const;

    // Null for a row whose difficulty has no free race.
    const std::shared_ptr<VORace>& race(int row) const { return _races.at(row); }
    const std::shared_ptr<UIButton>& button(int row) const { return _buttons.at(row); }
    std::shared_ptr<platform::display::TextField> field(const std::string& name, int row) const;
    std::shared_ptr<platform::display::DisplayObject> part(const std::string& name, int row) const;
    std::shared_ptr<platform::display::DisplayObject> part(const std::string& path) const;

protected:
    void onPreDestroy() override;

private:
    void fillRow(int row, const VORace& race);
    void showRow(int row, bool shown);

    std::array<std::shared_ptr<VORace>, 3> _races{};
    std::array<std::shared_ptr<UIButton>, 3> _buttons{};
    std::array<platform::ListenerHandle, 3> _clicked{};
};

} // namespace bramble
