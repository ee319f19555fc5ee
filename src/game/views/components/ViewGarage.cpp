/*
 * Builds the garage strip and passes choices between it, the panels and the outside. registerView
 * sets up panels and strip, update brings in the level and the animal, and rebuildItems then draws
 * the items of every group at once; showGroupItem merely picks which group's layers are visible
 * and raises the strip. A touched box or a pressed focus box goes through selectItem to the
 * panels. Panel clicks leave as signals carrying _currentItem, and the outcome comes back through
 * the item notices, which replace _currentItem with a clone. After destroyWidgets, _sBoxes is
 * null, which the drawing and strip methods test before they work.
 */
#include "views/components/ViewGarage.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/MoneysList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/commands/build/datas/DataBuilderGarage.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventUser.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/sound/playSound.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/UIFakeFooter.hpp"
#include "views/components/uis/UIPanelBuy.hpp"
#include "views/components/uis/StablePanels.hpp"
#include "views/components/uis/UIPanelInfos.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bramble {

namespace display = platform::display;

namespace {

// items() returns a reference, so the empty answer for an unknown group needs an object that
// outlives the call.
const std::vector<std::shared_ptr<VOAnimalItem>> kNoItems;

// Adds the picture to the sprite's last batch, or to a new one when its texture differs.
void batchInto(display::Sprite& layer, const display::Quad& quad)
{
    if (layer.numChildren() > 0) {
        // Only the topmost child is tried, never an earlier batch with a fitting texture, so
        // pictures keep the order in which they were added.
        auto last = std::dynamic_pointer_cast<display::QuadBatch>(layer.getChildAt(layer.numChildren() - 1));
        if (last && last->addQuad(quad))
            return;
    }
    auto batch = std::make_shared<display::QuadBatch>();
    batch->setTouchable(false);
    batch->addQuad(quad);
    layer.addChild(batch);
}

// The texture and its mirror side by side, meeting at the mirror's x; y as given.
void addMirrored(display::Sprite& layer, const std::shared_ptr<display::Texture>& texture, double leftX,
                 double rightX, double y)
{
    display::Image image(texture);
    image.setY(y);
    // A scale of -1 makes the image extend to the left of its x, so leftX is the right edge of the
    // mirrored half. With leftX equal to rightX the two halves meet exactly there.
    image.setScaleX(-1);
    image.setX(leftX);
    batchInto(layer, image);
    image.setScaleX(1);
    image.setX(rightX);
    batchInto(layer, image);
}

std::shared_ptr<display::Sprite> untouchableLayer()
{
    auto sprite = std::make_shared<display::Sprite>();
    sprite->setTouchable(false);
    return sprite;
}

} // namespace

ViewGarage::ViewGarage()
{
    setName(NAME);
}

// Defined here because the header only forward-declares UIFakeFooter, and the unique_ptr holding
// it needs the complete type to delete it.
ViewGarage::~ViewGarage() = default;

double ViewGarage::stageWidth()
{
    return SplashLayout::stageWidth();
}

double ViewGarage::stageHeight()
{
    return SplashLayout::stageHeight();
}

void ViewGarage::registerView()
{
    BasicView::registerView();
    _panels = std::make_unique<StablePanels>(
        *this, [this](platform::Event& event) { onPanelClicked(event); },
        [this](platform::Event& event) { onPanelDelivery(event); });
    _panels->hide();
    // Until update brings the real level, an item with a levelMin of 0 or more counts as locked.
    _level = -1;
    // Must be set before makeStrip, which places the boxes with it. Rounded down so that the gaps
    // are whole numbers.
    _spacing = std::floor(convertXHD(SPACING));
    makeStrip();

    auto footer = std::make_shared<display::Sprite>();
    // Index 0 puts the footer beneath the strip, which makeStrip has already added.
    addChildAt(footer, 0);
    _uiFakeFooter = std::make_unique<UIFakeFooter>(footer);
}

