/*
 * Builds the top bar from its layout once, then keeps it in step with the player. registerView
 * resolves parts by path, spreads them over the stage's width and wraps the buttons, whose clicks
 * go out as signals for others to act on. Player data arrives in a whole record or in a user
 * event, and both ways end in showUser. A part the layout lacks is skipped, so its button stays
 * null and later calls test for that. show and hide move the whole bar, while the free-notes
 * button has a drop of its own, gated by _canShowPubReward.
 */
#include "views/components/ViewHeader.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/FocusButtonList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderHeader.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventUser.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/text/Translations.hpp"

#include <cmath>
#include <string_view>

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* LEVEL_MARK = "%level";
constexpr double DESIGN_WIDTH = 1920;
// Design units the tickets field moves right by: less on the web build, whose font is narrower.
constexpr double TICKETS_SHIFT_WEB = 5;
constexpr double TICKETS_SHIFT = 20;
constexpr double INBOX_SHIFT = 10;
constexpr double FREE_NOTES_SHIFT_WEB = 30;

// A target that is off the stage has no stage of its own, so the current one's juggler is used;
// its tweens could otherwise run on.
void stopTweensOf(const std::shared_ptr<display::DisplayObject>& target)
{
    if (!target)
        return;
    display::Stage* stage = target->stage() ? target->stage() : display::Stage::current();
    if (stage)
        stage->juggler().removeTweens(target.get());
}

} // namespace

ViewHeader::ViewHeader() : BasicView(LAYOUT)
{
    setName(NAME);
}

ViewHeader::~ViewHeader() = default;

// Replaces each mark, and searches on from behind the inserted number. For "Level %level" and id
// 12, the mark at 6 becomes "12" and the next search starts at 8. A translation without the mark
// comes back unchanged.
std::string ViewHeader::levelText(int levelId)
{
    std::string text = platform::text::Translations::translate(TextKeys::GENERIC_LEVEL);
    const std::string number = std::to_string(levelId);
    const std::string_view mark = LEVEL_MARK;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + number.size()))
        text.replace(at, mark.size(), number);
    return text;
}

std::shared_ptr<display::DisplayObject> ViewHeader::part(const std::string& path) const
{
    return resolveUI(path);
}

std::shared_ptr<display::TextField> ViewHeader::text(const std::string& path) const
{
    return std::dynamic_pointer_cast<display::TextField>(part(path));
}

// A missing field costs a warning, not the rest of the fill: callers set several texts in a row
// and rely on the later ones still being written.
void ViewHeader::setText(const std::string& path, const std::string& value)
{
    if (auto field = text(path))
        field->setText(value);
    else
        Log::w("Warning : ViewHeader -> the layout has no text \"" + path + "\"", this);
}

void ViewHeader::registerView()
{
    BasicView::registerView();
    using platform::text::Translations;

    if (auto back = part(BACK))
        back->setWidth(back->width() + GetVantelAssets::offsetX());
    else
        Log::w(std::string("Warning : ViewHeader -> the layout has no backdrop \"") + BACK + "\"", this);

    setText(TXT_SOFT, "0");
    setText(TXT_HARD, "0");
    setText(TXT_TICKETS, "0/8");
    // This shifts the field inside its group. spreadOverStage moves direct children only, so the
    // shift is not scaled with the stage.
    if (auto tickets = part(TXT_TICKETS))
        tickets->setX(tickets->x() + convertXHD(ConfigApplication::PLATFORM_WEB ? TICKETS_SHIFT_WEB : TICKETS_SHIFT));
    setText(BTN_BACK_TEXT, Translations::translate(TextKeys::HEADER_BACK));

    // This has to come before the buttons are made. The inbox's shift and the free-notes button's
    // centred x are meant as final stage positions, and scaling them afterwards would displace
    // both.
    spreadOverStage();

    _btnBack = makeButton(BTN_BACK, CLICK_BACK);
    _btnTickets = makeButton(BTN_TICKETS, CLICK_TICKETS);
    _btnParams = makeButton(BTN_PARAMS, CLICK_SETTINGS);
    _btnCredits = makeButton(BTN_CREDITS, CLICK_CREDITS);
    makeInbox();
    makeFreeNotes();
}

