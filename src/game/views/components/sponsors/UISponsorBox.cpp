/*
 * Stands a sponsor's picture on a box and animates the change from one sponsor to the next. The
 * constructor puts the picture holder inside a clipping window. update() draws the first sponsor
 * at once; for later ones it shrinks the current image and lets the delay call showPicture(). The
 * shrink scales the outgoing image alone, while the growth scales the whole holder, so the two
 * tweens have different targets. show() and hide() move the entire widget and leave the picture as
 * it is.
 */
#include "views/components/sponsors/UISponsorBox.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/ScreenUtils.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Transitions.hpp"

namespace bramble {

namespace display = platform::display;

UISponsorBox::UISponsorBox(std::shared_ptr<display::DisplayObject> container)
    : BasicUI(std::move(container), LAYOUT)
{
    auto box = std::dynamic_pointer_cast<display::DisplayObjectContainer>(resolveUI("sBox"));
    _holder = std::dynamic_pointer_cast<display::Sprite>(resolveUI("sBox.sSponsor"));
    auto image = resolveUI("sBox.iBox");
    // Past this block the holder is never null: a replacement goes into the box or, without a box,
    // into the widget's own content.
    if (!box || !_holder) {
        Log::w("Warning : UISponsorBox -> the layout has no sBox.sSponsor to hold the preview", this);
        _holder = std::make_shared<display::Sprite>();
        if (box)
            box->addChild(_holder);
        else if (auto self = contentAsContainer())
            self->addChild(_holder);
    }
    if (box) {
        box->setX(0);
        box->setY(0);
    }
    // A picture never shows below the box's base line nor beyond one and a half box widths.
    const double boxWidth = image ? image->width() : 0;
    _window = std::make_shared<display::Sprite>();
    _window->setTouchable(false);
    // For a box image 200 wide the clip runs from x -300 to 300, and from one stage height above
    // the window's origin down to y 0.
    _window->setClipRect(display::Rectangle{-CLIP_WIDTHS * boxWidth / 2, -SplashLayout::stageHeight(),
                                            CLIP_WIDTHS * boxWidth, SplashLayout::stageHeight()});
    if (auto parent = _holder->parent()) {
        // The window takes over the holder's index before the holder moves into it, so the picture
        // keeps its depth among the box's other children.
        const int index = parent->getChildIndex(_holder.get());
        parent->addChildAt(_window, index);
    }
    _window->addChild(_holder);
    _holder->setTouchable(false);
    setVisible(false);
}

UISponsorBox::~UISponsorBox() = default;

std::string UISponsorBox::previewName(const VOSponsor& sponsor)
{
    // World 2 with skin 1 gives "sponsorPreview2_1".
    return "sponsorPreview" + std::to_string(sponsor.world()) + "_" + std::to_string(sponsor.skinId());
}

void UISponsorBox::show()
{
    if (destroyed())
        return;
    ScreenUtils::popGroundObject(content(), POP_DELAY);
    BasicUI::show();
}

void UISponsorBox::hide()
{
    if (destroyed())
        return;
    ScreenUtils::unpopGroundObject(content());
    BasicUI::hide();
}

void UISponsorBox::update(std::shared_ptr<VOSponsor> sponsor)
{
    if (destroyed())
        return;
    _sponsor = std::move(sponsor);
    // There is no old picture to wait for yet, so the first sponsor skips the delay.
    if (_first) {
        _first = false;
        showPicture();
        return;
    }
    // Null when an earlier swap is still waiting. A second quick update then only restarts the
    // delay, and the sponsor stored last is the one drawn.
    if (_picture) {
        display::TweenOptions options;
        options.transition = display::Transitions::EASE_OUT_BACK;
        // The holder still has the image as a child after the reset below. The weak pointer lets
        // the callback remove it without keeping it alive or touching one that is already gone.
        options.onComplete = [weak = std::weak_ptr<display::Image>(_picture)] {
            if (auto gone = weak.lock())
                gone->removeFromParent(true);
        };
        tweenVantel(_picture, GROW_SECONDS, {{"scaleX", 0.0}, {"scaleY", 0.0}}, std::move(options));
        _picture.reset();
    }
    // The delay equals the 0.5 s of the shrink, so the old image has reached zero by the time the
    // holder itself is scaled.
    _delayed.replace([this] { showPicture(); }, SWAP_DELAY, lifetime());
}

void UISponsorBox::showPicture()
{
    // A null sponsor therefore shrinks the old picture away and leaves the box empty.
    if (!_sponsor || destroyed())
        return;
    const std::string name = previewName(*_sponsor);
    auto texture = GetVantelAssets::getTexture(name);
    if (!texture) {
        Log::w("Warning : UISponsorBox -> no picture \"" + name + "\" for the preview of the sponsor " +
                   std::to_string(_sponsor->id()),
               this);
        return;
    }
    _picture = std::make_shared<display::Image>(texture);
    _picture->setTouchable(false);
    // The pivot sits at the middle of the bottom edge, so the picture grows up from the box and
    // shrinks back down to it.
    _picture->setPivotX(_picture->width() / 2);
    _picture->setPivotY(_picture->height());
    // Locked: a silhouette.
    _picture->setColor(_sponsor->unlocked() ? 0xFFFFFF : 0x000000);
    _holder->addChild(_picture);
    // The holder is still at scale 1 from the previous growth and has to start again from zero.
    _holder->setScaleX(0);
    _holder->setScaleY(0);
    _holder->setAlpha(1);
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    tweenVantel(_holder, GROW_SECONDS, {{"scaleX", 1.0}, {"scaleY", 1.0}}, std::move(options));
}

void UISponsorBox::onPreDestroy()
{
    _delayed.cancel();
    if (auto* stage = display::Stage::current()) {
        // The growth runs on the holder and the pop on the content; removing the tweens of one
        // target leaves the other's running, so each is named.
        stage->juggler().removeTweens(_holder.get());
        stage->juggler().removeTweens(content().get());
    }
    _picture.reset();
    _holder.reset();
    _window.reset();
    _sponsor.reset();
}

} // namespace bramble
