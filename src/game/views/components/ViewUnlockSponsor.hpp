#pragma once

#include "views/components/IFocusView.hpp"
#include "views/components/PopupView.hpp"
#include "views/components/uis/FriendGrid.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class ScrollContainer;
} // namespace platform::display

namespace bramble {

class BasicUI;
class IDataBuilder;
class UIBigButton;
class UISelectFriend;
class VOFriend;
class VOSponsor;

// The friends who may help to unlock a sponsor, in columns of four rows that scroll sideways.
// Once as many rows are ticked as the sponsor needs, the activate button turns green and the
// other rows grey out, so no more can be ticked; the invite button asks friends to play instead.
class ViewUnlockSponsor : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewUnlockSponsor";
    static constexpr const char* LAYOUT = "popupUnlockSponsor";
    static inline const std::vector<std::string> TEXTURES{};
    static constexpr const char* UNLOCK_SPONSOR = "ViewUnlockSponsor.UNLOCK_SPONSOR";
    static constexpr const char* INVITE = "ViewUnlockSponsor.INVITE";

    // Design units. The rows need a wider frame than the shared one.
    static constexpr double FRAME_WIDTH = 1870;
    static constexpr double FRAME_HEIGHT = 1060;
    static constexpr double BUTTON_RIGHT = 60;
    static constexpr double BUTTON_GAP = 40;
    static constexpr double BUTTON_BOTTOM = 40;
    static constexpr double GREYED_ALPHA = 0.5;

    ViewUnlockSponsor();
    ~ViewUnlockSponsor() override;

    static ViewClass viewClass() { return ViewClass::of<ViewUnlockSponsor>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void remove() override;

    // "active" the activate button, "friend_farmer" the first row.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::shared_ptr<VOSponsor>& sponsor() const { return _sponsor; }
    const std::vector<std::shared_ptr<UISelectFriend>>& rows() const { return _grid.rows(); }
    int countSelect() const { return _countSelect; }
    const std::shared_ptr<UIBigButton>& activateButton() const { return _btnActive; }
    const std::shared_ptr<UIBigButton>& inviteButton() const { return _btnInvite; }
    const std::shared_ptr<UIScroller>& scroller() const { return _grid.scroller(); }
    const std::shared_ptr<platform::display::ScrollContainer>& area() const { return _grid.area(); }
    const std::shared_ptr<BasicUI>& notEnoughText() const { return _txtNotEnoughFriends; }
    const std::shared_ptr<BasicUI>& research() const { return _sResearch; }

    std::string_view packageName() const override { return "views.components"; }

private:
    void onSelect(UISelectFriend& row);
    void onUnselect();
    // Rows not ticked take touches again, or grey out once enough are ticked.
    void refreshRows();
    void onInvite();
    void onActivate();

    std::shared_ptr<VOSponsor> _sponsor;
    int _countSelect = 0;
    bool _closing = false;
    std::shared_ptr<BasicUI> _txtNotEnoughFriends;
    std::shared_ptr<BasicUI> _sResearch;
    FriendGrid _grid;
    std::shared_ptr<UIBigButton> _btnActive;
    std::shared_ptr<UIBigButton> _btnInvite;
    platform::ListenerHandle _activeClicked;
    platform::ListenerHandle _inviteClicked;
};

} // namespace bramble
