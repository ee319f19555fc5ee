#pragma once

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/display/Point.hpp"

#include <array>
#include <memory>
#include <string>

namespace platform::display {
class DelayedCall;
class TextField;
} // namespace platform::display

namespace bramble {

// The panel that names the animal (or an item of it) and draws its four skill gauges; for an
// item not worn yet, green and red segments on each gauge show what wearing it would change.
// It never takes a touch.
class UIPanelInfos : public BasicUI {
public:
    static constexpr const char* LAYOUT = "infosPannel";
    static constexpr double SLIDE_SECONDS = 0.5;
    // Design units.
    static constexpr double MARGIN = 40;

    explicit UIPanelInfos(std::shared_ptr<platform::display::DisplayObject> container,
                          const std::string& textureName = LAYOUT);
    ~UIPanelInfos() override;

    void updateAnimal(std::shared_ptr<VOAnimal> animal);
    void updateItem(std::shared_ptr<VOAnimalItem> item);
    void show() override;
    void hide() override;
    void showWithDelay(double delay = 0.5);

    // The skill's picture index: 0 attack, 1 defense, 2 speed, 3 agility; -1 for another type.
    static int skillIndex(std::string_view type);

    // By skill index; null when the layout lacks it.
    BasicUI* jauge(int index) const { return _jauges[index].get(); }
    BasicUI* jaugeGreen(int index) const { return _jaugesGreen[index].get(); }
    BasicUI* jaugeRed(int index) const { return _jaugesRed[index].get(); }
    const platform::display::Point& jaugeSize() const { return _jaugeSize; }
    const std::shared_ptr<platform::display::TextField>& txtTitle() const { return _uiTxtTitle; }
    const std::shared_ptr<platform::display::TextField>& txtWorld() const { return _uiTxtWorld; }
    BasicUI* back() const { return _uiSBack.get(); }
    double panelWidth() const { return _panelWidth; }

    std::string_view packageName() const override { return "views.components.uis"; }

protected:
    void onPreDestroy() override;

private:
    void clip(BasicUI* gauge, double from, double width);
    void hidePreviews();
    void preview(const VOAnimalItem& item);
    void unflattenBack();
    void flattenBack();
    void cancelDelayed();

    std::shared_ptr<BasicUI> _uiInfos;
    std::shared_ptr<BasicUI> _uiSBack;
    std::shared_ptr<platform::display::TextField> _uiTxtTitle;
    std::shared_ptr<platform::display::TextField> _uiTxtWorld;
    std::array<std::shared_ptr<platform::display::TextField>, 4> _uiTxtCarac;
    std::shared_ptr<BasicUI> _uiJauges;
    std::array<std::shared_ptr<BasicUI>, 4> _jauges;
    std::array<std::shared_ptr<BasicUI>, 4> _jaugesGreen;
    std::array<std::shared_ptr<BasicUI>, 4> _jaugesRed;
    platform::display::Point _jaugeSize{0, 0};
    std::shared_ptr<platform::display::DelayedCall> _delayed;
    std::shared_ptr<VOAnimal> _animal;
    std::shared_ptr<VOAnimalItem> _item;
    double _panelWidth = 0;
};

} // namespace bramble