void ViewGarage::makeStrip()
{
    // Builds everything that lasts as long as the strip: the row of boxes, the frame and the empty
    // layers of each group. The items themselves come later from drawItem. A picture that is not
    // found is logged and its sizes keep their defaults, so the view still registers.
    _sBoxes = std::make_shared<display::Sprite>();
    _qBoxes = std::make_shared<display::QuadBatch>();
    _selector = std::make_shared<display::QuadBatch>();
    _selector->setTouchable(false);

    if (auto texture = GetVantelAssets::getTexture(BOX_TEXTURE)) {
        display::Image half(texture);
        const double w = half.width();
        // The texture is the right half of a box, so a whole box is twice as wide.
        _boxSize = {2 * w, half.height()};
        for (int i = 0; i < BOXES; ++i) {
            const double left = _spacing + i * (_boxSize.x + _spacing);
            // The mirrored half is moved one unit right, so the halves overlap.
            half.setScaleX(-1);
            half.setX(left + w + convertXHD(1));
            _qBoxes->addQuad(half);
            half.setScaleX(1);
            half.setX(left + w);
            _qBoxes->addQuad(half);
        }
    } else {
        Log::w(std::string("Warning : ViewGarage -> no picture \"") + BOX_TEXTURE + "\" for the boxes", this);
    }
    _qBoxes->setY(convertXHD(ROW_Y));
    _sBoxes->addChild(_qBoxes);
    _rowTouch =
        _qBoxes->listen(display::TouchEvent::TOUCH, [this](platform::Event& event) { onRowTouch(event); });

    if (auto close = GetVantelAssets::getTexture(CLOSE_TEXTURE)) {
        display::Image image(close);
        _lockWidth = image.width();
        _lockHeight = image.height();
    } else {
        Log::w(std::string("Warning : ViewGarage -> no picture \"") + CLOSE_TEXTURE + "\" for the locks", this);
    }

    // The box's height stands in when there is no frame picture; otherwise the frame's height
    // decides how far the strip is raised.
    _stripHeight = _boxSize.y;
    if (auto select = GetVantelAssets::getTexture(SELECT_TEXTURE)) {
        display::Image image(select);
        _stripHeight = image.height();
        auto holder = std::make_shared<display::Sprite>();
        // Drawn around its own origin, horizontally and vertically, so that moving the frame to a
        // box only takes setting x to boxCentre.
        addMirrored(*holder, select, 0, 0, -image.height() / 2);
        // One batch: both halves share the texture.
        if (holder->numChildren() > 0)
            _selector = std::dynamic_pointer_cast<display::QuadBatch>(holder->getChildAt(0));
        // The batch is taken out of the temporary holder here and joins the strip further down,
        // after the layers, so that it lies above them.
        _selector->removeFromParent();
        _selector->setTouchable(false);
    } else {
        Log::w(std::string("Warning : ViewGarage -> no picture \"") + SELECT_TEXTURE + "\" for the frame",
               this);
    }
    _selector->setY(convertXHD(ROW_Y) + _boxSize.y / 2);
    _selector->setVisible(false);

    for (Group& group : _groups) {
        group.pictures = untouchableLayer();
        group.locks = untouchableLayer();
        group.texts = untouchableLayer();
    }
    // Pictures, then locks, then texts, each group's at the row's middle; the frame on top.
    for (Group& group : _groups)
        for (const auto& layer : {group.pictures, group.locks, group.texts}) {
            layer->setY(convertXHD(ROW_Y) + _boxSize.y / 2);
            _sBoxes->addChild(layer);
        }
    _sBoxes->addChild(_selector);

    const double rowWidth = BOXES * _boxSize.x + (BOXES - 1) * _spacing;
    // A row narrower than the stage is centred. The extra _spacing is taken off because box 0
    // starts that far inside the strip: with boxes of 200 and gaps of 40 the row is 1160 wide, so
    // on a stage of 1400 the strip's x is 80 and the boxes run from 120 to 1280.
    if (rowWidth < stageWidth())
        _sBoxes->setX(stageWidth() / 2 - rowWidth / 2 - _spacing);
    // Invisible for now, but this y is where the first raise starts from.
    _sBoxes->setY(stripYHidden());
    _sBoxes->setVisible(false);
    addChild(_sBoxes);
}

double ViewGarage::stripYHidden() const
{
    return stageHeight() - _boxSize.y - convertXHD(5);
}

