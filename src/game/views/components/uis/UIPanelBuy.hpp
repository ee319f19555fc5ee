#pragma once

#include "models/vos/VOShopRecord.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>

namespace platform {
class Timer;
}
namespace platform::display {
class DelayedCall;
class TextField;
} // namespace platform::display

namespace bramble {

class IFocusButton;
class UIBigButton;
class UIButton;

// The panel that sells the animal or item shown, counts its delivery down, or offers to adopt,
// equip or unequip it. It buys nothing itself: every press becomes one CLICKED event with the
// button's data, and a delivery that has run out becomes one DELIVERY event with the record.
class UIPanelBuy : public BasicUI {
public:
    static constexpr const char* LAYOUT = "buyPannel";
    static constexpr const char* CLICKED = "UIBuyPannel.clicked";
    static constexpr const char* BUY_SOFT = "UIBuyPannel.buySoft";
    static constexpr const char* BUY_HARD = "UIBuyPannel.buyHard";
    static constexpr const char* EQUIP = "UIBuyPannel.equip";
    static constexpr const char* UNEQUIP = "UIBuyPannel.unequip";
    static constexpr const char* ADOPT = "UIBuyPannel.ADOPT";
    static constexpr const char* DELIVERY = "UIBuyPannel.delivery";

    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double TICK_MS = 1000;
    // Design units.
    static constexpr double MARGIN = 40;
    static constexpr double PRICE_LIFT = 10;

    // What the shown panel offers.
    enum class State { Nothing, Purchase, Countdown, Adopt, Equip, Unequip };

    // The container is a sprite already on the stage; the panel starts hidden, off the right edge.
    explicit UIPanelBuy(std::shared_ptr<platform::display::DisplayObject> container,
                        const std::string& textureName = LAYOUT);
    ~UIPanelBuy() override;

    // The record's state; none hides the panel.
    void update(std::shared_ptr<VOShopRecord> record);
    void show() override;
    void hide() override;
    void showWithDelay(double delay = 0.5);

    // "adopt", "buySoft", "buyHard", "equip", "unequip"; null for any other id.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) const;

    State state() const { return _state; }
    const std::shared_ptr<VOShopRecord>& record() const { return _vo; }
    // The panel's own size, in stage pixels; the widget's x is its horizontal centre, y its top.
    double panelWidth() const { return _panelWidth; }
    double panelHeight() const { return _panelHeight; }
    // Where the panel stands once slid in.
    double shownX() const;
    double hiddenX() const;

    UIButton* btnBuySoft() const { return _btnBuySoft.get(); }
    UIButton* btnBuyHard() const { return _btnBuyHard.get(); }
    UIBigButton* btnEquip() const { return _btnEquip.get(); }
    UIBigButton* btnUnequip() const { return _btnUnequip.get(); }
    UIBigButton* btnAdopt() const { return _btnAdopt.get(); }
    const std::shared_ptr<platform::display::TextField>& txtDelivery() const { return _txtDelivery; }
    const std::shared_ptr<platform::display::TextField>& txtBuy() const { return _txtBuy; }
    std::string softTitle() const;
    std::string softPrice() const;
    std::string hardPrice() const;

    std::string_view packageName() const override { return "views.components.uis"; }

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<UIButton> makePriceButton(const std::string& path, const char* data);
    std::shared_ptr<UIBigButton> makeBigButton(const char* label, const char* data);
    void hideElements();
    void showPurchase();
    void startCountdown(double remaining);
    void refreshCountdown();
    void onCountdownEnd();
    void raiseClicked(const char* data);
    void raiseDelivery();
    void cancelDelayed();
    static void setField(const std::shared_ptr<platform::display::TextField>& field, const std::string& text);

    std::shared_ptr<UIButton> _btnBuyHard;
    std::shared_ptr<UIButton> _btnBuySoft;
    std::shared_ptr<UIBigButton> _btnEquip;
    std::shared_ptr<UIBigButton> _btnUnequip;
    std::shared_ptr<UIBigButton> _btnAdopt;
    std::shared_ptr<platform::display::TextField> _txtDelivery;
    std::shared_ptr<platform::display::TextField> _txtBuy;
    std::unique_ptr<platform::Timer> _timer;
    std::shared_ptr<VOShopRecord> _vo;
    std::shared_ptr<platform::display::DelayedCall> _delayed;

    std::shared_ptr<platform::display::DisplayObject> _panel;
    std::shared_ptr<platform::display::TextField> _softTitle;
    std::shared_ptr<platform::display::TextField> _softPrice;
    std::shared_ptr<platform::display::TextField> _hardPrice;
    platform::ListenerHandle _timerTick;
    platform::ListenerHandle _timerComplete;
    std::vector<platform::ListenerHandle> _buttonClicks;
    State _state = State::Nothing;
    double _panelWidth = 0;
    double _panelHeight = 0;
};

} // namespace bramble
