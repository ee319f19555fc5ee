/*
 * Keeps the display tree in step with the SHOW, HIDE and REBOOT requests of the bus. A show
 * creates the view from its class, puts it on a layer and records it in _popups or _views; a hide
 * or reboot takes the matching entries out and destroys them. Both lists grow at the end, so the
 * last entry is the top one and searches run backwards. The pop-up paths also move and fade the
 * dimmer. Requests are served only after onRegister has made the layers and mapped the listeners.
 */
#include "views/mediators/StageMediator.hpp"

#include "views/components/IFocusView.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/IViewPart.hpp"
#include "platform/core/Base64.hpp"
#include "platform/display/BlurFilter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/JpegEncoder.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/web/PageBridge.hpp"

#include <algorithm>

namespace bramble {

using platform::display::DisplayObject;
using platform::display::Quad;
using platform::display::Stage;

StageMediator::StageMediator()
{
    // Set before the bare one is dropped: its destructor clears _instance only if that still
    // points to itself, so the new pointer survives.
    _instance = this;
    // A bare stand-in made before the context's stack is not needed any more.
    if (_bare && _bare.get() != this)
        _bare.reset();
}

StageMediator::~StageMediator()
{
    // A newer stack may have taken the place already, and its pointer must stay.
    if (_instance == this)
        _instance = nullptr;
}

std::shared_ptr<StageMediator> StageMediator::getInstance()
{
    // The lock fails for an object that no shared_ptr owns; the raw pointer alone could not be
    // handed out.
    if (_instance)
        if (auto owned = std::static_pointer_cast<StageMediator>(_instance->weak_from_this().lock()))
            return owned;
    // Building the bare one sets _instance to it, so the next call returns it through the branch
    // above.
    if (!_bare)
        _bare = std::make_shared<StageMediator>();
    return _bare;
}

void StageMediator::reset()
{
    _bare.reset();
    _instance = nullptr;
}

void StageMediator::onRegister()
{
    auto root = viewComponentAs<platform::display::DisplayObjectContainer>();
    // Leaving here means that no listener is mapped: the stack does not answer requests.
    if (!root) {
        Log::e("Error : onRegister -> the screen stack needs a display container as its root", this);
        return;
    }
    // Each layer is added over the ones before it, so the order of the entries is the drawing
    // order from back to front.
    for (const NamedConst& entry : LayersList::entries()) {
        auto layer = std::make_shared<SpriteVantel>();
        layer->setName(std::string(entry.value));
        root->addChild(layer);
        _layers[std::string(entry.value)] = layer;
    }

    const Stage* stage = root->stage() ? root->stage() : Stage::current();
    const double width = stage ? stage->stageWidth() : 0;
    const double height = stage ? stage->stageHeight() : 0;
    if (!stage)
        Log::w("Warning : onRegister -> no stage, so the dimmer has no size", this);
    // The dimmer starts on no layer; moveDimmerTo places it when a pop-up needs it.
    _protectPopup = UtilsDisplay::getQuad(width, height, 0x000000);
    _protectPopup->setVisible(false);
    _protectPopup->setAlpha(0);

    const auto& bus = eventDispatcher();
    // This untyped listener accepts events of any class, so the cast can catch and log a request
    // that is not an EventUI.
    eventMap().mapListener(bus, EventUI::SHOW, platform::EventListener([this](platform::Event& event) {
                               if (auto* request = dynamic_cast<EventUI*>(&event))
                                   onShow(*request);
                               else
                                   Log::e("Error : _show Failed -> Le paramètre event est null", this);
                           }));
    eventMap().mapListener(bus, EventUI::HIDE, platform::EventListener([this](platform::Event& event) {
                               if (auto* request = dynamic_cast<EventUI*>(&event))
                                   onHide(*request);
                               else
                                   Log::e("Error : _hide Failed -> Le paramètre event est null", this);
                           }));
    eventMap().mapListener<EventUI>(bus, EventUI::REBOOT, [this](EventUI& event) { onReboot(event); });

    if (ConfigApplication::PLATFORM_WEB) {
        platform::Status offered = platform::web::PageBridge::addCallback(
            EXPORT_SCREENSHOT, [](const std::vector<platform::Value>&) { return exportScreenshot(); });
        // The game goes on without it.
        if (!offered)
            Log::i("Info : onRegister -> " + offered.error(), this);
    }
}

void StageMediator::onRemove()
{
    // Listeners go first, so that no request arrives while the layers are being taken away.
    eventMap().unmapListeners();
    for (auto& [name, layer] : _layers)
        layer->removeFromParent();
    _layers.clear();
}

std::shared_ptr<IView> StageMediator::findView(const ViewClass& clazz, bool isPopup) const
{
    if (clazz.isNone())
        return nullptr;
    // The caller picks the list: a live pop-up is not found when isPopup is false.
    const LiveList& list = isPopup ? _popups : _views;
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->clazz == clazz)
            return it->view;
    return nullptr;
}

