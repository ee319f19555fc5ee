#pragma once

#include "views/components/IFocusView.hpp"
#include "views/components/PopupView.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class ScrollContainer;
} // namespace platform::display

namespace bramble {

class EventInbox;
class IDataBuilder;
class UIBigButton;
class UIInboxRequest;
class UISelectAll;
class VOInboxRequest;

// The ticket requests friends sent, one row each in a list that scrolls up and down. Accept hands
// the ticked ones on and the pop-up stays open: the refresh that follows rebuilds the rows.
class ViewInbox : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewInbox";
    static constexpr const char* LAYOUT = "popupInbox";
    static inline const std::vector<std::string> TEXTURES{"popupInbox"};
    static constexpr const char* DELETE = "ViewInbox.DELETE";
    static constexpr const char* FOCUS_ROW_PREFIX = "inbox_row_";

    // Design units.
    static constexpr double FRAME_WIDTH = 1760;
    static constexpr double FRAME_HEIGHT = 1000;
    static constexpr double AREA_X = 40;
    static constexpr double AREA_Y = 160;
    static constexpr double AREA_WIDTH = 1644;
    static constexpr double AREA_HEIGHT = 584;
    static constexpr double ROW_HEIGHT = 164;
    static constexpr double BUTTON_RIGHT = 60;
    static constexpr double BUTTON_BOTTOM = 40;

    using RequestList = std::vector<std::shared_ptr<VOInboxRequest>>;

    ViewInbox();
    ~ViewInbox() override;

    static ViewClass viewClass() { return ViewClass::of<ViewInbox>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    // Rows from the notice's list, none ticked, the list back at its top.
    void onInboxUpdated(EventInbox& event);
    // A pop-up covered by another one slides away and comes back: it draws its rows live again.
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    int countSelect() const { return _countSelect; }
    // Shows the select-all tick for a full, non-empty list and makes accept active from one on.
    void setCountSelect(int count);

    // "inbox_accept", "inbox_select_all", "inbox_row_" and the row's place from 0.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::vector<std::shared_ptr<UIInboxRequest>>& rows() const { return _rows; }
    const std::shared_ptr<UIBigButton>& acceptButton() const { return _btnAccept; }
    const std::unique_ptr<UISelectAll>& selectAll() const { return _selectAll; }
    const std::shared_ptr<UIScroller>& scroller() const { return _link.scroller; }
    const std::shared_ptr<platform::display::ScrollContainer>& area() const { return _area; }

    std::string_view packageName() const override { return "views.components"; }

private:
    void buildRows(const RequestList& requests);
    void destroyRows();
    void recount();
    void onSelectAll();
    void onAccept();

    std::vector<std::shared_ptr<UIInboxRequest>> _rows;
    std::vector<platform::ListenerHandle> _rowListeners;
    int _countSelect = 0;
    std::shared_ptr<platform::display::ScrollContainer> _area;
    ScrollerLink _link;
    std::shared_ptr<UIBigButton> _btnAccept;
    platform::ListenerHandle _acceptClicked;
    std::unique_ptr<UISelectAll> _selectAll;
};

} // namespace bramble
