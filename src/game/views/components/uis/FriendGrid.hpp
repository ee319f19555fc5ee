#pragma once

#include "views/components/uis/UIScroller.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
class ScrollContainer;
} // namespace platform::display

namespace bramble {

class BasicUI;
class UISelectFriend;
class VOFriend;

// The friend pickers' grid: one friend row per friend in columns of four, filled from top to
// bottom, then left to right, in a sideways scroll container beneath the layout's scroll bar,
// which hides while four columns hold every row.
class FriendGrid {
public:
    // Design units, inside the stretched frame of the pickers.
    static constexpr double AREA_X = 20;
    static constexpr double AREA_Y = 208;
    static constexpr double AREA_WIDTH = 1830;
    static constexpr double AREA_HEIGHT = 730;
    static constexpr double ROW_X = 30;
    static constexpr double COLUMN_WIDTH = 500;
    static constexpr double ROW_HEIGHT = 140;
    static constexpr int ROWS_PER_COLUMN = 4;
    static constexpr double END_MARGIN = 530;
    static constexpr int ROWS_WITHOUT_SCROLL = 16;

    using OnSelect = std::function<void(UISelectFriend&)>;
    using OnUnselect = std::function<void()>;

    FriendGrid();
    ~FriendGrid();
    FriendGrid(const FriendGrid&) = delete;
    FriendGrid& operator=(const FriendGrid&) = delete;

    // The area beneath the scroll bar's part; without one it goes into the holder, and false
    // comes back so the caller can warn.
    bool build(const std::shared_ptr<platform::display::DisplayObject>& scrollerPart, const BasicUI* holder);
    // One row per friend, each a copy, placed by the friend's place in the list (a missing record
    // leaves its gap), then the end marker and the scroll bar's visibility.
    void fill(const std::vector<std::shared_ptr<VOFriend>>& friends, OnSelect onSelect, OnUnselect onUnselect);
    void destroy();

    const std::vector<std::shared_ptr<UISelectFriend>>& rows() const { return _rows; }
    const std::shared_ptr<UIScroller>& scroller() const { return _link.scroller; }
    const std::shared_ptr<platform::display::ScrollContainer>& area() const { return _area; }

private:
    std::vector<std::shared_ptr<UISelectFriend>> _rows;
    std::vector<platform::ListenerHandle> _rowListeners;
    std::shared_ptr<platform::display::ScrollContainer> _area;
    ScrollerLink _link;
};

} // namespace bramble
