/*
 * Lets the player tick as many friends as a sponsor requires, then sends a copy of the sponsor
 * carrying those friends. The constructor and registerView build the frame, the two buttons and an
 * empty grid, and update fills the grid with rows that report back to onSelect and onUnselect.
 * Both keep _countSelect and call refreshRows, which turns the activate button on or off and greys
 * the rows. With too few friends the list gives way to a message and the invite button. Either
 * button closes the pop-up before sending its signal.
 */
#include "views/components/ViewUnlockSponsor.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderUnlockSponsor.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOSponsor.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <any>
#include <utility>

namespace bramble {

using platform::text::Translations;

// The title is empty here because its text contains the number of friends required, known only in
// update.
ViewUnlockSponsor::ViewUnlockSponsor() : PopupView("", LAYOUT) {}

ViewUnlockSponsor::~ViewUnlockSponsor() = default;

void ViewUnlockSponsor::registerView()
{
    PopupView::registerView();
    resizeFrame(FRAME_WIDTH, FRAME_HEIGHT);

    // Wraps a layout part, or logs its absence and returns null, so each result is tested before
    // use.
    auto wrap = [this](const char* name) -> std::shared_ptr<BasicUI> {
        auto part = resolveUI(name);
        if (!part) {
            Log::w(std::string("Warning : ViewUnlockSponsor -> the layout has no ") + name, this);
            return nullptr;
        }
        return std::make_shared<BasicUI>(part);
    };
    _txtNotEnoughFriends = wrap("txtNotEnoughFriends");
    if (_txtNotEnoughFriends) {
        if (auto field = _txtNotEnoughFriends->contentAsTextfield())
            field->setText(Translations::translate(TextKeys::UNLOCKSPONSOR_NOT_ENOUGH_FRIENDS));
        _txtNotEnoughFriends->setVisible(false);
    }
    _sResearch = wrap("sResearch");
    if (_sResearch)
        _sResearch->setVisible(false);

    _btnActive = std::make_shared<UIBigButton>(UIBigButton::BTN_GREEN,
                                               Translations::translate(TextKeys::UNLOCKSPONSOR_ACTIVE));
    // Stays inactive until refreshRows finds enough ticked friends.
    _btnActive->setActive(false);
    // The buttons are centred on their origin.
    const double buttonY = backgroundH() - convertXHD(BUTTON_BOTTOM) - _btnActive->height() / 2;
    // Half the width is subtracted because x is the button's centre. On a background 1000 wide,
    // with a converted margin of 50 and a button 200 wide, x is 850 and the right edge falls at
    // 950.
    _btnActive->setX(backgroundW() - convertXHD(BUTTON_RIGHT) - _btnActive->width() / 2);
    _btnActive->setY(buttonY);
    addChild(_btnActive->content());
    _activeClicked = _btnActive->listen(UIButton::CLICKED, [this](platform::Event&) { onActivate(); });

    _btnInvite = std::make_shared<UIBigButton>(UIBigButton::BTN_BLUE,
                                               Translations::translate(TextKeys::UNLOCKSPONSOR_INVITE));
    // Placed from the activate button, which must have its position already. With that one at 850
    // and 200 wide, a gap of 20 and an invite button 180 wide, x is 850 - 100 - 20 - 90 = 640.
    _btnInvite->setX(_btnActive->x() - _btnActive->width() / 2 - convertXHD(BUTTON_GAP) -
                     _btnInvite->width() / 2);
    _btnInvite->setY(buttonY);
    addChild(_btnInvite->content());
    _inviteClicked = _btnInvite->listen(UIButton::CLICKED, [this](platform::Event&) { onInvite(); });

    if (!_grid.build(resolveUI("sScroller"), contentHolder().get()))
        Log::w("Warning : ViewUnlockSponsor -> the layout has no sScroller", this);
}

void ViewUnlockSponsor::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto unlock = std::dynamic_pointer_cast<DataBuilderUnlockSponsor>(record);
    if (!unlock || !unlock->sponsor) {
        Log::w("Warning : ViewUnlockSponsor -> no sponsor in the record; the pop-up stays empty", this);
        return;
    }
    _sponsor = unlock->sponsor;
    setTitle(TextKeys::fill(Translations::translate(TextKeys::UNLOCKSPONSOR_TITLE),
                            {{"%friends", std::to_string(_sponsor->quantity())}}));