double ViewGarage::stripYRaised() const
{
    return stageHeight() - _stripHeight - convertXHD(10);
}

double ViewGarage::stripYLowered() const
{
    // The row begins ROW_Y, 40 units, below the strip's origin, so with the origin 10 units above
    // the bottom edge the boxes lie past that edge.
    return stageHeight() - convertXHD(10);
}

double ViewGarage::boxCentre(int k) const
{
    // With boxes of 200 and gaps of 40, box 0 is centred at 140 and box 2 at 240 * 2 + 100 + 40 =
    // 620.
    return (_boxSize.x + _spacing) * k + _boxSize.x / 2 + _spacing;
}

int ViewGarage::boxIndexAt(double rowX) const
{
    // One step is a gap plus the box to its right, so an x in a gap counts for the box after it.
    // With boxes of 200 and gaps of 40, 250 gives box 1 although that box starts at 280, and 1200
    // gives 5, which is turned into -1.
    const double step = _boxSize.x + _spacing;
    if (step <= 0 || rowX < 0)
        return -1;
    const int index = static_cast<int>(std::floor(rowX / step));
    return index < BOXES ? index : -1;
}

ViewGarage::Group* ViewGarage::group(const std::string& name)
{
    for (std::size_t i = 0; i < GROUPS.size(); ++i)
        if (name == GROUPS[i])
            return &_groups[i];
    // Also the answer for the empty _currentGroupItem before a group has been shown, which is how
    // selectItem knows that there is nothing to choose from.
    return nullptr;
}

const ViewGarage::Group* ViewGarage::group(const std::string& name) const
{
    // The cast only shares the search: group() changes nothing, and the result is const again for
    // the caller.
    return const_cast<ViewGarage*>(this)->group(name);
}

const std::vector<std::shared_ptr<VOAnimalItem>>& ViewGarage::items(const std::string& name) const
{
    const Group* found = group(name);
    return found ? found->items : kNoItems;
}

display::Sprite* ViewGarage::pictures(const std::string& name) const
{
    const Group* found = group(name);
    return found ? found->pictures.get() : nullptr;
}

display::Sprite* ViewGarage::locks(const std::string& name) const
{
    const Group* found = group(name);
    return found ? found->locks.get() : nullptr;
}

display::Sprite* ViewGarage::lockTexts(const std::string& name) const
{
    const Group* found = group(name);
    return found ? found->texts.get() : nullptr;
}

void ViewGarage::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    auto data = std::dynamic_pointer_cast<DataBuilderGarage>(record);
    // A record of another type, or one without an animal, leaves the level, the animal and the
    // drawn items as they were.
    if (!data || !data->animal) {
        Log::w("Warning : ViewGarage -> no animal to dress", this);
        return;
    }
    // Level and animal both have to be in place before rebuildItems, as drawItem compares each
    // item's levelMin with _level.
    _level = data->level.get();
    _animal = data->animal;
    rebuildItems();
}

void ViewGarage::readItems()
{
    // _groups has no names of its own: entry i belongs to GROUPS[i], and group() and
    // showGroupLayers rely on the same pairing. Without an animal the lists become empty.
    for (std::size_t i = 0; i < GROUPS.size(); ++i)
        _groups[i].items = _animal ? _animal->getItemsByGroupItem(GROUPS[i]) : VOAnimal::Items{};
}

void ViewGarage::clearGroups()
{
    // The layers are emptied but kept, so their place in the strip and their visibility survive a
    // redraw. The null test covers a call before makeStrip has made them.
    for (Group& group : _groups)
        for (const auto& layer : {group.pictures, group.locks, group.texts})
            if (layer)
                layer->removeChildren(0, -1, true);
}

void ViewGarage::rebuildItems()
{
    if (destroyed() || !_sBoxes)
        return;
    clearGroups();
    readItems();
    for (Group& group : _groups)
        for (std::size_t k = 0; k < group.items.size(); ++k)
            if (group.items[k])
                drawItem(group, *group.items[k], static_cast<int>(k));
    if (panelInfos())
        panelInfos()->updateAnimal(_animal);
}