void ViewHeader::spreadOverStage()
{
    // Each part keeps its share of the width, so a wider stage spreads the bar out evenly.
    const double stageWidth = SplashLayout::stageWidth();
    const double designWidth = convertXHD(DESIGN_WIDTH);
    // Without a design width there is no share to compute, and the division below would fail, so
    // the parts stay where the layout put them.
    if (designWidth <= 0)
        return;
    // Only x changes, not the size. With a design width of 1920 and a stage of 2400, a child at
    // 101 comes to 126.25 and is placed at 126.
    for (const auto& child : children())
        child->setX(std::trunc(child->x() / designWidth * stageWidth));
}

// Returns null when the layout lacks the part, and the member it fills then stays null.
std::shared_ptr<UIButton> ViewHeader::makeButton(const char* path, const char* signal)
{
    auto content = part(path);
    if (!content) {
        Log::w(std::string("Warning : ViewHeader -> the layout has no button \"") + path + "\"", this);
        return nullptr;
    }
    auto button = std::make_shared<UIButton>(content);
    button->flatAndCenter();
    const std::string type = signal;
    // The handler owns a copy of the signal name and reads _viewBack at click time, so a target
    // set by changeViewBack after this point still counts. The handle goes into _clicks, which
    // remove empties to end the listening.
    _clicks.push_back(button->listen(UIButton::CLICKED, [this, type](platform::Event&) {
        if (type == CLICK_BACK)
            dispatchSignal(type, _viewBack);
        else
            dispatchSignal(type);
    }));
    return button;
}

void ViewHeader::makeInbox()
{
    auto content = part(BTN_INBOX);
    if (!content) {
        Log::w(std::string("Warning : ViewHeader -> the layout has no button \"") + BTN_INBOX + "\"", this);
        return;
    }
    _btnInbox = std::make_shared<UIButton>(content);
    _btnInbox->setX(_btnInbox->x() + convertXHD(INBOX_SHIFT));
    // Centred by hand: the button switches between its two pictures, so it cannot be flattened.
    const double halfWidth = _btnInbox->width() / 2;
    const double halfHeight = _btnInbox->height() / 2;
    // Pictures go back by half the button's size and the button then goes forward by the same
    // half, so nothing moves on screen but the origin ends up in the centre. For a button 80 wide
    // at x 300, the pictures shift by -40 and the button goes to 340. Both halves are measured
    // before any picture moves, since moving one could change the measured size.
    for (const char* name : {PICTO, PICTO_EMPTY}) {
        if (auto picture = _btnInbox->resolveUI(name)) {
            picture->setX(picture->x() - halfWidth);
            picture->setY(picture->y() - halfHeight);
        }
    }
    _btnInbox->move(_btnInbox->x() + halfWidth, _btnInbox->y() + halfHeight);
    // The box counts as empty until onInboxUpdated brings requests.
    if (auto full = _btnInbox->resolveUI(PICTO))
        full->setVisible(false);
    if (auto empty = _btnInbox->resolveUI(PICTO_EMPTY))
        empty->setVisible(true);
    _clicks.push_back(_btnInbox->listen(UIButton::CLICKED, [this](platform::Event&) { dispatchSignal(CLICK_INBOX); }));
}

