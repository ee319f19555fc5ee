/*
 * Builds the inbox pop-up in two stages: registerView makes the accept button, the select-all
 * control and the scrolling area, then buildRows fills that area from a request list, which comes
 * from the data record or later from an inbox event. Row ticks, select-all and rebuilds end in
 * setCountSelect, which sets both controls from one number. Accepting sends the ticked requests
 * out as a signal and leaves the rows as they are.
 */
#include "views/components/ViewInbox.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "controllers/events/EventInbox.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/UISelectAll.hpp"
#include "views/components/uis/inbox/UIInboxRequest.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

ViewInbox::ViewInbox() : PopupView(Translations::translate(TextKeys::INBOX_TITLE), LAYOUT) {}

ViewInbox::~ViewInbox() = default;

void ViewInbox::registerView()
{
    // The frame gets its size before the accept button is placed, because the button's position is
    // measured back from the background's right and bottom edges.
    PopupView::registerView();
    resizeFrame(FRAME_WIDTH, FRAME_HEIGHT);

    _btnAccept = std::make_shared<UIBigButton>(UIBigButton::BTN_GREEN,
                                               Translations::translate(TextKeys::GENERIC_BUTTON_ACCEPT));
    _btnAccept->setActive(false);
    // The button is centred on its origin.
    _btnAccept->setX(backgroundW() - convertXHD(BUTTON_RIGHT) - _btnAccept->width() / 2);
    _btnAccept->setY(backgroundH() - convertXHD(BUTTON_BOTTOM) - _btnAccept->height() / 2);
    addChild(_btnAccept->content());
    _acceptClicked = _btnAccept->listen(UIButton::CLICKED, [this](platform::Event&) { onAccept(); });

    _selectAll = std::make_unique<UISelectAll>([this](const std::string& name) { return resolveUI(name); },
                                               Translations::translate(TextKeys::GENERIC_BUTTON_SELECTALL),
                                               [this] { onSelectAll(); });

    _area = std::make_shared<display::ScrollContainer>(convertXHD(AREA_WIDTH), convertXHD(AREA_HEIGHT), true);
    _area->setX(convertXHD(AREA_X));
    _area->setY(convertXHD(AREA_Y));
    _link = linkScroller(resolveUI("sScroller"), _area);
    if (!_link.scroller) {
        Log::w("Warning : ViewInbox -> the layout has no sScroller", this);
        if (auto holder = contentHolder() ? contentHolder()->contentAsContainer() : nullptr)
            holder->addChild(_area);
    }
    // Runs last, once the accept button and the select-all control both exist, so that they start
    // in the state of an empty selection.
    setCountSelect(0);
}

void ViewInbox::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    // The cast gives null for a missing record as well as for one of another type; both end in an
    // empty list.
    auto inbox = std::dynamic_pointer_cast<DataBuilderInbox>(record);
    if (!inbox)
        Log::w("Warning : ViewInbox -> no inbox record; the list stays empty", this);
    buildRows(inbox ? inbox->requests : RequestList{});
}

void ViewInbox::onInboxUpdated(EventInbox& event)
{
    // Old rows must go first: buildRows appends to _rows and takes each position from its size, so
    // leftovers would push the new list down.
    destroyRows();
    if (_area)
        _area->setVerticalScrollPosition(0);
    if (_link.scroller)
        _link.scroller->update(0);
    buildRows(event.requests().value_or(RequestList{}));
}

void ViewInbox::buildRows(const RequestList& requests)
{
    if (_area) {
        for (const auto& vo : requests) {
            // Kinds the game does not act on get no row.
            if (!vo || !vo->validType())
                continue;
            auto holder = std::make_shared<display::Sprite>();
            // Placed by the number of rows built so far, not by the index in requests, so a
            // skipped request leaves no gap. With three requests of which the second is skipped,
            // the rows sit at 0 and 164 design units.
            holder->setY(convertXHD(ROW_HEIGHT * static_cast<double>(_rows.size())));
            _area->addItem(holder);
            auto row = std::make_shared<UIInboxRequest>(holder, vo);
            _rowListeners.push_back(row->listen(UIInboxRequest::CHECKED, [this](platform::Event&) { recount(); }));
            _rows.push_back(std::move(row));
        }
    }
    setCountSelect(0);
}

void ViewInbox::destroyRows()
{
    // The handles are dropped before the rows, so that no tick can call recount while the rows are
    // being destroyed.
    _rowListeners.clear();
    for (auto& row : _rows)
        UtilsDisplay::destroy(row);
    _rows.clear();
}

void ViewInbox::recount()
{
    int count = 0;
    for (const auto& row : _rows)
        count += row->checked() ? 1 : 0;
    setCountSelect(count);
}

void ViewInbox::setCountSelect(int count)
{
    _countSelect = count;
    // With three rows, a count of 2 leaves select-all unticked and 3 ticks it. With no rows, 0
    // would equal the size, which is why zero is tested separately.
    if (_selectAll)
        _selectAll->setTicked(count != 0 && count == static_cast<int>(_rows.size()));
    if (_btnAccept)
        _btnAccept->setActive(count != 0);
}

void ViewInbox::onSelectAll()
{
    for (const auto& row : _rows)
        row->setChecked(true);
    setCountSelect(static_cast<int>(_rows.size()));
}

void ViewInbox::onAccept()
{
    // The ticks are read from the rows themselves, not from _countSelect, and the requests keep
    // the order of the list.
    RequestList accepted;
    for (const auto& row : _rows)
        if (row->checked())
            accepted.push_back(row->vo());
    if (accepted.empty())
        return;
    dispatchSignal(DELETE, accepted);
}

std::shared_ptr<IFocusButton> ViewInbox::getFocusButton(const std::string& buttonId)
{
    if (buttonId == FocusButtonList::INBOX_ACCEPT)
        return _btnAccept;
    if (buttonId == FocusButtonList::INBOX_SELECT_ALL)
        return _selectAll ? _selectAll->button() : nullptr;
    // "inbox_row_2" means the third row, so it needs at least three of them. The number counts
    // built rows, not the requests received.
    const auto index = FocusButtonList::indexAfter(FOCUS_ROW_PREFIX, buttonId);
    if (!index || *index >= _rows.size())
        return nullptr;
    return _rows[*index];
}

void ViewInbox::show(const std::string& transition)
{
    unflatten();
    PopupView::show(transition);
}

void ViewInbox::hide(const std::string& transition)
{
    // The slide-out draws one baked copy.
    flatten();
    PopupView::hide(transition);
}

void ViewInbox::remove()
{
    if (destroyed())
        return;
    // Listeners go before the widgets they watch. The pointers reset below also make a later
    // buildRows or setCountSelect skip the area and the accept button.
    _link.barMoved.reset();
    _link.areaScrolled.reset();
    destroyRows();
    _acceptClicked.reset();
    if (_selectAll)
        _selectAll->destroy();
    UtilsDisplay::destroy(_link.scroller);
    _link.scroller.reset();
    UtilsDisplay::destroy(_area);
    _area.reset();
    UtilsDisplay::destroy(_btnAccept);
    _btnAccept.reset();
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
    PopupView::remove();
}

} // namespace bramble