void ViewGarage::drawItem(Group& group, const VOAnimalItem& item, int k)
{
    const double centre = boxCentre(k);
    // The picture's name is the type followed directly by the skin number, so type "hat" with skin
    // 3 looks for "hat3".
    const std::string bone = item.type() + std::to_string(item.skinId());
    if (auto image = AssetsItems::getItemImage(item.groupItem(), bone)) {
        // Clears whatever transform the image came with, so that width and height are those of the
        // plain picture and the placing below can count from its top left corner.
        image->setPivotX(0);
        image->setPivotY(0);
        image->setRotation(0);
        image->setScaleX(1);
        image->setScaleY(1);
        const double w = image->width();
        const double h = image->height();
        // Pictures are only shrunk, never enlarged. Height is tested first, then the width that
        // results. In a box of 200 by 200 a picture of 300 by 200 first gets 140 / 200 = 0.7, is
        // still 210 wide against a limit of 160, and ends at 160 / 300, about 0.53.
        double scale = 1;
        if (h > PICTURE_MAX_HEIGHT * _boxSize.y && h > 0)
            scale = PICTURE_MAX_HEIGHT * _boxSize.y / h;
        if (w * scale > PICTURE_MAX_WIDTH * _boxSize.x && w > 0)
            scale = PICTURE_MAX_WIDTH * _boxSize.x / w;
        image->setScaleX(scale);
        image->setScaleY(scale);
        image->setX(centre - w * scale / 2);
        image->setY(-h * scale / 2);
        batchInto(*group.pictures, *image);
    } else {
        // An empty box rather than another item's picture.
        Log::w("Warning : ViewGarage -> the pack \"" + item.groupItem() + "\" has no item \"" + bone + "\"",
               this);
    }

    // An item whose levelMin equals the level is open, matching the test in selectItem. What
    // follows is drawn for locked items only.
    if (item.levelMin() <= _level)
        return;
    if (auto close = GetVantelAssets::getTexture(CLOSE_TEXTURE)) {
        const double c = _lockWidth;
        // The cover texture is half a cover, so 2 * c is the full width. With c = 100 and gaps of
        // 40, box 0 gives 240 - 100 = 140, the same as boxCentre when covers and boxes are equally
        // wide.
        const double x = (2 * c + _spacing) * (k + 1) - c;
        addMirrored(*group.locks, close, x, x, -_lockHeight / 2);
    }
    std::string text = platform::text::Translations::translate(TextKeys::GARAGE_AVAILABLE_AT_LEVEL);
    const std::string mark = "%level%";
    const std::string level = std::to_string(item.levelMin());
    // Replaces each mark in the translation and continues searching behind the inserted number, so
    // inserted text is not scanned again.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + level.size()))
        text.replace(at, mark.size(), level);
    const double width = 2 * _lockWidth;
    auto field = std::make_shared<display::TextField>(width, _lockHeight, text, LOCK_FONT,
                                                      convertXHD(LOCK_FONT_SIZE), 0xFFFFFF);
    field->setHAlign(display::HAlign::Center);
    field->setVAlign(display::VAlign::Center);
    field->setAutoScale(true);
    field->setTouchable(false);
    // The pivot is the field's middle, so the text turns around its centre and x and y below place
    // that centre.
    field->setPivotX(width / 2);
    field->setPivotY(_lockHeight / 2);
    field->setX((2 * _lockWidth + _spacing) * (k + 1) - _lockWidth);
    field->setY(-LOCK_TEXT_LIFT * _lockHeight);
    field->setRotation(LOCK_ROTATION_DEGREES * std::numbers::pi / 180);
    group.texts->addChild(field);
}

void ViewGarage::stopStripTweens()
{
    // There may be no current stage, and then there is no juggler to ask. Has to run while _sBoxes
    // is still set, since the tweens are found by that pointer.
    if (auto* stage = display::Stage::current(); stage && _sBoxes)
        stage->juggler().removeTweens(_sBoxes.get());
}

void ViewGarage::showGroupLayers(const std::string& name)
{
    for (std::size_t i = 0; i < GROUPS.size(); ++i) {
        const bool shown = name == GROUPS[i];
        for (const auto& layer : {_groups[i].pictures, _groups[i].locks, _groups[i].texts})
            if (layer)
                layer->setVisible(shown);
    }
}

