/*
 * Offers a sponsor's activation in a panel that slides in from the right edge. update() sends the
 * current panel out, keeps the new sponsor and, after a delay, lets fill() write the texts, choose
 * between the blue and grey buttons and call show() if the sponsor is not yet unlocked. A click on
 * the blue button leaves the panel as its own CLICKED event carrying UNLOCK. The layout's parts
 * may be missing, in which case the rest still works.
 */
#include "views/components/sponsors/UIPanelActiveSponsor.hpp"

#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/replaceText.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/sponsors/UIBubbleInfos.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/slidePanel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* kPanel = "sBuyPannel";
constexpr const char* kBack = "sBuyPannel.qBack";
constexpr const char* kTitle = "sBuyPannel.txtTitle";
constexpr const char* kGrey = "sBuyPannel.sBtnActiveGrey";
constexpr const char* kBlue = "sBuyPannel.sBtnActiveBlue";
constexpr const char* kBubble = "sBuyPannel.sBubble";

std::string translate(std::string_view key)
{
    return platform::text::Translations::translate(key);
}

} // namespace

UIPanelActiveSponsor::UIPanelActiveSponsor(std::shared_ptr<display::DisplayObject> container)
    : BasicUI(std::move(container), LAYOUT)
{
    _panel = resolveUI(kPanel);
    if (!_panel)
        Log::w(std::string("Warning : UIPanelActiveSponsor -> the layout has no ") + kPanel, this);
    if (auto back = resolveUI(kBack)) {
        back->setTouchable(false);
        // Measured in the panel's own coordinates. shownX() and hiddenX() depend on it, so it must
        // be known before the panel is placed at the end of this constructor.
        _panelWidth = back->getBounds(_panel.get()).width;
    }
    _txtTitle = std::dynamic_pointer_cast<display::TextField>(resolveUI(kTitle));
    if (_txtTitle) {
        _txtTitle->setTouchable(false);
        _txtTitle->setText(translate(TextKeys::SPONSOR_INACTIVE_STATE));
    }
    _btnGrey = makeButton(kGrey, SoundsList::UNAVAILABLE, _friendsGrey);
    _btnBlue = makeButton(kBlue, SoundsList::PRESS, _friendsBlue);
    if (_btnBlue)
        _blueClick = _btnBlue->listen(UIButton::CLICKED, [this](platform::Event&) {
            vantel::EventBasic event(CLICKED, this, std::string(UNLOCK));
            dispatch(event);
        });
    if (auto holder = resolveUI(kBubble)) {
        _bubble = std::make_unique<UIBubbleInfos>(holder);
        _bubble->setTouchable(false);
        // Here and in fill() the bubble is switched with setVisible(), so its own fade is not
        // used.
        _bubble->setVisible(false);
    } else {
        Log::w(std::string("Warning : UIPanelActiveSponsor -> the layout has no ") + kBubble, this);
    }
    // Waits just off the edge, unseen and untouchable, where the first slide in starts.
    setX(hiddenX());
    setVisible(false);
    setTouchable(false);
}

UIPanelActiveSponsor::~UIPanelActiveSponsor() = default;

// Returns the button and hands its live text back through friends, which is null when the layout
// has none. A missing button gives null and leaves friends untouched.
std::shared_ptr<UIButton> UIPanelActiveSponsor::makeButton(const std::string& path, const std::string& sound,
                                                           std::shared_ptr<display::TextField>& friends)
{
    auto content = std::dynamic_pointer_cast<display::DisplayObjectContainer>(resolveUI(path));
    if (!content) {
        Log::w("Warning : UIPanelActiveSponsor -> the layout has no button " + path, this);
        return nullptr;
    }
    if (auto label = std::dynamic_pointer_cast<display::TextField>(content->getChildByName("txtLabel")))
        label->setText(translate(TextKeys::SPONSOR_ACTIVE));
    friends = std::dynamic_pointer_cast<display::TextField>(content->getChildByName("txtFriends"));
    // Taken out before the button is flattened, or the text would be baked into the picture and
    // fill() could not change it. The shared pointer keeps it alive until it is added back.
    if (friends)
        friends->removeFromParent();
    else
        Log::w("Warning : UIPanelActiveSponsor -> the button " + path + " has no txtFriends", this);
    // One picture for the button; only the friends text stays live, on top of it.
    auto button = std::make_shared<UIButton>(content, "none", std::any{}, false, sound);
    // The size is taken without the friends text and before flatAndCenter(). The text is then
    // placed from the centre: with a width of 300 and a scale factor of 1, x is -150 + 10 = -140,
    // ten pixels inside the left edge.
    const double width = content->width();
    const double height = content->height();
    button->flatAndCenter();
    if (friends) {
        friends->setTouchable(false);
        friends->setX(-width / 2 + 10 * GetVantelAssets::scaleFactor());
        friends->setY(-height / 2 + convertXHD(FRIENDS_Y));
        content->addChild(friends);
    }
    // Stays hidden until fill() knows which of the two buttons applies.
    button->setVisible(false);
    return button;
}

