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

class IDataBuilder;
class UIBigButton;
class UISelectAll;
class UISelectFriend;
class VOFriend;

// The friends who may be asked for a ticket, in columns of four rows that scroll sideways. Invite
// closes the pop-up and signals one ask per ticked friend.
class ViewAskTickets : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewAskTickets";
    static constexpr const char* LAYOUT = "popupAskTickets";
    // The shared atlases hold all it draws.
    static inline const std::vector<std::string> TEXTURES{};
    static constexpr const char* ASK = "ViewAskTickets.ASK";
    static constexpr const char* FOCUS_FRIEND_PREFIX = "ask_friend_";
    // What each ask carries: the inbox sends "askfor" + "ticket".
    static constexpr const char* ACTION_ASK_FOR = "askfor";
    static constexpr const char* OBJECT_TICKET = "ticket";

    // Design units: the frame stretched as for the sponsor unlock, for the friend grid.
    static constexpr double FRAME_WIDTH = 1870;
    static constexpr double FRAME_HEIGHT = 1060;
    static constexpr double BUTTON_RIGHT = 60;
    static constexpr double BUTTON_BOTTOM = 40;

    ViewAskTickets();
    ~ViewAskTickets() override;

    static ViewClass viewClass() { return ViewClass::of<ViewAskTickets>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void remove() override;

    int countSelect() const { return _countSelect; }
    // Shows the select-all tick exactly when every friend is ticked, and makes invite active
    // from one on.
    void setCountSelect(int count);

    // "ask_invite", "ask_select_all", "ask_friend_" and the friend's place from 0.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::vector<std::shared_ptr<UISelectFriend>>& rows() const { return _grid.rows(); }
    const std::shared_ptr<UIBigButton>& inviteButton() const { return _btnInvite; }
    const std::unique_ptr<UISelectAll>& selectAll() const { return _selectAll; }
    const std::shared_ptr<UIScroller>& scroller() const { return _grid.scroller(); }
    const std::shared_ptr<platform::display::ScrollContainer>& area() const { return _grid.area(); }

    std::string_view packageName() const override { return "views.components"; }

private:
    void onSelectAll();
    void onInvite();

    int _countSelect = 0;
    bool _closing = false;
    FriendGrid _grid;
    std::shared_ptr<UIBigButton> _btnInvite;
    platform::ListenerHandle _inviteClicked;
    std::unique_ptr<UISelectAll> _selectAll;
};

} // namespace bramble