void ViewHeader::makeFreeNotes()
{
    auto content = part(BTN_FREE_NOTES);
    if (!content) {
        Log::w(std::string("Warning : ViewHeader -> the layout has no button \"") + BTN_FREE_NOTES + "\"", this);
        return;
    }
    _btnFreeNotes = std::make_shared<UIButton>(content);
    if (auto label = std::dynamic_pointer_cast<display::TextField>(_btnFreeNotes->resolveUI(FREE_NOTES_TEXT)))
        label->setText(platform::text::Translations::translate(TextKeys::GENERIC_FREE_NOTES));
    _btnFreeNotes->flatAndCenter();
    // Taken after centring and before the button is raised out of sight below; showFreeNotes uses
    // it as the end of the drop.
    _freeNotesRestY = _btnFreeNotes->y();
    _btnFreeNotes->setX(SplashLayout::stageWidth() / 2 +
                        (ConfigApplication::PLATFORM_WEB ? convertXHD(FREE_NOTES_SHIFT_WEB) : 0));
    _btnFreeNotes->setY(freeNotesHiddenY());
    _btnFreeNotes->setScaleRatioOnPress(1);
    _btnFreeNotes->setVisible(false);
    // Hiding comes before the signal, so a listener that shows the button again at once is not
    // undone by this click.
    _clicks.push_back(_btnFreeNotes->listen(UIButton::CLICKED, [this](platform::Event&) {
        hideFreeNotes();
        dispatchSignal(CLICK_FREE_NOTES);
    }));
}

// The button is centred on its origin, so minus its full height clears the top edge: at height 90
// it sits at -90 and covers -135 to -45.
double ViewHeader::freeNotesHiddenY() const
{
    return _btnFreeNotes ? -_btnFreeNotes->height() : 0;
}

void ViewHeader::update(std::shared_ptr<IDataBuilder> record)
{
    BasicView::update(record);
    if (destroyed())
        return;
    auto data = std::dynamic_pointer_cast<DataBuilderHeader>(record);
    if (!data) {
        Log::w("Warning : ViewHeader -> no header record", this);
        return;
    }
    // Stored before the player is looked at, so a record without a player still updates the
    // permission.
    _canShowPubReward = data->canShowPubReward;
    if (data->user)
        showUser(*data->user);
    else
        Log::w("Warning : ViewHeader -> the record has no player", this);
}

// Money and tickets are written before the level is checked. A player without a level therefore
// gets fresh amounts, while the level text and gauge keep their previous state. Tickets read as
// count over maximum, such as "3/8".
void ViewHeader::showUser(const VOUser& user)
{
    setText(TXT_SOFT, std::to_string(user.softMoney()));
    setText(TXT_HARD, std::to_string(user.hardMoney()));
    setText(TXT_TICKETS, std::to_string(user.ticketsCount()) + "/" + std::to_string(user.maxTickets()));
    if (!user.level()) {
        Log::w("Warning : ViewHeader -> the player has no level", this);
        return;
    }
    setText(TXT_LEVEL, levelText(user.level()->id()));
    if (auto gauge = part(GAUGE))
        gauge->setScaleX(user.level()->getPercentXp(user.xp()));
}

void ViewHeader::updateUser(EventUser& event)
{
    if (destroyed())
        return;
    if (auto user = event.user())
        showUser(*user);
}

void ViewHeader::onInboxUpdated(EventInbox& event)
{
    if (destroyed() || !_btnInbox)
        return;
    const auto& requests = event.requests();
    // A null request list counts as an empty one, and the two pictures always get opposite
    // visibility.
    const bool waiting = requests && !requests->empty();
    if (auto full = _btnInbox->resolveUI(PICTO))
        full->setVisible(waiting);
    if (auto empty = _btnInbox->resolveUI(PICTO_EMPTY))
        empty->setVisible(!waiting);
}

void ViewHeader::onPubNotesRewarded(EventReward& event)
{
    if (destroyed())
        return;
    // The new permission does not show the button by itself; it is hidden either way, and the next
    // showFreeNotes reads the flag.
    _canShowPubReward = event.canShowPubReward();
    hideFreeNotes();
}

void ViewHeader::showBack()
{
    if (_btnBack)
        _btnBack->setVisible(true);
}