void ViewGarage::showGroupItem(const std::string& name)
{
    // An unknown group name is ignored, so _currentGroupItem holds either nothing or one of
    // GROUPS.
    if (destroyed() || !_sBoxes || !group(name))
        return;
    const double rowWidth = BOXES * _boxSize.x + (BOXES - 1) * _spacing;
    // A row too wide to be centred starts at the stage's left edge; a narrower one keeps the x
    // that makeStrip gave it.
    if (rowWidth >= stageWidth())
        _sBoxes->setX(0);
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    tweenVantel(_sBoxes, RAISE_SECONDS, {{"y", stripYRaised()}}, std::move(options));
    _strip = Strip::Raised;
    _currentGroupItem = name;
    _sBoxes->setVisible(true);
    // The frame marked a box of the group shown until now, so it stays hidden until a box is
    // touched again.
    _selector->setVisible(false);
    showGroupLayers(name);
}

void ViewGarage::hideBoxes()
{
    if (destroyed() || !_sBoxes)
        return;
    tweenVantel(_sBoxes, LOWER_SECONDS, {{"y", stripYLowered()}});
    _strip = Strip::Lowered;
    // With no current item, onPanelClicked ignores clicks from the panels. The strip itself stays
    // visible and is only moved down.
    _currentItem.reset();
    if (panelBuy())
        panelBuy()->update(nullptr);
    if (panelInfos()) {
        panelInfos()->updateItem(nullptr);
        panelInfos()->updateAnimal(_animal);
    }
}

void ViewGarage::onRowTouch(platform::Event& event)
{
    auto* touch = dynamic_cast<display::TouchEvent*>(&event);
    if (!touch || !_qBoxes)
        return;
    // Only the start of a touch chooses a box; moving or lifting the finger does nothing here.
    auto began = touch->getTouch(_qBoxes.get(), display::TouchPhase::Began);
    if (!began)
        return;
    const display::Point local = _qBoxes->globalToLocal({began->globalX(), began->globalY()});
    const int index = boxIndexAt(local.x);
    if (index < 0)
        return;
    // selectItem has to come first in this test: it also returns false when the view ended during
    // the panel's update, and then _selector must not be read. After a refused choice the frame
    // stays where it was.
    if (selectItem(index) && _selector) {
        _selector->setX(boxCentre(index));
        _selector->setVisible(true);
    }
}

bool ViewGarage::selectItem(int k)
{
    const Group* chosen = group(_currentGroupItem);
    if (!chosen || k < 0 || k >= static_cast<int>(chosen->items.size()))
        return false;
    auto item = chosen->items[static_cast<std::size_t>(k)];
    // Empty boxes and locked items are refused before the sound plays, and the current item is
    // kept.
    if (!item || item->levelMin() > _level)
        return false;
    playSound(SoundsList::PRESS);
    _currentItem = item;
    // The buy panel may announce a delivery run out from inside its update.
    const platform::Lifetime::Ref alive = lifetime();
    if (panelBuy())
        panelBuy()->update(_currentItem);
    // The reference is asked before destroyed(), because destroyed() reads this object, which may
    // no longer exist.
    if (!alive.alive() || destroyed())
        return false;
    if (panelInfos())
        panelInfos()->updateItem(_currentItem);
    return true;
}

void ViewGarage::onPanelClicked(platform::Event& event)
{
    auto* basic = dynamic_cast<vantel::EventBasic*>(&event);
    // The pointer form of any_cast gives null unless the data is exactly a std::string, so other
    // events are ignored without an exception.
    const auto* action = basic ? std::any_cast<std::string>(&basic->data()) : nullptr;
    if (!action || !_currentItem)
        return;
    if (*action == UIPanelBuy::BUY_HARD || *action == UIPanelBuy::BUY_SOFT) {
        auto request = std::make_shared<EventAnimalItem>(
            EventAnimalItem::CMD_BUY, this, _currentItem,
            *action == UIPanelBuy::BUY_HARD ? MoneysList::HARD : MoneysList::SOFT);
        // Nothing is changed here. The view waits for a notice about the item and redraws the
        // panels from that.
        dispatchSignal(BUY_ITEM, request);
    } else if (*action == UIPanelBuy::EQUIP) {
        dispatchSignal(EQUIP_ITEM, _currentItem);
    } else if (*action == UIPanelBuy::UNEQUIP) {
        dispatchSignal(UNEQUIP_ITEM, _currentItem);
    }
}

