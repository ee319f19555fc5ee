/*
 * Shows a strip of sponsor boxes along the bottom of the stage, with a large box and two panels
 * for the sponsor picked. update copies the sponsors, rebuilds the strip and selects the first; a
 * touch on the strip leads to selectSponsor, which refreshes the box and both panels from
 * _currentSponsor. Unlocking is a round trip: the panel's click goes out as a signal, and
 * onSponsorUnlocked applies the answer. The strip's geometry rests on _boxSize and _spacing, which
 * drawing and hit testing share.
 */
#include "views/components/ViewSponsorsheep.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/commands/build/datas/DataBuilderSponsorsheep.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/sound/playSound.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/sponsors/UIPanelActiveSponsor.hpp"
#include "views/components/sponsors/UIPanelSponsorInfos.hpp"
#include "views/components/sponsors/UISponsorBox.hpp"
#include "views/components/uis/UIFakeFooter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"
#include "platform/display/Transitions.hpp"

#include <algorithm>
#include <cmath>

namespace bramble {

namespace display = platform::display;

namespace {

// The texture and its mirror image meeting at x, both in one batch.
void addMirrored(display::QuadBatch& batch, const std::shared_ptr<display::Texture>& texture, double x, double y)
{
    // A scale of -1 flips the image about its left edge. With a texture 40 wide and x at 60, the
    // first quad covers 60 to 100 and the second 20 to 60.
    display::Image image(texture);
    image.setY(y);
    image.setX(x);
    batch.addQuad(image);
    image.setScaleX(-1);
    batch.addQuad(image);
}

} // namespace

ViewSponsorsheep::ViewSponsorsheep()
{
    setName(NAME);
}

ViewSponsorsheep::~ViewSponsorsheep() = default;

std::string ViewSponsorsheep::previewAtlas(int world)
{
    return "sponsorPreview_world" + std::to_string(world);
}

// World 1 with skin 3 gives "sponsorPicture1_3"; the atlas must hold the picture under exactly
// this name.
std::string ViewSponsorsheep::pictureName(const VOSponsor& sponsor)
{
    return "sponsorPicture" + std::to_string(sponsor.world()) + "_" + std::to_string(sponsor.skinId());
}

void ViewSponsorsheep::registerView()
{
    BasicView::registerView();
    // Each call adds a new sprite on top, so the order of the calls below is also the drawing
    // order.
    const auto holder = [this] {
        auto sprite = std::make_shared<display::Sprite>();
        addChild(sprite);
        return sprite;
    };
    _uiSponsorBox = std::make_unique<UISponsorBox>(holder());
    _uiSponsorBox->setX(SplashLayout::stageWidth() / 2);
    _uiSponsorBox->setY(convertXHD(BOX_Y) + GetVantelAssets::offsetY());

    auto footer = std::make_shared<display::Sprite>();
    // Index 0 puts the footer beneath the sponsor box added before it.
    addChildAt(footer, 0);
    _uiFakeFooter = std::make_unique<UIFakeFooter>(footer);

    _uiPanelInfos = std::make_unique<UIPanelSponsorInfos>(holder());
    _uiPanelActive = std::make_unique<UIPanelActiveSponsor>(holder());
    for (BasicUI* panel : {static_cast<BasicUI*>(_uiPanelInfos.get()), static_cast<BasicUI*>(_uiPanelActive.get())})
        panel->setY(panel->y() + GetVantelAssets::offsetY());
    _panelClicked = _uiPanelActive->listen(UIPanelActiveSponsor::CLICKED,
                                           [this](platform::Event& event) { onPanelClicked(event); });
    _spacing = convertXHD(SPACING);
}

void ViewSponsorsheep::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    auto data = std::dynamic_pointer_cast<DataBuilderSponsorsheep>(record);
    if (!data) {
        Log::w("Warning : ViewSponsorsheep -> no sponsors to show", this);
        return;
    }
    _racesWin = data->racesWin.get();
    _sponsors.clear();
    // Null entries are dropped here, so the rest of the class can dereference _sponsors unchecked
    // and use one index for both box and sponsor.
    for (const auto& sponsor : data->sponsors)
        if (sponsor)
            _sponsors.push_back(sponsor);
    buildStrip();
    if (!_sponsors.empty())
        selectSponsor(0);
}

