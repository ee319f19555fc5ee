/*
 * Lays out friend rows in a scroll area and reports their selection through two callbacks. build()
 * creates the area and links it to a scroll bar, fill() adds the rows with their listeners, and
 * destroy() takes everything down. fill() does nothing until build() has made the area, nor after
 * destroy().
 */
#include "views/components/uis/FriendGrid.hpp"

#include "models/vos/VOFriend.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/display/Sprite.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

FriendGrid::FriendGrid() = default;

FriendGrid::~FriendGrid() = default;

bool FriendGrid::build(const std::shared_ptr<display::DisplayObject>& scrollerPart, const BasicUI* holder)
{
    _area = std::make_shared<display::ScrollContainer>(convertXHD(AREA_WIDTH), convertXHD(AREA_HEIGHT));
    _area->setX(convertXHD(AREA_X));
    _area->setY(convertXHD(AREA_Y));
    _link = linkScroller(scrollerPart, _area, [this] {
        // A drag keeps its release from the row it began on, which would stay pressed.
        for (const auto& row : _rows)
            if (const auto& back = row->back()) {
                back->setScaleX(back->defaultScale().x);
                back->setScaleY(back->defaultScale().y);
            }
    });
    if (_link.scroller)
        return true;
    // With no holder the area is added nowhere here, and the result is still false.
    if (auto container = holder ? holder->contentAsContainer() : nullptr)
        container->addChild(_area);
    return false;
}

// Rows are appended to those already there and placed from the first cell on every call, so a
// refill needs destroy() and build() before it.
void FriendGrid::fill(const std::vector<std::shared_ptr<VOFriend>>& friends, OnSelect onSelect, OnUnselect onUnselect)
{
    if (!_area)
        return;
    for (std::size_t index = 0; index < friends.size(); ++index) {
        const auto& record = friends[index];
        if (!record)
            continue;
        auto holder = std::make_shared<display::Sprite>();
        const int i = static_cast<int>(index);
        holder->setX(convertXHD(ROW_X + COLUMN_WIDTH * (i / ROWS_PER_COLUMN)));
        holder->setY(convertXHD(ROW_HEIGHT * (i % ROWS_PER_COLUMN)));
        _area->addItem(holder);
        auto row = std::make_shared<UISelectFriend>(holder);
        row->setFriend(record->cloneFriend());
        // A plain pointer is enough because destroy() drops the listeners before the rows.
        // Capturing the shared pointer could let a row's own listener keep it alive.
        UISelectFriend* raw = row.get();
        _rowListeners.push_back(row->listen(UISelectFriend::SELECT, [onSelect, raw](platform::Event&) {
            if (onSelect)
                onSelect(*raw);
        }));
        _rowListeners.push_back(row->listen(UISelectFriend::UNSELECT, [onUnselect](platform::Event&) {
            if (onUnselect)
                onUnselect();
        }));
        _rows.push_back(std::move(row));
    }
    if (!_rows.empty()) {
        // Widens what can be scrolled past the last column.
        auto end = std::make_shared<display::Quad>(1, 1, 0xFFFFFF);
        end->setAlpha(0);
        end->setTouchable(false);
        // Rows are added in order, so the last one stands in the rightmost column. If that is
        // column 4, at x 2030, the marker lands at 2560, in design units.
        end->setX(_rows.back()->x() + convertXHD(END_MARGIN));
        _area->addItem(end);
    }
    // Counts the rows built, not the list's entries: 18 entries with 2 missing records make 16
    // rows, and the bar hides.
    if (_link.scroller && static_cast<int>(_rows.size()) <= ROWS_WITHOUT_SCROLL)
        _link.scroller->setVisible(false);
}

void FriendGrid::destroy()
{
    // Handles go first: the drag callback walks the rows and the select listeners hold plain
    // pointers to them, so none may fire while the rows are being destroyed.
    _link.barMoved.reset();
    _link.areaScrolled.reset();
    _rowListeners.clear();
    for (auto& row : _rows)
        UtilsDisplay::destroy(row);
    _rows.clear();
    UtilsDisplay::destroy(_link.scroller);
    _link.scroller.reset();
    UtilsDisplay::destroy(_area);
    _area.reset();
}

} // namespace bramble