void ViewGarage::onPanelDelivery(platform::Event& event)
{
    auto* basic = dynamic_cast<vantel::EventBasic*>(&event);
    // The data must be held as a pointer to the base record, since any_cast does not convert
    // between pointer types. The cast below then drops records that are not animal items.
    const auto* record = basic ? std::any_cast<std::shared_ptr<VOShopRecord>>(&basic->data()) : nullptr;
    auto item = record ? std::dynamic_pointer_cast<VOAnimalItem>(*record) : nullptr;
    if (item)
        dispatchSignal(DELIVERY_ITEM, item);
}

void ViewGarage::onUserUpdated(EventUser& event)
{
    const auto user = event.user();
    if (!user || !user->level())
        return;
    const int level = user->level()->id();
    // An update that leaves the level alone cannot change which items are locked, so the redraw is
    // skipped.
    if (level == _level)
        return;
    _level = level;
    rebuildItems();
    if (!_currentGroupItem.empty())
        showGroupItem(_currentGroupItem);
}

void ViewGarage::onAnimalUpdated(EventAnimal& event)
{
    const auto animal = event.animal();
    // News about another animal is ignored, but while there is none yet the first one is taken.
    if (!animal || (_animal && animal->id() != _animal->id()))
        return;
    _animal = animal;
    // Only the lists are read again; pictures and covers stay as the last rebuildItems drew them.
    readItems();
    if (panelInfos()) {
        panelInfos()->updateAnimal(_animal);
        panelInfos()->updateItem(_currentItem);
    }
}

void ViewGarage::onItemNotice(EventAnimalItem& event)
{
    const auto item = event.animalItem();
    // With an item chosen, only notices with its id count. With none chosen, the item of the
    // notice becomes the current one.
    if (!item || (_currentItem && item->id() != _currentItem->id()))
        return;
    // From here on the current item is a clone and not the object in the group's list, so items
    // have to be compared by id and not by pointer.
    _currentItem = item->cloneAnimalItem();
    const platform::Lifetime::Ref alive = lifetime();
    if (panelBuy())
        panelBuy()->update(_currentItem);
    // The same guard as in selectItem: the buy panel's update can set off listeners that end this
    // view.
    if (!alive.alive() || destroyed())
        return;
    if (panelInfos())
        panelInfos()->updateItem(_currentItem);
}

void ViewGarage::onAnimalItemEquipped(EventAnimalItem& event)
{
    // All four item notices are handled alike, because the item they carry already holds its new
    // state.
    onItemNotice(event);
}

void ViewGarage::onAnimalItemUnequipped(EventAnimalItem& event)
{
    onItemNotice(event);
}

void ViewGarage::onAnimalItemUpdated(EventAnimalItem& event)
{
    onItemNotice(event);
}

void ViewGarage::onAnimalItemDelivered(EventAnimalItem& event)
{
    onItemNotice(event);
}

void ViewGarage::show(const std::string& transition)
{
    BasicView::show(transition);
}

void ViewGarage::hide(const std::string& transition)
{
    BasicView::hide(transition);
    if (_panels) {
        // Listening stops before the panels are hidden, so they can no longer call back into a
        // view that is closing.
        _panels->stopListening();
        _panels->hide();
    }
    _hiddenSignal.start(*this, HIDDEN_DELAY);
}