// Also forgets the target, so a later showBack needs a changeViewBack as well, or the click would
// send a class without a name.
void ViewHeader::hideBack()
{
    _viewBack = ViewClass();
    if (_btnBack)
        _btnBack->setVisible(false);
}

void ViewHeader::changeViewBack(ViewClass target)
{
    _viewBack = std::move(target);
}

void ViewHeader::showFreeNotes()
{
    // The button is already visible while it waits above the edge for the drop's delay, so a
    // repeated call neither restarts the wait nor replays the bounce.
    if (!_btnFreeNotes || _btnFreeNotes->visible() || !_canShowPubReward)
        return;
    _btnFreeNotes->setY(freeNotesHiddenY());
    _btnFreeNotes->setVisible(true);
    display::TweenOptions options;
    options.delay = FREE_NOTES_DELAY;
    options.transition = display::Transitions::EASE_OUT_BOUNCE;
    // The tween runs on the content, not on the button object, and hideFreeNotes must stop it on
    // that same object.
    tweenVantel(_btnFreeNotes->content(), FREE_NOTES_DROP_SECONDS, {{"y", _freeNotesRestY}}, std::move(options));
}

void ViewHeader::hideFreeNotes()
{
    if (!_btnFreeNotes)
        return;
    // Stopped first, since a drop still waiting or running would go on moving the hidden button
    // down to its rest place.
    stopTweensOf(_btnFreeNotes->content());
    _btnFreeNotes->setY(freeNotesHiddenY());
    _btnFreeNotes->setVisible(false);
}

void ViewHeader::stopTweens()
{
    if (display::Stage* stage = this->stage() ? this->stage() : display::Stage::current())
        stage->juggler().removeTweens(this);
}

// _shown starts out true, so the first call does not slide the bar; only a call after hide does,
// from HIDDEN_Y to 0.
void ViewHeader::show(const std::string& transition)
{
    BasicView::show(transition);
    if (_shown || destroyed())
        return;
    _shown = true;
    setVisible(true);
    setTouchable(true);
    tweenVantel(std::static_pointer_cast<display::DisplayObject>(sharedSelf()), SLIDE_SECONDS, {{"y", 0.0}});
}

void ViewHeader::hide(const std::string& transition)
{
    BasicView::hide(transition);
    if (!_shown || destroyed())
        return;
    _shown = false;
    setY(HIDDEN_Y);
    // A slide-in begun by show may still be running and would carry the parked bar back towards 0.
    stopTweens();
    setVisible(false);
    setTouchable(false);
}

// The result can be null for a known id too, when the layout lacks that button or after remove.
// The free-notes button has no id here.
std::shared_ptr<IFocusButton> ViewHeader::getFocusButton(const std::string& buttonId)
{
    if (buttonId == FocusButtonList::BACK)
        return _btnBack;
    if (buttonId == FocusButtonList::CREDITS)
        return _btnCredits;
    if (buttonId == FocusButtonList::SETTINGS)
        return _btnParams;
    if (buttonId == FocusButtonList::TICKET)
        return _btnTickets;
    if (buttonId == FocusButtonList::INBOX)
        return _btnInbox;
    return nullptr;
}

void ViewHeader::remove()
{
    if (_removed)
        return;
    _removed = true;
    // Listeners go before the buttons they listen to. Each button pointer is then cleared, so
    // calls that arrive after removal find null and do nothing.
    _clicks.clear();
    for (auto* button : {&_btnBack, &_btnTickets, &_btnParams, &_btnCredits, &_btnInbox, &_btnFreeNotes}) {
        if (*button)
            (*button)->destroy();
        button->reset();
    }
    BasicView::remove();
    // The atlases go last, once the buttons and the base view that draw from them are taken down,
    // in the reverse of their listed order.
    for (auto it = TEXTURES.rbegin(); it != TEXTURES.rend(); ++it)
        GetVantelAssets::removeTextureAtlas(*it);
}

} // namespace bramble
