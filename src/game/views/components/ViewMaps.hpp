#pragma once

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOWorld.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/IFocusView.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DelayedCall;
class Quad;
} // namespace platform::display

namespace bramble {

class UIInfosFreeRacePanel;
class UIInfosRankRacePanel;
class UIMap;

// The world map: the map of world 0 with its tier buttons, and the ranked or the free panel
// sliding in from the right. The last choice is kept on the device under "maps".
class ViewMaps : public BasicView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewMaps";
    static constexpr const char* LAUNCH_RACE = "ViewMaps.LAUNCH_RACE";
    static constexpr const char* STORAGE_KEY = "maps";
    static constexpr const char* CHOICE_FREE = "free";
    static constexpr const char* CHOICE_BRONZE = "ranked_bronze";
    static constexpr const char* CHOICE_SILVER = "ranked_silver";
    static constexpr const char* CHOICE_GOLD = "ranked_gold";
    static constexpr double CHOICE_DELAY = 0.5;
    static constexpr double MUSIC_VOLUME = 0.5;
    static constexpr std::uint32_t BACK_COLOR = 0x5FB8E0;
    static constexpr int WORLD_ID = 0;
    // Loaded from "views" by the build command, released when the screen is removed.
    static inline const std::vector<std::string> TEXTURES{"mapsScreen", "map0"};

    ViewMaps();
    ~ViewMaps() override;

    static ViewClass viewClass() { return ViewClass::of<ViewMaps>(NAME); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    // Free races at once, or after the delay.
    void selectFreeRaces(double delay = CHOICE_DELAY);
    // The ranked tier "bronze", "silver" or "gold", its panel refreshed as it slides in.
    void selectRankedRaces(const std::string& difficultyType, double delay = CHOICE_DELAY);

    UIMap* map() const { return _map.get(); }
    UIInfosRankRacePanel* rankPanel() const { return _rankPanel.get(); }
    UIInfosFreeRacePanel* freePanel() const { return _freePanel.get(); }
    const std::shared_ptr<VOWorld>& world() const { return _world; }
    bool refreshPending() const { return _refresh != nullptr; }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    void onMapClicked(const std::string& data);
    void restoreChoice();
    void launch(platform::Event& event);
    void cancelRefresh();
    void destroyWidgets();

    std::shared_ptr<VOWorld> _world;
    std::shared_ptr<VOAnimal> _animal;
    std::shared_ptr<platform::display::Quad> _back;
    std::unique_ptr<UIMap> _map;
    std::unique_ptr<UIInfosRankRacePanel> _rankPanel;
    std::unique_ptr<UIInfosFreeRacePanel> _freePanel;
    platform::ListenerHandle _mapClicked;
    platform::ListenerHandle _rankLaunch;
    platform::ListenerHandle _freeLaunch;
    std::shared_ptr<platform::display::DelayedCall> _refresh;
    bool _removed = false;
};

} // namespace bramble
