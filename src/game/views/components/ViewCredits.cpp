/*
 * Lays pack tiles out in a row inside a scroll area and passes a tile's purchase on as the view's
 * own signal. registerView() has to run before update(), because it creates the area the tiles go
 * into. Layout, focus lookup and teardown all work from the same list of tiles, so a tile's place
 * in that list is also its place on screen and its focus number.
 */
#include "views/components/ViewCredits.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderCredits.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/credits/UICreditPack.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/ScrollContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/text/Translations.hpp"

#include <any>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

ViewCredits::ViewCredits() : PopupView(Translations::translate(TextKeys::CREDITS_BUY_TITLE), LAYOUT) {}

ViewCredits::~ViewCredits() = default;

void ViewCredits::registerView()
{
    PopupView::registerView();
    resizeFrame(FRAME_WIDTH, FRAME_HEIGHT);

    _area = std::make_shared<display::ScrollContainer>(convertXHD(AREA_WIDTH), convertXHD(AREA_HEIGHT));
    _area->setX(convertXHD(AREA_X));
    _area->setY(convertXHD(AREA_Y));
    // The link keeps the scroller together with its two listener handles. When the layout has no
    // scroller the area is added to the content holder by hand, so the tiles can still be seen.
    _link = linkScroller(resolveUI("sScroller"), _area);
    if (!_link.scroller) {
        Log::w("Warning : ViewCredits -> the layout has no sScroller", this);
        if (auto holder = contentHolder() ? contentHolder()->contentAsContainer() : nullptr)
            holder->addChild(_area);
    }
}

void ViewCredits::update(std::shared_ptr<IDataBuilder> record)
{
    PopupView::update(record);
    auto credits = std::dynamic_pointer_cast<DataBuilderCredits>(record);
    if (!credits) {
        Log::w("Warning : ViewCredits -> no packs in the record; the shop stays empty", this);
        return;
    }
    if (!_area)
        return;
    for (const auto& pack : credits->packs) {
        // Null packs are skipped without leaving a gap, since the place comes from the tiles built
        // so far, not from the record.
        if (!pack)
            continue;
        auto holder = std::make_shared<display::Sprite>();
        _area->addItem(holder);
        auto tile = std::make_shared<UICreditPack>(holder, pack);
        const double i = static_cast<double>(_tiles.size());
        // For a tile 300 design units wide, the third one (i = 2) starts at 40 + 2 * (300 + 20) =
        // 680.
        tile->setX(convertXHD(TILE_X) + i * (tile->width() + convertXHD(TILE_GAP)));
        _tileListeners.push_back(tile->listen(UICreditPack::BUY, [this](platform::Event& event) {
            // This form of any_cast gives null on another type instead of throwing, so a foreign
            // payload sends no signal.
            const auto* bought = std::any_cast<std::shared_ptr<VOPack>>(&static_cast<vantel::EventBasic&>(event).data());
            if (bought && *bought)
                dispatchSignal(BUY, *bought);
        }));
        _tiles.push_back(std::move(tile));
    }
    if (!_tiles.empty()) {
        // The scrolling range ends with a margin after the last tile.
        auto end = std::make_shared<display::Sprite>();
        const auto& last = _tiles.back();
        end->setX(last->x() + last->width() + convertXHD(END_MARGIN));
        end->setTouchable(false);
        _area->addItem(end);
    }
}

std::shared_ptr<IFocusButton> ViewCredits::getFocusButton(const std::string& buttonId)
{
    // With three tiles, "credit_pack_2" finds the last one and "credit_pack_3" gives null.
    const auto index = FocusButtonList::indexAfter(FOCUS_PACK_PREFIX, buttonId);
    if (!index || *index >= _tiles.size())
        return nullptr;
    return _tiles[*index]->button();
}

void ViewCredits::remove()
{
    if (destroyed())
        return;
    // The handles go before the scroller and the area they connect, so neither can call into the
    // other during teardown.
    _link.barMoved.reset();
    _link.areaScrolled.reset();
    _tileListeners.clear();
    for (auto& tile : _tiles)
        UtilsDisplay::destroy(tile);
    _tiles.clear();
    UtilsDisplay::destroy(_link.scroller);
    _link.scroller.reset();
    UtilsDisplay::destroy(_area);
    _area.reset();
    PopupView::remove();
    // The atlases are released last, after the tiles and the pop-up have been taken down.
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
