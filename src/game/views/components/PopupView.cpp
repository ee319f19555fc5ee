/*
 * Runs a pop-up as a shared frame with its own layout built into the frame's content holder.
 * Registering wraps the frame's parts, parks the pop-up left of the stage and stores its resting
 * place; show() and hide() then slide it to or from that place. Closing slides it down and only
 * then dispatches CLICK_CLOSE, so the listener acts after the movement. Frame parts may be
 * missing: each is logged once at registration and checked for null wherever it is used.
 */
#include "views/components/PopupView.hpp"

#include "consts/TransformList.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/sound/playSound.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "vantel/ui/uiBuilder/UIBuilder.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

PopupView::PopupView(std::string title, std::string uiBuilderName, std::any data, bool visibleClose)
    : BasicView(FRAME_LAYOUT, std::move(data)), _title(std::move(title)),
      _ownLayout(std::move(uiBuilderName)), _visibleClose(visibleClose)
{
}

// Uses the stage the pop-up is on, else the current one, else a fixed 1920 by 1280, so placing
// works before the pop-up is added to a stage.
display::Point PopupView::stageSize() const
{
    const display::Stage* stage = this->stage() ? this->stage() : display::Stage::current();
    if (!stage)
        return {1920, 1280};
    return {stage->stageWidth(), stage->stageHeight()};
}

void PopupView::registerView()
{
    BasicView::registerView();

    // Calls the base lookup by name because this class's resolveUI() searches inside the content
    // holder, which is not wrapped yet and does not contain the frame's parts.
    auto wrap = [this](const char* name) -> std::shared_ptr<display::DisplayObject> {
        auto part = SpriteVantel::resolveUI(name);
        if (!part)
            Log::w(std::string("Warning : PopupView -> the frame has no ") + name, this);
        return part;
    };
    if (auto part = wrap("sBtnClose"))
        _btnClose = std::make_shared<UIButton>(part);
    if (auto part = wrap("txtTitle"))
        _txtTitle = std::make_shared<BasicUI>(part);
    if (auto part = wrap("sContent"))
        _content = std::make_shared<BasicUI>(part);
    if (auto part = wrap("qBack"))
        _background = std::make_shared<BasicUI>(part);

    if (_txtTitle) {
        _txtTitle->setHeight(_txtTitle->height() + convertXHD(TITLE_GROWTH));
        setTitle(_title);
    }

    // Needs the background wrapped above, since its size decides the centre; without one the size
    // counts as 0.
    placeAtRest();

    if (!_ownLayout.empty() && _ownLayout != "none") {
        if (auto holder = _content ? _content->contentAsContainer() : nullptr)
            UIBuilder::buildLayout(holder.get(), _ownLayout);
        else
            Log::w("Warning : PopupView -> no content holder for the layout \"" + _ownLayout + "\"", this);
    }

    if (_btnClose) {
        _closeClicked = _btnClose->listen(UIButton::CLICKED, [this](platform::Event&) { close(); });
        _btnClose->flatAndCenter();
        // Registered after flatAndCenter(), so the stored default is the position that call
        // leaves.
        _btnClose->registerDefaultPosition();
        _btnClose->setVisible(_visibleClose);
    }
}

// Centres the frame in the area below the header, then parks it one stage width to the left. On a
// 1920 by 1280 stage with a header of 80 and a background of 1000 by 800, rest is (460, 280) and x
// starts at -1460.
void PopupView::placeAtRest()
{
    const display::Point size = stageSize();
    const double header = convertXHD(TransformList::HEADER_HEIGHT);
    const display::Point rest{(size.x - backgroundW()) / 2, header + (size.y - header - backgroundH()) / 2};
    setDefaultPosition(rest);
    setX(rest.x - size.x);
    setY(rest.y);
}

// Takes the size in the units convertXHD() accepts and does nothing without a background of
// positive size, which also avoids dividing by zero. It ends by parking the pop-up off stage
// again, so it belongs before show().
void PopupView::resizeFrame(double width, double height)
{
    const double oldWidth = backgroundW();
    const double oldHeight = backgroundH();
    if (!_background || !(oldWidth > 0) || !(oldHeight > 0))
        return;
    const double newWidth = convertXHD(width);
    // Scales relative to the present size: at scale 1.5 and width 600, a new width of 900 gives
    // 1.5 * 900 / 600 = 2.25.
    _background->setScaleX(_background->scaleX() * newWidth / oldWidth);
    _background->setScaleY(_background->scaleY() * convertXHD(height) / oldHeight);
    // The close button moves and the title widens by the same difference, which keeps their
    // distance from the right edge; a narrower frame makes it negative.
    const double wider = newWidth - oldWidth;
    if (_btnClose) {
        _btnClose->setX(_btnClose->x() + wider);
        _btnClose->registerDefaultPosition();
    }
    if (_txtTitle)
        _txtTitle->setWidth(_txtTitle->width() + wider);
    placeAtRest();
}

