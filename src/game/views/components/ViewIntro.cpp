/*
 * Drives the title screen from a first press to a single PLAY signal. registerView builds the
 * splash layout and both buttons, and update places them according to whether the player is logged
 * in. A press goes through onPress into wait, which either signals at once or books a delayed call
 * back to itself until loading has finished. The flag telling Connect from Play travels through
 * each retry and out with the signal.
 */
#include "views/components/ViewIntro.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderIntro.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/ui/uiBuilder/UIBuilder.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/core/Value.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

ViewIntro::ViewIntro()
{
    setName(NAME);
}

// A pending retry goes with the screen.
ViewIntro::~ViewIntro() = default;

void ViewIntro::registerView()
{
    BasicView::registerView();
    // An existing layout means the screen is already built, so a second call adds no further
    // buttons or listeners.
    if (_layout || destroyed())
        return;
    _layout = std::make_unique<SplashLayout>(*this);
    _layout->loading()->setVisible(false);
    _layout->points()->setVisible(false);

    buildConnectButton();
    buildPlayButton();
    _playClicked = _play->listen(UIButton::CLICKED, [this](platform::Event&) { onPress(false); });
    _connectClicked = _connect->listen(UIButton::CLICKED, [this](platform::Event&) { onPress(true); });
}

void ViewIntro::buildConnectButton()
{
    UIBuilder::buildLayout(this, CONNECT_LAYOUT);
    std::shared_ptr<display::DisplayObject> content = resolveUI(CONNECT_LAYOUT);
    if (!content) {
        // A button that shows nothing, so the screen still works with Play alone.
        Log::w("Warning : ViewIntro -> no layout \"buttonFB\"; the connect button is empty", this);
        content = std::make_shared<display::Sprite>();
        addChild(content);
    }
    _connect = std::make_unique<UIButton>(content);
    _connectLabel = Translations::translate(TextKeys::FBPOPUP_BUTTON);
    if (auto label = std::dynamic_pointer_cast<display::TextField>(_connect->resolveUI(CONNECT_LABEL)))
        label->setText(_connectLabel);
    else
        Log::w("Warning : ViewIntro -> the connect button has no \"labelTxt\"", this);
    // The label has to be set before this call, which draws the button into one image. The height
    // read next is halved because the button is now centred on its origin.
    _connect->flatAndCenter();
    _connect->setY(SplashLayout::stageHeight() - _connect->height() / 2 - convertXHD(CONNECT_BOTTOM));
}

void ViewIntro::buildPlayButton()
{
    _play = std::make_unique<UIBigButton>(UIBigButton::BTN_GREEN,
                                          Translations::translate(TextKeys::GENERIC_BUTTON_PLAY));
    _play->setY(SplashLayout::stageHeight() - _play->height() / 2 - convertXHD(PLAY_BOTTOM));
    addChild(_play->content());
}

void ViewIntro::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    if (!_play || !_connect)
        return;
    auto intro = std::dynamic_pointer_cast<DataBuilderIntro>(record);
    const double width = SplashLayout::stageWidth();
    if (intro && intro->isLogged) {
        _connect->setVisible(false);
        _play->setX(width / 2);
        return;
    }
    // An update that arrives after the press must not bring the connect button back.
    _connect->setVisible(!_pressed);
    const double gap = convertXHD(BUTTONS_GAP);
    const double playWidth = _play->width();
    const double connectWidth = _connect->width();
    // Puts the two centres at equal distances from the middle of the stage. For a width of 1000,
    // Play 300 wide, Connect 200 wide and a gap of 40, Play lands at 355 and Connect at 645,
    // midway at 500.
    _play->setX((width - (connectWidth / 2 + playWidth / 2 + gap)) / 2);
    _connect->setX(_play->x() + playWidth / 2 + gap + connectWidth / 2);
}

void ViewIntro::onPress(bool connect)
{
    // The first press decides between Play and Connect, and the flag is never cleared, so later
    // presses on either button do nothing.
    if (_pressed)
        return;
    _pressed = true;
    _play->hide();
    _connect->hide();
    _connect->disable();
    wait(connect);
}

void ViewIntro::wait(bool connect)
{
    // When the retry itself made this call, _retry still holds the call that has just fired;
    // clearing it keeps retryPending correct and leaves room for the next one.
    cancelRetry();
    if (_signalled || destroyed())
        return;
    if (ConfigApplication::LOADING_FINISH) {
        _signalled = true;
        dispatchSignal(PLAY, platform::Value(connect));
        return;
    }
    if (_layout) {
        _layout->loading()->setVisible(true);
        _layout->points()->setVisible(true);
    }
    // Each call tests once and books the next. If loading ends 1.2 seconds after the press, the
    // tests at 0, 0.5 and 1 second fail and the signal leaves at about 1.5.
    _retry =
        std::make_shared<display::DelayedCall>([this, connect] { wait(connect); }, RETRY_SECONDS, lifetime());
    addDelayVantel(_retry);
}

void ViewIntro::cancelRetry()
{
    if (!_retry)
        return;
    // Taken out first: removing it from inside its own call must not cut the call short.
    std::shared_ptr<display::DelayedCall> retry = std::move(_retry);
    removeDelayVantel(retry);
}

void ViewIntro::onPreDestroy()
{
    // The retry is stopped before the layout goes, since wait would show the loading widgets
    // again.
    cancelRetry();
    if (_play)
        _play->destroy();
    if (_connect)
        _connect->destroy();
    _play.reset();
    _connect.reset();
    _layout.reset();
}

} // namespace bramble
