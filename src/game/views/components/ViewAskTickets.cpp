#include "views/components/ViewAskTickets.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderAskTickets.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/UISelectAll.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <utility>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

ViewAskTickets::ViewAskTickets() : PopupView(Translations::translate(TextKeys::ASK_TICKETS_POPUP_TITLE), LAYOUT) {}

ViewAskTickets::~ViewAskTickets() = default;

void ViewAskTickets::registerView()
{
    PopupView::registerView();
    resizeFrame(FRAME_WIDTH, FRAME_HEIGHT);

    _btnInvite = std::make_shared<UIBigButton>(UIBigButton::BTN_BLUE,
                                               Translations::translate(TextKeys::ASK_TICKETS_POPUP_INVITE));
    // The button is centred on its origin.
    _btnInvite->setX(backgroundW() - convertXHD(BUTTON_RIGHT) - _btnInvite->width() / 2);
    _btnInvite->setY(backgroundH() - convertXHD(BUTTON_BOTTOM) - _btnInvite->height() / 2);
    addChild(_btnInvite->content());
    _inviteClicked = _btnInvite->listen(UIButton::CLICKED, [this](platform::Event&) { onInvite(); });

    _selectAll = std::make_unique<UISelectAll>([this](const std::string& name) { return resolveUI(name); },
                                               Translations::translate(TextKeys::GENERIC_BUTTON_SELECTALL),
                                               [this] { onSelectAll(); });

    _area = std::make_shared<display::ScrollContainer>(convertXHD(AREA_WIDTH), convertXHD(AREA_HEIGHT));
    _area->setX(convertXHD(AREA_X));
    _area->setY(convertXHD(AREA_Y));
    _link = linkScroller(resolveUI("sScroller"), _area, [this] {
        // A drag keeps its release from the row it began on, which would stay pressed.
        for (const auto& row : _rows)
            if (const auto& back = row->back()) {
                back->setScaleX(back->defaultScale().x);
                back->setScaleY(back->defaultScale().y);
            }
    });
    if (!_link.scroller) {
        Log::w("Warning : ViewAskTickets -> the layout has no sScroller", this);
        if (auto holder = contentHolder() ? contentHolder()->contentAsContainer() : nullptr)
            holder->addChild(_area);
    }
    // Stored without the setter: the select-all tick stays hidden until a tick or the box.
    _countSelect = 0;
    _btnInvite->setActive(false);
}

void ViewAskTickets::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto ask = std::dynamic_pointer_cast<DataBuilderAskTickets>(record);
    if (!ask)
        Log::w("Warning : ViewAskTickets -> no friends record; the grid stays empty", this);
    const auto friends = ask ? ask->friends : std::vector<std::shared_ptr<VOFriend>>{};
    for (std::size_t i = 0; i < friends.size(); ++i)
        addRow(i, friends[i]);
    if (!_rows.empty() && _area) {
        // Widens what can be scrolled past the last column.
        auto end = std::make_shared<display::Quad>(1, 1, 0xFFFFFF);
        end->setAlpha(0);
        end->setTouchable(false);
        end->setX(_rows.back()->x() + convertXHD(END_MARGIN));
        _area->addItem(end);
    }
    if (_link.scroller && static_cast<int>(_rows.size()) <= ROWS_WITHOUT_SCROLL)
        _link.scroller->setVisible(false);
}

void ViewAskTickets::addRow(std::size_t index, const std::shared_ptr<VOFriend>& record)
{
    if (!record || !_area)
        return;
    // Placed by the friend's place in the list, so a missing record leaves its gap.
    auto holder = std::make_shared<display::Sprite>();
    const int i = static_cast<int>(index);
    holder->setX(convertXHD(ROW_X + COLUMN_WIDTH * (i / ROWS_PER_COLUMN)));
    holder->setY(convertXHD(ROW_HEIGHT * (i % ROWS_PER_COLUMN)));
    _area->addItem(holder);
    auto row = std::make_shared<UISelectFriend>(holder);
    row->setFriend(record->cloneFriend());
    _rowListeners.push_back(
        row->listen(UISelectFriend::SELECT, [this](platform::Event&) { setCountSelect(_countSelect + 1); }));
    _rowListeners.push_back(row->listen(UISelectFriend::UNSELECT, [this](platform::Event&) {
        setCountSelect(std::max(0, _countSelect - 1));
    }));
    _rows.push_back(std::move(row));
}

void ViewAskTickets::setCountSelect(int count)
{
    _countSelect = count;
    if (_selectAll)
        _selectAll->setTicked(count == static_cast<int>(_rows.size()));
    if (_btnInvite)
        _btnInvite->setActive(count != 0);
}

void ViewAskTickets::onSelectAll()
{
    for (const auto& row : _rows)
        row->setChecked(true);
    setCountSelect(static_cast<int>(_rows.size()));
}

void ViewAskTickets::onInvite()
{
    if (_closing || _countSelect == 0)
        return;
    _closing = true;
    close();
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_INVITE_SPONSORS_FRIENDS);
    std::vector<std::shared_ptr<VOInboxRequest>> requests;
    for (auto it = _rows.rbegin(); it != _rows.rend(); ++it) {
        if (!(*it)->checked() || !(*it)->friendRecord())
            continue;
        auto ask = std::make_shared<VOInboxRequest>();
        ask->setToFbuid((*it)->friendRecord()->fbuid());
        ask->setToActionType(ACTION_ASK_FOR);
        ask->setToObjectType(OBJECT_TICKET);
        requests.push_back(std::move(ask));
    }
    dispatchSignal(ASK, requests);
}

std::shared_ptr<IFocusButton> ViewAskTickets::getFocusButton(const std::string& buttonId)
{
    if (buttonId == FocusButtonList::ASK_INVITE)
        return _btnInvite;
    if (buttonId == FocusButtonList::ASK_SELECT_ALL)
        return _selectAll ? _selectAll->button() : nullptr;
    const auto index = FocusButtonList::indexAfter(FOCUS_FRIEND_PREFIX, buttonId);
    if (!index || *index >= _rows.size())
        return nullptr;
    return _rows[*index];
}

void ViewAskTickets::remove()
{
    if (destroyed())
        return;
    _link.barMoved.reset();
    _link.areaScrolled.reset();
    _rowListeners.clear();
    _inviteClicked.reset();
    for (auto& row : _rows)
        UtilsDisplay::destroy(row);
    _rows.clear();
    if (_selectAll)
        _selectAll->destroy();
    UtilsDisplay::destroy(_link.scroller);
    _link.scroller.reset();
    UtilsDisplay::destroy(_area);
    _area.reset();
    UtilsDisplay::destroy(_btnInvite);
    _btnInvite.reset();
    PopupView::remove();
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
