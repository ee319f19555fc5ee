#pragma once

#include "models/vos/VOAnimal.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/uis/StablePanels.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DelayedCall;
class Quad;
} // namespace platform::display

namespace bramble {

class EventAnimal;
class GestureEvent;
class GestureManager;
class UIButton;
class UIPanelBuy;
class UIPanelInfos;

// The stable: over the animals layer it shows the current animal's info panel, its buy panel
// while it is not adopted, and two arrows. The arrows, taps on the stage's sides and swipes ask
// for the neighbouring animal; one touch asks at most once.
class ViewHome : public BasicView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewHome";
    static constexpr const char* BUY_ANIMAL = "ViewHome.BUY_ANIMAL";
    static constexpr const char* NEXT_ANIMAL = "ViewHome.NEXT_ANIMAL";
    static constexpr const char* PREV_ANIMAL = "ViewHome.PREV_ANIMAL";
    static constexpr const char* DELIVERY_ANIMAL = "ViewHome.DELIVERY_ANIMAL";
    static constexpr const char* ADOPT_ANIMAL = "ViewHome.ADOPT_ANIMAL";
    static constexpr const char* TEXTURES = "homeScreen";
    static constexpr const char* ARROW_TEXTURE = "buttonLeft";

    static constexpr double PANELS_DELAY = 0.5;
    static constexpr double HIDDEN_DELAY = 1.01;
    static constexpr double MUSIC_VOLUME = 0.5;
    // Design units.
    static constexpr double ARROW_MARGIN = 70;
    // Stage pixels of a swipe's last step.
    static constexpr double SWIPE_STEP = 5;
    // Of the stage's height.
    static constexpr double ARROW_Y = 0.7;

    // Where a touch leads.
    enum class Move { None, Prev, Next };

    ViewHome();
    ~ViewHome() override;

    static ViewClass viewClass() { return ViewClass::of<ViewHome>(NAME); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    void onAnimalSelected(EventAnimal& event);
    void onAnimalUpdated(EventAnimal& event);
    void onAnimalDelivered(EventAnimal& event);

    // "adopt" gives the buy panel's adopt button; any other id none.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    // The tap rule at the end point of a touch that began on the stage's backdrop, and the swipe
    // rule for a swipe whose touch began at startX with the last step dx; stage pixels.
    Move tapMove(double x, double y) const;
    Move swipeMove(double startX, double dx) const;

    const std::shared_ptr<VOAnimal>& animal() const { return _animal; }
    UIPanelBuy* panelBuy() const { return _panels ? _panels->buy() : nullptr; }
    UIPanelInfos* panelInfos() const { return _panels ? _panels->infos() : nullptr; }
    UIButton* arrowLeft() const { return _btnLeft.get(); }
    UIButton* arrowRight() const { return _btnRight.get(); }
    const std::shared_ptr<platform::display::Quad>& backdrop() const { return _backdrop; }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<UIButton> makeArrow(bool right);
    void refresh(std::shared_ptr<VOAnimal> animal);
    void showPanels();
    void hidePanels();
    void move(Move move);
    void onPanelClicked(platform::Event& event);
    void onPanelDelivery(platform::Event& event);
    void onBackdropTouch(platform::Event& event);
    void onScreenTouch(platform::Event& event);
    void onSwipe(GestureEvent& event);
    void destroyWidgets();
    static double stageWidth();
    static double stageHeight();

    std::shared_ptr<VOAnimal> _animal;
    std::unique_ptr<StablePanels> _panels;
    std::shared_ptr<UIButton> _btnLeft;
    std::shared_ptr<UIButton> _btnRight;
    std::shared_ptr<platform::display::Quad> _backdrop;
    std::shared_ptr<GestureManager> _swipe;
    std::shared_ptr<platform::display::DelayedCall> _hidden;
    std::vector<platform::ListenerHandle> _arrowClicks;
    platform::ListenerHandle _backdropTouch;
    platform::ListenerHandle _screenTouch;
    // The touch under way: begun on the backdrop, and what its end asks for by each rule.
    bool _touchOnBackdrop = false;
    Move _tapPending = Move::None;
    bool _swiped = false;
    bool _removed = false;
};

} // namespace bramble