double UIPanelActiveSponsor::shownX() const
{
    // The panel's x is its middle. On a stage of 1920 with a panel 400 wide and a scale factor of
    // 1, x is 1710, which leaves 10 pixels to the right edge.
    return SplashLayout::stageWidth() - _panelWidth / 2 - 10 * GetVantelAssets::scaleFactor();
}

double UIPanelActiveSponsor::hiddenX() const
{
    // With the same numbers x is 2120, so the panel's left edge sits exactly on the stage's right
    // edge.
    return SplashLayout::stageWidth() + _panelWidth / 2;
}

void UIPanelActiveSponsor::update(int racesWin, std::shared_ptr<VOSponsor> sponsor)
{
    if (destroyed())
        return;
    hide();
    _sponsor = std::move(sponsor);
    // Cancelled even for a null sponsor, so that a fill waiting from an earlier update() cannot
    // bring the panel back.
    _delayed.cancel();
    if (_sponsor)
        _delayed.replace([this, racesWin] { fill(racesWin); }, FILL_DELAY, lifetime());
}

void UIPanelActiveSponsor::fill(int racesWin)
{
    if (!_sponsor || destroyed())
        return;
    const std::string friends = replaceFirst(translate(TextKeys::SPONSOR_NEED_FRIENDS), "%friends",
                                             std::to_string(_sponsor->quantity()));
    for (const auto& field : {_friendsBlue, _friendsGrey})
        if (field)
            field->setText(friends);
    const bool available = _sponsor->available();
    // Exactly one of the pair is shown and enabled; the other is both hidden and disabled.
    const std::pair<UIButton*, bool> buttons[] = {{_btnBlue.get(), available}, {_btnGrey.get(), !available}};
    for (const auto& [button, shown] : buttons) {
        if (!button)
            continue;
        button->setVisible(shown);
        if (shown)
            button->enable();
        else
            button->disable();
    }
    if (_bubble) {
        // The bubble tells how many races are still to be won: a sponsor needing 10 with 7 won
        // shows 3.
        if (!available)
            _bubble->setText(replaceFirst(translate(TextKeys::SPONSOR_UNAVAILABLE_BUBBLE_INFOS), "%races",
                                          std::to_string(_sponsor->races() - racesWin)));
        _bubble->setVisible(!available);
    }
    // For a sponsor already unlocked the contents are filled in, but the panel stays out.
    if (!_sponsor->unlocked())
        show();
}

void UIPanelActiveSponsor::stopTweens()
{
    if (auto* stage = display::Stage::current())
        stage->juggler().removeTweens(content().get());
}

void UIPanelActiveSponsor::show()
{
    if (destroyed())
        return;
    // A direct call drops a fill still waiting from update().
    _delayed.cancel();
    auto sprite = contentAsSprite();
    // Slides as one picture.
    if (sprite)
        sprite->flatten();
    // The callback holds the sprite by shared pointer, so it exists until the slide ends.
    // Unflattening then makes later changes to the texts and buttons visible again.
    slidePanelIn(*this, shownX(), [sprite] {
        if (sprite)
            sprite->unflatten();
    });
    BasicUI::show();
}

void UIPanelActiveSponsor::hide()
{
    if (destroyed() || !visible())
        return;
    // The panel is made invisible only when the slide ends, so it can be seen leaving.
    slidePanelOut(*this, hiddenX(), [this] {
        setVisible(false);
        setTouchable(false);
        if (auto sprite = contentAsSprite())
            sprite->unflatten();
    });
    BasicUI::hide();
}

// Gives the button whether or not it is showing; the result is null for an unknown id and for a
// button the layout lacks.
std::shared_ptr<IFocusButton> UIPanelActiveSponsor::getFocusButton(const std::string& buttonId) const
{
    if (buttonId == FocusButtonList::ACTIVE)
        return _btnBlue;
    if (buttonId == FocusButtonList::ACTIVE_DISABLED)
        return _btnGrey;
    return nullptr;
}

void UIPanelActiveSponsor::onPreDestroy()
{
    _delayed.cancel();
    // The end callback of hide() holds a plain this, so the slide must be stopped before the
    // members go.
    stopTweens();
    // The click listener is released before the button it listens to is destroyed.
    _blueClick.reset();
    for (auto* button : {&_btnBlue, &_btnGrey})
        if (*button) {
            (*button)->destroy();
            button->reset();
        }
    if (_bubble) {
        _bubble->destroy();
        _bubble.reset();
    }
    _friendsBlue.reset();
    _friendsGrey.reset();
    _txtTitle.reset();
    _panel.reset();
}

} // namespace bramble