std::shared_ptr<IFocusButton> StageMediator::findFocusButton(const std::string& buttonId) const
{
    for (const LiveList* list : {&_popups, &_views}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            // A covered pop-up stays in the list, so hidden or detached screens must be passed
            // over, or the focus could land on a button that the player cannot see.
            if (!it->display || !it->display->visible() || !it->display->stage())
                continue;
            if (auto* screen = dynamic_cast<IFocusView*>(it->view.get()))
                if (auto button = screen->getFocusButton(buttonId))
                    return button;
        }
    }
    return nullptr;
}

std::shared_ptr<SpriteVantel> StageMediator::getLayer(const std::string& name) const
{
    auto found = _layers.find(name);
    return found == _layers.end() ? nullptr : found->second;
}

void StageMediator::onShow(EventUI& event)
{
    const ViewClass& clazz = event.clazz();
    if (clazz.isNone()) {
        Log::e("Error : _show Failed -> Le paramètre event.clazz est null", this);
        return;
    }
    std::shared_ptr<IDataBuilder> record = event.dataBuilder();
    if (!record)
        Log::w("Warning : _show -> Le paramètre event.dataBuilder est null", this);
    // Only news for the mediators that a part of a screen opened.
    if (clazz == IViewPart::viewClass())
        return;

    const bool popup = isPopupLayer(event.layer());
    // A second show of a class that is still listed ends here; its record does not reach the live
    // screen through this stack.
    if (holds(popup ? _popups : _views, clazz))
        return;

    // A layer name that is neither of the two pop-up ones counts as a full screen, so a view with
    // an unknown layer falls back to SCREEN and is listed in _views.
    std::shared_ptr<SpriteVantel> layer = getLayer(event.layer());
    if (!layer) {
        Log::w("Warning : addChild -> Le layer \"" + event.layer() + "\" est inconnu.", this);
        layer = getLayer(LayersList::SCREEN);
    }
    if (!layer) {
        Log::e("Error : _show Failed -> the screen stack has no layers", this);
        return;
    }
    std::shared_ptr<IView> view = clazz.create();
    // The cast gives null both when nothing was created and when the view is not a display object.
    auto display = std::dynamic_pointer_cast<DisplayObject>(view);
    if (!display) {
        Log::e("Error : _show Failed -> " + clazz.name() + " cannot be made as a screen", this);
        return;
    }

    // From here the screen is on the display tree: its mediator exists.
    layer->addChild(display);
    Live live{clazz, view, display};
    if (popup) {
        moveDimmerTo(event.layer());
        fadeDimmer(true);
        // This must come before the push, while back() is still the pop-up being covered. With A
        // live and B arriving, A is hidden and the list becomes [A, B]; A stays live for its
        // return.
        if (!_popups.empty())
            _popups.back().view->hide(TransitionsList::HIDE);
        _popups.push_back(std::move(live));
    } else {
        _views.push_back(std::move(live));
    }
    // The screen is already listed, so a request sent during these calls finds it. The record,
    // which may be null, is applied before the screen shows.
    view->registerView();
    view->update(record);
    view->show();
}

void StageMediator::onHide(EventUI& event)
{
    const ViewClass& clazz = event.clazz();
    if (clazz.isNone()) {
        Log::e("Error : _hide Failed -> Le paramètre event.clazz est null", this);
        return;
    }
    if (!event.dataBuilder())
        Log::w("Warning : _hide -> Le paramètre event.dataBuilder est null", this);
    if (clazz == IViewPart::viewClass())
        return;

    auto ofClass = [&clazz](const Live& live) { return live.clazz == clazz; };
    // The request's layer decides which list is searched, and both pop-up layers share _popups.
    if (isPopupLayer(event.layer())) {
        // When no entry matched, the dimmer and the top pop-up are left alone.
        if (removeWhere(_popups, ofClass) > 0)
            uncoverTopPopup(event.layer());
    } else {
        removeWhere(_views, ofClass);
    }
}

