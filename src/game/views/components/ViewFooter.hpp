#pragma once

#include "models/vos/VOAnimal.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/footer/FooterButtonsList.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
class Sprite;
class TextField;
} // namespace platform::display

namespace bramble {

class EventAnimal;
class EventUI;
class UIBigButton;
class UIButton;

// The bar along the bottom: a row of big buttons that follows the screen of the moment, and the
// race button in the bottom right corner with its grey twin for an animal not yet adopted.
class ViewFooter : public BasicView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewFooter";
    static constexpr const char* LAYOUT = "footer";
    static constexpr const char* CLICK_BTN = "ViewFooter.clickBtn";
    static constexpr const char* CLICK_RACE = "ViewFooter.clickRace";
    static constexpr const char* STRIP = "qFooter";
    static constexpr const char* BTN_RACE = "sBtnRace";
    static constexpr const char* BTN_RACE_GREY = "sBtnRaceGrey";
    static constexpr const char* RACE_TEXT = "text";
    // Design units: a row button's width, the race button's room, the largest gap.
    static constexpr double BUTTON_WIDTH = 360;
    static constexpr double RACE_ROOM = 395;
    static constexpr double MAX_GAP = 30;
    static constexpr double BUTTON_LIFT = 5;
    static constexpr double SHOW_SECONDS = 0.2;
    // The footer's art shares the header's atlas.
    static inline const std::vector<std::string> TEXTURES{"header"};

    ViewFooter();
    ~ViewFooter() override;

    static ViewClass viewClass() { return ViewClass::of<ViewFooter>(NAME); }

    // The gap between n row buttons in the available width, both in whole pixels.
    static int gap(int available, int count);

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    void onViewShow(EventUI& event);
    void onViewHide(EventUI& event);
    void onAnimalSelected(EventAnimal& event);
    void onAnimalUpdated(EventAnimal& event);

    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::vector<std::shared_ptr<UIBigButton>>& row() const { return _row; }
    // Null when the current row has no button with that action.
    std::shared_ptr<UIBigButton> rowButton(const std::string& action) const;
    UIButton* raceButton() const { return _btnRace.get(); }
    UIButton* raceButtonGrey() const { return _btnRaceGrey.get(); }
    platform::display::Sprite* rowHolder() const { return _holder.get(); }
    bool raceMode() const { return _raceMode; }
    const std::shared_ptr<VOAnimal>& animal() const { return _animal; }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    void buildRow(FooterButtonsList::List list);
    void destroyRow();
    void applyGreyedOut();
    void setRaceMode(bool on, const std::string& labelKey = "");
    void setRaceLabel(UIButton* button, const std::string& label);
    std::shared_ptr<UIButton> makeRaceButton(const char* part);
    void destroyWidgets();

    std::shared_ptr<VOAnimal> _animal;
    std::shared_ptr<platform::display::DisplayObject> _strip;
    std::shared_ptr<platform::display::Sprite> _holder;
    std::vector<std::shared_ptr<UIBigButton>> _row;
    std::vector<platform::ListenerHandle> _rowClicks;
    std::shared_ptr<UIButton> _btnRace;
    std::shared_ptr<UIButton> _btnRaceGrey;
    platform::ListenerHandle _raceClicked;
    bool _raceMode = false;
    bool _removed = false;
};

} // namespace bramble