void ViewSponsorsheep::clearStrip()
{
    _stripTouch.reset();
    if (_strip) {
        // The juggler would go on moving the strip after its removal, so its tweens are taken off
        // first.
        if (auto* stage = display::Stage::current())
            stage->juggler().removeTweens(_strip.get());
        _strip->removeFromParent(true);
    }
    _strip.reset();
    _boxes.reset();
    _pictures.reset();
    _selector.reset();
}

void ViewSponsorsheep::buildStrip()
{
    if (destroyed())
        return;
    clearStrip();
    _strip = std::make_shared<display::Sprite>();
    _boxes = std::make_shared<display::QuadBatch>();
    _pictures = std::make_shared<display::Sprite>();
    // Touches must reach _boxes, which has the listener, so the pictures and the frame lying over
    // it let them through.
    _pictures->setTouchable(false);
    _selector = std::make_shared<display::QuadBatch>();
    _selector->setTouchable(false);

    const double rowY = convertXHD(ROW_Y);
    if (auto texture = GetVantelAssets::getTexture(BOX_TEXTURE)) {
        // The texture is half a box and is drawn twice, hence the doubled width.
        _boxSize = {2 * texture->width(), texture->height()};
        for (std::size_t i = 0; i < _sponsors.size(); ++i)
            addMirrored(*_boxes, texture, boxCentre(static_cast<int>(i)), rowY);
    } else {
        Log::w(std::string("Warning : ViewSponsorsheep -> no picture \"") + BOX_TEXTURE + "\" for the boxes", this);
    }
    for (std::size_t i = 0; i < _sponsors.size(); ++i) {
        const std::string name = pictureName(*_sponsors[i]);
        auto texture = GetVantelAssets::getTexture(name);
        if (!texture) {
            Log::w("Warning : ViewSponsorsheep -> no picture \"" + name + "\" for the sponsor " +
                       std::to_string(_sponsors[i]->id()),
                   this);
            // The box stays without a picture and keeps its place, so the later indexes still
            // match their boxes.
            continue;
        }
        auto picture = std::make_shared<display::Image>(texture);
        picture->setTouchable(false);
        picture->setX(boxCentre(static_cast<int>(i)) - picture->width() / 2);
        // Centres the picture in its box: 80 high in a box of 100 starts 10 lower. One taller than
        // the box starts at the box's top, not above it.
        picture->setY(rowY + std::max(0.0, (_boxSize.y - picture->height()) / 2));
        _pictures->addChild(picture);
    }

    _stripHeight = rowY + _boxSize.y;
    if (auto select = GetVantelAssets::getTexture(SELECT_TEXTURE)) {
        // Drawn around x 0, so that setting the frame's x to a box's centre is enough to frame
        // that box.
        addMirrored(*_selector, select, 0, 0);
        _stripHeight = select->height();
    } else {
        Log::w(std::string("Warning : ViewSponsorsheep -> no picture \"") + SELECT_TEXTURE + "\" for the frame",
               this);
    }
    _selector->setVisible(false);

    _strip->addChild(_boxes);
    _strip->addChild(_pictures);
    _strip->addChild(_selector);
    const double width = stripWidth();
    // A strip narrower than the stage is centred; a wider one starts at its left end and can be
    // dragged.
    _strip->setX(width < SplashLayout::stageWidth() ? (SplashLayout::stageWidth() - width) / 2 : 0);
    _strip->setY(stripYHidden());
    addChild(_strip);
    _stripTouch = _boxes->listen(display::TouchEvent::TOUCH, [this](platform::Event& event) { onStripTouch(event); });

    // This transition overshoots, so the strip rises a little past its resting place and settles
    // back.
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    tweenVantel(_strip, SLIDE_SECONDS, {{"y", stripYShown()}}, std::move(options));
}

