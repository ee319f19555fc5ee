/*
 * Lets the player tick friends in a grid and send each a request for a ticket. Ticks from the grid
 * and from the select-all box meet in setCountSelect(), which keeps the box and the invite button
 * in step with the count. registerView() builds the controls, update() then fills the grid from
 * the record, and pressing invite closes the pop-up and signals the whole batch of requests at
 * once. Focus lookups hand out the same buttons and rows by name.
 */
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
#include "platform/display/ScrollContainer.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <utility>

namespace bramble {

using platform::text::Translations;

ViewAskTickets::ViewAskTickets() : PopupView(Translations::translate(TextKeys::ASK_TICKETS_POPUP_TITLE), LAYOUT) {}

ViewAskTickets::~ViewAskTickets() = default;

void ViewAskTickets::registerView()
{
    PopupView::registerView();
    // This comes before the button is made, since the button is placed from the stretched
    // background's size.
    resizeFrame(FRAME_WIDTH, FRAME_HEIGHT);

    _btnInvite = std::make_shared<UIBigButton>(UIBigButton::BTN_BLUE,
                                               Translations::translate(TextKeys::ASK_TICKETS_POPUP_INVITE));
    // The button is centred on its origin.
    _btnInvite->setX(backgroundW() - convertXHD(BUTTON_RIGHT) - _btnInvite->width() / 2);
    // Half the height is added to the margin because y is the button's middle: with a background
    // 1060 high, a converted margin of 40 and a button 100 high, it lands at 970.
    _btnInvite->setY(backgroundH() - convertXHD(BUTTON_BOTTOM) - _btnInvite->height() / 2);
    addChild(_btnInvite->content());
    _inviteClicked = _btnInvite->listen(UIButton::CLICKED, [this](platform::Event&) { onInvite(); });

    // The box finds its parts through this pop-up's resolveUI(), so it sees the pop-up's own
    // layout and not the frame.
    _selectAll = std::make_unique<UISelectAll>([this](const std::string& name) { return resolveUI(name); },
                                               Translations::translate(TextKeys::GENERIC_BUTTON_SELECTALL),
                                               [this] { onSelectAll(); });

    if (!_grid.build(resolveUI("sScroller"), contentHolder().get()))
        Log::w("Warning : ViewAskTickets -> the layout has no sScroller", this);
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
    // A record of another type gives an empty list here, so the grid is still filled, with nobody.
    // After that the callbacks move the count by one per tick or untick, and the untick stops at
    // 0.
    _grid.fill(
        ask ? ask->friends : std::vector<std::shared_ptr<VOFriend>>{},
        [this](UISelectFriend&) { setCountSelect(_countSelect + 1); },
        [this] { setCountSelect(std::max(0, _countSelect - 1)); });
}

void ViewAskTickets::setCountSelect(int count)
{
    _countSelect = count;
    // With 12 friends, a count of 11 leaves the box unticked and invite active, 12 ticks the box,
    // and 0 makes invite inactive.
    if (_selectAll)
        _selectAll->setTicked(count == static_cast<int>(rows().size()));
    if (_btnInvite)
        _btnInvite->setActive(count != 0);
}

void ViewAskTickets::onSelectAll()
{
    for (const auto& row : rows())
        row->setChecked(true);
    // The total is set outright instead of being added up, so it is right whether or not
    // setChecked() also reports each tick through the grid's callbacks.
    setCountSelect(static_cast<int>(rows().size()));
}

void ViewAskTickets::onInvite()
{
    // The closing slide leaves the button on the stage for a while, so the flag stops a second
    // press from sending the same requests again.
    if (_closing || _countSelect == 0)
        return;
    _closing = true;
    close();
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_INVITE_SPONSORS_FRIENDS);
    std::vector<std::shared_ptr<VOInboxRequest>> requests;
    // Walks from the last row to the first, so ticked friends A and C of A, B, C are asked in the
    // order C, A. A ticked row without a friend record is left out.
    for (auto it = rows().rbegin(); it != rows().rend(); ++it) {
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
    // The number after the prefix is the row's place: "ask_friend_2" gives the third row. Without
    // a usable number, or with one past the last row, the answer is null.
    const auto index = FocusButtonList::indexAfter(FOCUS_FRIEND_PREFIX, buttonId);
    if (!index || *index >= rows().size())
        return nullptr;
    return rows()[*index];
}

void ViewAskTickets::remove()
{
    if (destroyed())
        return;
    // The grid, whose callbacks point back at this view, goes first, and the click listener is
    // dropped before its button is destroyed. The base then takes down the frame.
    _grid.destroy();
    _inviteClicked.reset();
    if (_selectAll)
        _selectAll->destroy();
    UtilsDisplay::destroy(_btnInvite);
    _btnInvite.reset();
    PopupView::remove();
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