std::shared_ptr<IFocusButton> ViewGarage::getFocusButton(const std::string& buttonId)
{
    if (buttonId == FocusButtonList::BUY_SOFT || buttonId == FocusButtonList::BUY_HARD ||
        buttonId == FocusButtonList::EQUIP || buttonId == FocusButtonList::UNEQUIP)
        return panelBuy() ? panelBuy()->getFocusButton(buttonId) : nullptr;
    const std::string prefix = "garage_item_";
    // Exactly one character may follow the prefix: "garage_item_3" gives 3, while "garage_item_12"
    // is refused by its length. A letter or a digit from 5 up fails the range test below.
    if (buttonId.size() != prefix.size() + 1 || buttonId.compare(0, prefix.size(), prefix) != 0)
        return nullptr;
    const int n = buttonId.back() - '0';
    if (n < 0 || n >= BOXES || destroyed() || !_sBoxes)
        return nullptr;
    // Asked again while its box is out (lifted by the tutorial, looked for by a press): the
    // same one, which the player may be about to press.
    if (_uiBtnFTUItem && _ftuItemIndex == n)
        return _uiBtnFTUItem;
    // Must come before the index is stored, as it sets _ftuItemIndex back to -1.
    dropFocusBox();
    _ftuItemIndex = n;
    auto content = std::make_shared<display::Sprite>();
    auto area = std::make_shared<display::Quad>(_boxSize.x, _boxSize.y, 0xFFFFFF);
    // Invisible, but it gives the button the area of a whole box, centred on the content's origin.
    area->setAlpha(0);
    area->setX(-_boxSize.x / 2);
    area->setY(-_boxSize.y / 2);
    content->addChild(area);
    // The content is a child of the view and not of the strip, so the strip's x has to be added.
    content->setX(_sBoxes->x() + _boxSize.x / 2 + (_boxSize.x + convertXHD(SPACING)) * n + convertXHD(SPACING));
    // Worked out for the raised strip, wherever the strip is now. The raised origin is 10 units
    // higher than the stage height less the strip height, and the row lies 40 below it, which
    // leaves the 30 of FOCUS_Y.
    content->setY(stageHeight() - _stripHeight + convertXHD(FOCUS_Y) + _boxSize.y / 2);
    addChild(content);
    _uiBtnFTUItem = std::make_shared<UIButton>(content, "none", n);
    _focusClick = _uiBtnFTUItem->listen(UIButton::CLICKED, [this, n](platform::Event&) { onFocusBoxPressed(n); });
    return _uiBtnFTUItem;
}

void ViewGarage::onFocusBoxPressed(int k)
{
    // Still answering its own press: destroyed now, freed later.
    _retiredFTUItem = std::move(_uiBtnFTUItem);
    // This releases the listener that is calling this method, so the box number is used from the
    // parameter k and not from the lambda.
    _focusClick.reset();
    if (_retiredFTUItem)
        _retiredFTUItem->destroy();
    // Comes last because the panel update inside it can end the view, after which no member may be
    // touched.
    selectItem(k);
}

void ViewGarage::dropFocusBox()
{
    _focusClick.reset();
    if (_uiBtnFTUItem) {
        _uiBtnFTUItem->destroy();
        _uiBtnFTUItem.reset();
    }
    _ftuItemIndex = -1;
    // A button pressed earlier is freed here, when another box is asked for, rather than during
    // its own press.
    _retiredFTUItem.reset();
}

void ViewGarage::destroyWidgets()
{
    // Called from both remove and onPreDestroy, so each step must cope with running a second time.
    // Callbacks are cut first, then the tweens, while the strip still exists. _retiredFTUItem is
    // left alone, as this can run from within that button's press.
    if (_panels)
        _panels->stopListening();
    _rowTouch.reset();
    _hiddenSignal.cancel();
    stopStripTweens();
    clearGroups();
    if (_sBoxes) {
        _sBoxes->removeFromParent();
        _sBoxes.reset();
    }
    _panels.reset();
    _focusClick.reset();
    if (_uiBtnFTUItem) {
        _uiBtnFTUItem->destroy();
        _uiBtnFTUItem.reset();
    }
    if (_uiFakeFooter) {
        _uiFakeFooter->destroy();
        _uiFakeFooter.reset();
    }
}

void ViewGarage::onPreDestroy()
{
    destroyWidgets();
}

void ViewGarage::remove()
{
    if (_removed)
        return;
    // Set before the work starts, so that a second call made during the removal returns at once.
    _removed = true;
    destroyWidgets();
    BasicView::remove();
    // The atlas goes last, after the strip and panels that show its pictures have been taken down.
    GetVantelAssets::removeTextureAtlas(TEXTURES);
}

} // namespace bramble
