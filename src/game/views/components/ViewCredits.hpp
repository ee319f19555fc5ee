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

class IDataBuilder;
class UICreditPack;

// The credits shop: the packs on offer as tiles in a row that scrolls sideways, each with its
// price button. A price button signals "ViewCredits.BUY" with its pack; the shop stays open.
class ViewCredits : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewCredits";
    static constexpr const char* LAYOUT = "popupCredits";
    static inline const std::vector<std::string> TEXTURES{"popupCredits"};
    static constexpr const char* BUY = "ViewCredits.BUY";
    // The price button of tile i answers this prefix followed by i.
    static constexpr const char* FOCUS_PACK_PREFIX = "credit_pack_";

    // Design units. The row of tiles needs a wider frame than the shared one.
    static constexpr double FRAME_WIDTH = 1870;
    static constexpr double FRAME_HEIGHT = 1040;
    static constexpr double AREA_X = 20;
    static constexpr double AREA_Y = 208;
    static constexpr double AREA_WIDTH = 1830;
    static constexpr double AREA_HEIGHT = 730;
    static constexpr double TILE_X = 40;
    static constexpr double TILE_GAP = 20;
    static constexpr double END_MARGIN = 40;

    ViewCredits();
    ~ViewCredits() override;

    static ViewClass viewClass() { return ViewClass::of<ViewCredits>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void remove() override;

    // "credit_pack_0", "credit_pack_1", ...: the price button of that tile.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::vector<std::shared_ptr<UICreditPack>>& tiles() const { return _tiles; }
    const std::shared_ptr<UIScroller>& scroller() const { return _link.scroller; }
    const std::shared_ptr<platform::display::ScrollContainer>& area() const { return _area; }

    std::string_view packageName() const override { return "views.components"; }

private:
    std::shared_ptr<platform::display::ScrollContainer> _area;
    ScrollerLink _link;
    std::vector<std::shared_ptr<UICreditPack>> _tiles;
    std::vector<platform::ListenerHandle> _tileListeners;
};

} // namespace bramble