    _grid.fill(
        unlock->friends, [this](UISelectFriend& row) { onSelect(row); }, [this] { onUnselect(); });

    // With 3 rows for a sponsor that requires 5, no selection could ever be enough, so the list
    // and the activate button are hidden and the invite button takes the latter's place.
    if (static_cast<int>(rows().size()) < _sponsor->quantity()) {
        if (_sResearch)
            _sResearch->setVisible(false);
        _btnActive->setVisible(false);
        if (area())
            area()->setVisible(false);
        if (scroller())
            scroller()->setVisible(false);
        _btnInvite->setX(_btnActive->x());
        if (_txtNotEnoughFriends)
            _txtNotEnoughFriends->setVisible(true);
    }
}

// Counts a tick if there is still room. With 3 friends required, the third tick brings the count
// to 3 and activates the button, and a fourth is refused. Without a sponsor the limit is 0 and
// every tick is refused.
void ViewUnlockSponsor::onSelect(UISelectFriend& row)
{
    const int quantity = _sponsor ? _sponsor->quantity() : 0;
    // Enough are ticked already (a tap that reached a greyed row): it stays unticked.
    if (_countSelect >= quantity) {
        row.setChecked(false);
        return;
    }
    ++_countSelect;
    refreshRows();
}

// The count is held at 0 or above, so an extra untick report cannot make a later selection need
// more ticks than required.
void ViewUnlockSponsor::onUnselect()
{
    _countSelect = std::max(0, _countSelect - 1);
    refreshRows();
}

// Once enough are ticked, only the unticked rows are greyed and locked. Ticked rows stay
// touchable, so that unticking one lowers the count and opens the others again.
void ViewUnlockSponsor::refreshRows()
{
    const bool enough = _sponsor && _countSelect >= _sponsor->quantity();
    if (_btnActive)
        _btnActive->setActive(enough);
    for (const auto& row : rows()) {
        const bool greyed = enough && !row->checked();
        row->setTouchable(!greyed);
        row->setAlpha(greyed ? GREYED_ALPHA : 1);
    }
}

void ViewUnlockSponsor::onInvite()
{
    if (_closing)
        return;
    // The flag is shared with onActivate, so only the first click on either button has an effect.
    _closing = true;
    close();
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::NAVIGATION_INVITE_SPONSORS_FRIENDS);
    dispatchSignal(INVITE, _sponsor);
}

void ViewUnlockSponsor::onActivate()
{
    if (_closing || !_sponsor)
        return;
    _closing = true;
    // The chosen friends are set on a clone, so the sponsor held here keeps its own list. The
    // clone is completed before close, so the signal does not depend on the rows still existing.
    auto chosen = _sponsor->cloneSponsor();
    VOSponsor::Friends helpers;
    // Walks the rows from last to first, so ticks on rows 1, 3 and 4 give the helpers in the order
    // 4, 3, 1. A ticked row without a friend record is left out.
    for (auto it = rows().rbegin(); it != rows().rend(); ++it)
        if ((*it)->checked() && (*it)->friendRecord())
            helpers.push_back((*it)->friendRecord()->cloneFriend());
    chosen->setFriends(std::move(helpers));
    close();
    dispatchSignal(UNLOCK_SPONSOR, chosen);
}

// The activate button is returned whether or not it is active. For a friend the first row stands
// in, or null when the grid is empty.
std::shared_ptr<IFocusButton> ViewUnlockSponsor::getFocusButton(const std::string& buttonId)
{
    if (buttonId == FocusButtonList::ACTIVE)
        return _btnActive;
    if (buttonId == FocusButtonList::FRIEND_FARMER)
        return rows().empty() ? nullptr : rows().front();
    return nullptr;
}

// The grid goes first, since its rows call back into this object, then the click listeners, and
// only then the widgets they were attached to.
void ViewUnlockSponsor::remove()
{
    if (destroyed())
        return;
    _grid.destroy();
    _activeClicked.reset();
    _inviteClicked.reset();
    UtilsDisplay::destroy(_txtNotEnoughFriends);
    UtilsDisplay::destroy(_sResearch);
    UtilsDisplay::destroy(_btnActive);
    UtilsDisplay::destroy(_btnInvite);
    _sponsor.reset();
    PopupView::remove();
}

} // namespace bramble