void PopupView::slideTo(const display::Point& end, std::function<void()> onComplete)
{
    auto self = sharedSelf();
    if (!self) {
        // Not owned yet: no tween can hold it, so it is placed at once.
        setX(end.x);
        setY(end.y);
        if (onComplete)
            onComplete();
        return;
    }
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    options.onComplete = std::move(onComplete);
    tweenVantel(self, SLIDE_SECONDS, {{"x", end.x}, {"y", end.y}}, std::move(options));
}

// SHOW shifts the start one stage width left of the current x and BACK one to the right; any other
// transition starts from where the pop-up stands. All of them end at the default position.
void PopupView::show(const std::string& transition)
{
    BasicView::show(transition);
    const double width = stageSize().x;
    if (transition == TransitionsList::SHOW)
        setX(x() - width);
    else if (transition == TransitionsList::BACK)
        setX(x() + width);
    setTouchable(true);
    playSound(SoundsList::OPEN_POPUP);
    slideTo(defaultPosition());
}

void PopupView::hide(const std::string& transition)
{
    BasicView::hide(transition);
    // Touch goes off before the slide, so the pop-up takes no presses while leaving; show() turns
    // it on again.
    setTouchable(false);
    playSound(SoundsList::CLOSE_POPUP);
    const display::Point rest = defaultPosition();
    const display::Point size = stageSize();
    if (transition == TransitionsList::HIDE) {
        slideTo({rest.x + size.x, rest.y});
    } else if (transition == TransitionsList::CLOSE) {
        // The callback holds only a weak pointer, so it does not keep the pop-up alive, and a
        // pop-up already destroyed when the slide ends sends no signal.
        std::weak_ptr<display::DisplayObject> weak = sharedSelf();
        slideTo({rest.x, rest.y + size.y}, [weak] {
            auto self = std::dynamic_pointer_cast<PopupView>(weak.lock());
            if (self && !self->destroyed())
                self->dispatchSignal(CLICK_CLOSE, self->popupClass());
        });
    } else {
        // An unrecognised transition, "none" included, brings the pop-up to rest instead of off
        // stage.
        slideTo(rest);
    }
}

void PopupView::close()
{
    hide(TransitionsList::CLOSE);
}

// Paths start at the content holder, so subclasses reach their own layout and not the frame.
// Without a live holder the result is null, whatever tryToResolve says.
std::shared_ptr<display::DisplayObject> PopupView::resolveUI(const std::string& label,
                                                             bool tryToResolve) const
{
    if (!_content || _content->destroyed())
        return nullptr;
    return _content->resolveUI(label, tryToResolve);
}

std::shared_ptr<display::TextField> PopupView::setFieldText(const std::string& name, const std::string& text)
{
    auto field = std::dynamic_pointer_cast<display::TextField>(resolveUI(name));
    if (!field) {
        Log::w("Warning : " + popupClass().name() + " -> the layout has no text field \"" + name + "\"",
               this);
        return nullptr;
    }
    field->setText(text);
    return field;
}

// The title is stored even when there is no field to show it; registerView() writes the stored one
// once the field is wrapped.
void PopupView::setTitle(std::string title)
{
    _title = std::move(title);
    if (auto field = _txtTitle ? _txtTitle->contentAsTextfield() : nullptr)
        field->setText(_title);
}

double PopupView::backgroundW() const
{
    return _background && !_background->destroyed() ? _background->width() : 0;
}

double PopupView::backgroundH() const
{
    return _background && !_background->destroyed() ? _background->height() : 0;
}

void PopupView::remove()
{
    // Makes a second call harmless; the wrappers go first, while the sprite that
    // BasicView::remove() destroys still exists.
    if (destroyed())
        return;
    UtilsDisplay::destroy(_btnClose);
    UtilsDisplay::destroy(_txtTitle);
    UtilsDisplay::destroy(_content);
    UtilsDisplay::destroy(_background);
    BasicView::remove();
}

} // namespace bramble
