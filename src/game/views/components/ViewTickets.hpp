#pragma once

#include "utils/TimeObject.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/PopupView.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Timer;
} // namespace platform

namespace bramble {

class EventUser;
class IDataBuilder;
class UIButton;
class VOUser;

// The tickets pop-up: the countdown to the next free ticket, the hard price of refilling every
// missing ticket at once, and a button that asks friends for tickets. It follows the player
// record through its updates; a full stock hides the offer and the countdown.
class ViewTickets : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewTickets";
    static constexpr const char* LAYOUT = "popupTickets";
    static inline const std::vector<std::string> TEXTURES{"popupTickets"};
    static constexpr const char* BUY_TICKETS = "ViewTickets.BUY_TICKETS";
    static constexpr const char* ASK_TICKETS = "ViewTickets.ASK_TICKETS";
    static constexpr const char* CLICK_CLOSE = "ViewTickets.CLICK_CLOSE";
    static constexpr const char* COUNT_FONT = "MrBubbleFont";
    static constexpr double TICK_MS = 1000;

    ViewTickets();
    ~ViewTickets() override;

    static ViewClass viewClass() { return ViewClass::of<ViewTickets>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void updateUser(EventUser& event);
    void close() override;
    void remove() override;

    // "tickets_buy" the buy button while it shows, "tickets_ask" the ask button.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::shared_ptr<VOUser>& user() const { return _user; }
    const std::shared_ptr<UIButton>& buyButton() const { return _btnBuy; }
    const std::shared_ptr<UIButton>& askButton() const { return _btnAsk; }
    // The seconds left to the next free ticket as last shown.
    int remaining() const { return _remainingTime.time(); }
    bool ticking() const;
    // The text of a field of the own layout ("" when it has none).
    std::string fieldText(const std::string& name) const;
    bool fieldVisible(const std::string& name) const;

    std::string_view packageName() const override { return "views.components"; }

private:
    void refresh();
    void showCount();
    void stopTick();
    void setVisible(const std::string& name, bool visible);

    std::shared_ptr<VOUser> _user;
    TimeObject _remainingTime;
    std::unique_ptr<platform::Timer> _tick;
    platform::ListenerHandle _tickListener;
    std::shared_ptr<UIButton> _btnAsk;
    std::shared_ptr<UIButton> _btnBuy;
    platform::ListenerHandle _askClicked;
    platform::ListenerHandle _buyClicked;
    bool _closing = false;
};

} // namespace bramble
