/*
 * Fills a shop tile from its pack once, in the constructor, and then keeps just two display parts.
 * First the picture, flap, title, amount and icons are written into the layout's "sCreditPack"
 * group, which is baked into one image and destroyed. Then "sButton" becomes the price button,
 * whose click is passed on as a BUY event carrying the pack. The two steps don't depend on each
 * other: a layout without one part still gets the other. After the bake the texts can't be
 * changed, so the strings and flags stay behind as members.
 */
#include "views/components/uis/credits/UICreditPack.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/replaceText.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

UICreditPack::UICreditPack(std::shared_ptr<display::DisplayObject> holder, std::shared_ptr<VOPack> pack,
                           std::string layoutName)
    : BasicUI(std::move(holder), std::move(layoutName)), _pack(std::move(pack))
{
    // Both steps below read the pack unchecked, so a null one has to stop here; image and button
    // then stay null.
    if (!_pack) {
        Log::w("Warning : UICreditPack -> no pack to show", this);
        return;
    }
    drawStatic();
    makeButton();
}

UICreditPack::~UICreditPack() = default;

std::string UICreditPack::priceText(const std::string& priceString)
{
    // Plain text replacement: other currency codes pass through, so "2.50 USD" reads "2,50 USD".
    return replaceAll(replaceAll(priceString, ".", ","), "EUR", "€");
}

std::string UICreditPack::quantityText(const VOPack& pack)
{
    // With 20 hard and 500 soft the tile reads 20; with 0 hard it reads 500.
    return platform::numberToText(pack.hard() > 0 ? pack.hard() : pack.soft());
}

std::string UICreditPack::titleKey(const VOPack& pack)
{
    std::string skin = pack.skinId();
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(skin.begin(), skin.end(), skin.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return TextKeys::fill(TextKeys::CREDIT_PACKNAME_TITLE, {{"%packName", skin}});
}

bool UICreditPack::showsFlap(const VOPack& pack)
{
    return pack.top() || pack.save() != 0;
}

void UICreditPack::drawStatic()
{
    auto group = std::dynamic_pointer_cast<display::DisplayObjectContainer>(resolveUI("sCreditPack"));
    if (!group) {
        Log::w("Warning : UICreditPack -> the layout has no \"sCreditPack\"", this);
        return;
    }
    const VOPack& pack = *_pack;

    auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(resolveUI("sCreditPack.sPackImg"));
    if (auto texture = GetVantelAssets::getTexture(pack.skinId()); texture && holder) {
        auto picture = std::make_shared<display::Image>(texture);
        picture->setScaleX(PICTURE_SCALE);
        picture->setScaleY(PICTURE_SCALE);
        // The pivot is in the picture's own unscaled pixels while width() includes the scale,
        // hence the division: a texture 200 wide reports 190 at 0.95, and 190 / 0.95 / 2 gives
        // 100, its middle.
        picture->setPivotX(picture->width() / PICTURE_SCALE / 2);
        picture->setPivotY(picture->height() / PICTURE_SCALE / 2);
        holder->addChild(picture);
        _picture = true;
    } else {
        // The tile keeps its frame and texts; only the picture is missing.
        Log::w("Warning : UICreditPack -> no picture \"" + pack.skinId() + "\" in the loaded atlases", this);
    }

    auto flap = resolveUI("sCreditPack.sFlap");
    if (showsFlap(pack)) {
        _flapText = Translations::translate(TextKeys::PACK_PROMO_MOSTPROFITABLE);
        if (auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI("sCreditPack.sFlap.text")))
            text->setText(_flapText);
    } else if (flap) {
        flap->setVisible(false);
    }

    _title = Translations::translate(titleKey(pack));
    if (auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI("sCreditPack.txtTitle")))
        text->setText(_title);

    _quantity = quantityText(pack);
    if (auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI("sCreditPack.txtQuantity")))
        text->setText(_quantity);
    // The icons are decided separately, unlike the number: a pack holding both currencies shows
    // both.
    _softIcon = pack.soft() > 0;
    _hardIcon = pack.hard() > 0;
    if (auto icon = resolveUI("sCreditPack.iPotato"))
        icon->setVisible(_softIcon);
    if (auto icon = resolveUI("sCreditPack.iBills"))
        icon->setVisible(_hardIcon);

    // One texture for everything that never changes; the group itself goes.
    _background = UtilsDisplay::copyAsImage(group.get());
    // Everything above must be written before the copy is taken. If it fails, the group stays in
    // place and the tile shows its separate parts.
    if (!_background) {
        Log::w("Warning : UICreditPack -> the tile could not be baked; it stays as built", this);
        return;
    }
    _background->setTouchable(false);
    // Index 0 puts the image beneath the button.
    addChildAt(_background, 0);
    UtilsDisplay::destroy(group);
}

void UICreditPack::makeButton()
{
    auto part = resolveUI("sButton");
    if (!part) {
        Log::w("Warning : UICreditPack -> the layout has no \"sButton\"", this);
        return;
    }
    // The price goes in before flatAndCenter, which flattens the part.
    if (auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI("sButton.text")))
        text->setText(priceText(_pack->priceString()));
    _button = std::make_shared<UIButton>(part, "none", _pack, false);
    _button->flatAndCenter();
    _button->enable();
    // The callback holds a bare this, so its handle is kept in a member and released when the tile
    // is destroyed.
    _clicked = _button->listen(UIButton::CLICKED, [this](platform::Event&) {
        vantel::EventBasic buy(BUY, this, _pack);
        dispatch(buy);
    });
}

void UICreditPack::onPreDestroy()
{
    // Listening ends first, so no click can reach a tile that is partly taken down.
    _clicked.reset();
    UtilsDisplay::destroy(_background);
    _background.reset();
    UtilsDisplay::destroy(_button);
    _button.reset();
}

} // namespace bramble