double ViewSponsorsheep::stripWidth() const
{
    const double n = static_cast<double>(_sponsors.size());
    // There is a gap before each box and one after the last. Three boxes of 100 with a spacing of
    // 10 give 3 * 110 + 10 = 340.
    return n * (_boxSize.x + _spacing) + _spacing;
}

double ViewSponsorsheep::stripYHidden() const
{
    return SplashLayout::stageHeight() - convertXHD(STRIP_START_RISE);
}

double ViewSponsorsheep::stripYShown() const
{
    // On a stage 1000 high, a strip of 200 with a converted margin of 20 rests at 780.
    return SplashLayout::stageHeight() - _stripHeight - convertXHD(STRIP_MARGIN);
}

double ViewSponsorsheep::boxCentre(int index) const
{
    // With boxes of 100 and a spacing of 10, box 0 is centred at 60 and box 2 at 2 * 110 + 50 + 10
    // = 280.
    return index * (_boxSize.x + _spacing) + _boxSize.x / 2 + _spacing;
}

// The inverse of boxCentre, where each box also owns the gap to its left. With a step of 110, x
// 115 gives box 1, while x 335 in a strip of three gives 3, which is past the end and becomes -1.
int ViewSponsorsheep::boxIndexAt(double stripX) const
{
    const double step = _boxSize.x + _spacing;
    // The cast below truncates towards zero, so without this test a touch slightly left of the
    // strip would count as box 0. A step of 0 would mean dividing by zero.
    if (step <= 0 || stripX < 0)
        return -1;
    const int index = static_cast<int>(stripX / step);
    return index < static_cast<int>(_sponsors.size()) ? index : -1;
}

void ViewSponsorsheep::onStripTouch(platform::Event& event)
{
    auto* touch = dynamic_cast<display::TouchEvent*>(&event);
    if (!touch || !_boxes || !_strip)
        return;
    // Selection happens as the finger goes down, so a drag also selects the box it starts on.
    if (auto began = touch->getTouch(_boxes.get(), display::TouchPhase::Began)) {
        const display::Point local = _strip->globalToLocal({began->globalX(), began->globalY()});
        const int index = boxIndexAt(local.x);
        if (index >= 0)
            selectSponsor(index);
        return;
    }
    // A strip wider than the stage follows the finger along.
    const double width = stripWidth();
    // Besides keeping a short strip still, this return ensures that the lower bound of the clamp
    // below is negative, as std::clamp needs its bounds in order.
    if (width <= SplashLayout::stageWidth())
        return;
    if (auto moved = touch->getTouch(_boxes.get(), display::TouchPhase::Moved)) {
        const double x = _strip->x() + moved->globalX() - moved->previousGlobalX();
        // Neither end may leave a gap at the stage's edge: a strip of 1200 on a stage of 960 moves
        // between -240 and 0.
        _strip->setX(std::clamp(x, SplashLayout::stageWidth() - width, 0.0));
    }
}

// Out-of-range indexes are ignored. Selecting the current sponsor again replays the sound and
// refreshes the panels.
void ViewSponsorsheep::selectSponsor(int index)
{
    if (destroyed() || index < 0 || index >= static_cast<int>(_sponsors.size()))
        return;
    playSound(SoundsList::PRESS);
    if (_selector) {
        _selector->setX(boxCentre(index));
        _selector->setVisible(true);
    }
    _currentSponsor = _sponsors[static_cast<std::size_t>(index)];
    if (_uiSponsorBox)
        _uiSponsorBox->update(_currentSponsor);
    if (_uiPanelInfos)
        _uiPanelInfos->update(_currentSponsor);
    if (_uiPanelActive)
        _uiPanelActive->update(_racesWin, _currentSponsor);
}