void StageMediator::onReboot(EventUI& event)
{
    const ViewClass survivor = event.clazz();
    auto doomed = [&survivor](const Live& live) {
        // A reboot that names no class spares only the warning, because onShow never lists a class
        // that is none.
        return live.clazz.name() != WARNING_CLASS && live.clazz != survivor;
    };
    removeWhere(_popups, doomed);
    removeWhere(_views, doomed);
    // Called once, after both lists are settled, so no pop-up that is itself leaving gets slid
    // back in.
    uncoverTopPopup(LayersList::POPUP);
}

bool StageMediator::isPopupLayer(const std::string& layer)
{
    return layer == LayersList::POPUP || layer == LayersList::POPUP_HIGH;
}

bool StageMediator::holds(const LiveList& list, const ViewClass& clazz)
{
    return std::any_of(list.begin(), list.end(), [&clazz](const Live& live) { return live.clazz == clazz; });
}

template <class Pred> int StageMediator::removeWhere(LiveList& list, Pred doomed)
{
    // Taken out of the list before any is destroyed: a screen's teardown may send requests of
    // its own, which must find the lists as they will be.
    LiveList going;
    // With [A, B, C] and A and C selected, going becomes [C, A], the list keeps [B] and the answer
    // is 2. The copies share ownership, so the views live on until their teardown.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (doomed(*it))
            going.push_back(*it);
    // The predicate runs a second time over the same entries, so it must give the same answers as
    // in the loop above.
    list.erase(std::remove_if(list.begin(), list.end(), doomed), list.end());
    for (const Live& live : going)
        destroyScreen(live);
    return static_cast<int>(going.size());
}

void StageMediator::destroyScreen(const Live& live)
{
    live.view->remove();
    // A screen whose teardown left it on its layer gets one more try, then is taken off.
    if (live.display->parent()) {
        live.view->remove();
        live.display->removeFromParent();
    }
}

void StageMediator::uncoverTopPopup(const std::string& dimmerLayer)
{
    if (_popups.empty()) {
        fadeDimmer(false);
        return;
    }
    moveDimmerTo(dimmerLayer);
    _popups.back().view->show(TransitionsList::BACK);
}

void StageMediator::moveDimmerTo(const std::string& layer)
{
    if (!_protectPopup)
        return;
    // Index 0 puts the dimmer beneath everything else on that layer; with an unknown layer it
    // stays where it is.
    if (std::shared_ptr<SpriteVantel> target = getLayer(layer))
        target->addChildAt(_protectPopup, 0);
}

void StageMediator::fadeDimmer(bool in)
{
    if (!_protectPopup)
        return;
    const double alpha = in ? DIMMER_ALPHA : 0;
    // Made visible before the fade in, or the rising alpha would not be seen. On the way out it
    // stays visible until the fade completes.
    if (in)
        _protectPopup->setVisible(true);
    if (!Stage::current()) {
        // No frame scheduler to fade on: the end state at once.
        _protectPopup->setAlpha(alpha);
        _protectPopup->setVisible(in);
        return;
    }
    platform::display::TweenOptions options;
    // Weak: the fade must not keep the dimmer alive.
    options.onComplete = [dimmer = std::weak_ptr<Quad>(_protectPopup), in] {
        if (auto quad = dimmer.lock())
            quad->setVisible(in);
    };
    tweenVantel(_protectPopup, DIMMER_FADE_SECONDS, {{"alpha", alpha}}, std::move(options));
}

platform::Value StageMediator::exportScreenshot()
{
    std::shared_ptr<platform::display::BitmapData> bitmap = UtilsDisplay::copyStageAsBitmapData(1);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) {
        Log::w("Warning : exportScreenshot -> the stage cannot be drawn");
        return nullptr;
    }
    const platform::display::BlurFilter blur(10, 10, 3);
    // The blur has to come before the encoding, which reads the same bitmap; if it fails, the
    // answer is null rather than a sharp picture.
    if (platform::Status blurred = blur.apply(bitmap->rgba, bitmap->width, bitmap->height); !blurred) {
        Log::w("Warning : exportScreenshot -> " + blurred.error());
        return nullptr;
    }
    platform::Result<platform::Bytes> jpeg = platform::display::JpegEncoder::encode(*bitmap);
    if (!jpeg) {
        Log::w("Warning : exportScreenshot -> " + jpeg.error());
        return nullptr;
    }
    return platform::base64Encode(jpeg.value());
}

} // namespace bramble