void ViewSponsorsheep::onPanelClicked(platform::Event& event)
{
    auto* basic = dynamic_cast<vantel::EventBasic*>(&event);
    // The pointer form of any_cast returns null for another payload type instead of throwing, so
    // such events are ignored.
    const auto* action = basic ? std::any_cast<std::string>(&basic->data()) : nullptr;
    if (action && *action == UIPanelActiveSponsor::UNLOCK && _currentSponsor)
        dispatchSignal(UNLOCK_SPONSOR, _currentSponsor);
}

// The sponsors are compared by id, so the answer may carry a different object. An answer for a
// sponsor no longer selected changes nothing.
void ViewSponsorsheep::onSponsorUnlocked(EventSponsor& event)
{
    const auto sponsor = event.sponsor();
    if (!sponsor || !_currentSponsor || sponsor->id() != _currentSponsor->id())
        return;
    // _currentSponsor is the same object as the entry in _sponsors, so the unlocked state is still
    // there when the user comes back to this box.
    _currentSponsor->setUnlocked(true);
    if (_uiPanelActive)
        _uiPanelActive->hide();
    if (_uiSponsorBox)
        _uiSponsorBox->update(_currentSponsor);
}

std::shared_ptr<IFocusButton> ViewSponsorsheep::getFocusButton(const std::string& buttonId)
{
    if (buttonId != FocusButtonList::ACTIVE && buttonId != FocusButtonList::ACTIVE_DISABLED)
        return nullptr;
    // The panel owns the button, so the result is null before registerView and after the widgets
    // are destroyed.
    return _uiPanelActive ? _uiPanelActive->getFocusButton(buttonId) : nullptr;
}

void ViewSponsorsheep::show(const std::string& transition)
{
    BasicView::show(transition);
    if (_uiSponsorBox)
        _uiSponsorBox->show();
}

void ViewSponsorsheep::hide(const std::string& transition)
{
    BasicView::hide(transition);
    if (_uiSponsorBox)
        _uiSponsorBox->hide();
    if (_uiPanelActive)
        _uiPanelActive->hide();
    if (_uiPanelInfos)
        _uiPanelInfos->hide();
    if (_strip) {
        // No box can be picked while the strip slides away.
        _stripTouch.reset();
        _strip->flatten();
        display::TweenOptions options;
        options.transition = display::Transitions::EASE_OUT_BACK;
        // Ends with the strip's top at the stage's bottom edge, which puts all of it out of view.
        tweenVantel(_strip, SLIDE_SECONDS, {{"y", SplashLayout::stageHeight()}}, std::move(options));
    }
    // HIDDEN is sent later to leave time for the exit; destroyWidgets cancels it if the view goes
    // first.
    _delayed.replace([this] { dispatchSignal(HIDDEN); }, HIDDEN_DELAY, lifetime());
}

// Listener and pending signal go first, so neither fires while the widgets are being torn down.
// Every pointer is reset, which lets onPreDestroy and remove both call this.
void ViewSponsorsheep::destroyWidgets()
{
    _panelClicked.reset();
    _delayed.cancel();
    clearStrip();
    if (_uiSponsorBox) {
        _uiSponsorBox->destroy();
        _uiSponsorBox.reset();
    }
    if (_uiPanelInfos) {
        _uiPanelInfos->destroy();
        _uiPanelInfos.reset();
    }
    if (_uiPanelActive) {
        _uiPanelActive->destroy();
        _uiPanelActive.reset();
    }
    if (_uiFakeFooter) {
        _uiFakeFooter->destroy();
        _uiFakeFooter.reset();
    }
}

void ViewSponsorsheep::onPreDestroy()
{
    destroyWidgets();
}

void ViewSponsorsheep::remove()
{
    if (_removed)
        return;
    // Set before the teardown, so a nested call returns at once.
    _removed = true;
    destroyWidgets();
    BasicView::remove();
    // The atlases go last, after the widgets that draw from them.
    for (const char* atlas : TEXTURES)
        GetVantelAssets::removeTextureAtlas(atlas);
}

} // namespace bramble
