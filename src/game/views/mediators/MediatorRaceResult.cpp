/*
 * Serves the result screen, whose replay and share buttons live in the footer and so arrive as bus
 * events, not as view signals. A replay picks a race and launches it, while a share builds a fixed
 * story and sends it. Neither one hides the screen: that happens in onViewShow, when the home or
 * the race screen appears, and the HIDDEN signal then sends the HIDE event.
 */
#include "views/mediators/MediatorRaceResult.hpp"

#include "consts/ActionsFooter.hpp"
#include "consts/LayersList.hpp"
#include "consts/RacesType.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "managers/pub/ManagerMoPub.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOWorld.hpp"
#include "vantel/view/BasicView.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

void MediatorRaceResult::onRegister()
{
    PopupMediator::onRegister();
    eventMap().mapListener<EventFooter>(eventDispatcher(), EventFooter::CLICK,
                                        [this](EventFooter& event) { onFooterClick(event); });
}

void MediatorRaceResult::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != BasicView::HIDDEN)
        return;
    // The hide names the screen layer, although this mediator derives from PopupMediator.
    EventUI hide(EventUI::HIDE, this, ViewRaceResult::viewClass(), nullptr, LayersList::SCREEN);
    dispatch(hide);
}

void MediatorRaceResult::onViewShow(EventUI& event)
{
    const std::string& shown = event.clazz().name();
    if (shown != "ViewHome" && shown != "ViewRace")
        return;
    if (auto screen = viewRaceResult())
        screen->hide();
}

// The click event is shared with other mediators such as MediatorHome, so actions other than these
// two are passed over silently.
void MediatorRaceResult::onFooterClick(EventFooter& event)
{
    const platform::Value& action = event.dataValue();
    if (!action.isString())
        return;
    if (action.asString() == ActionsFooter::RACE_REPLAY)
        replay();
    else if (action.asString() == ActionsFooter::RACE_SHARE)
        share();
}

std::shared_ptr<VORace> MediatorRaceResult::raceToReplay(const ViewRaceResult& screen)
{
    const std::shared_ptr<VORace>& race = screen.race();
    // A null race is returned as it is, and replay() has to test for it. A race of a type other
    // than FREE also comes back unchanged, so the same object is launched again.
    if (!race || race->type() != RacesType::FREE)
        return race;
    const std::shared_ptr<VOWorld>& world = screen.world();
    // A missing world and a world with no suitable race both leave this null and lead to the same
    // fallback below.
    std::shared_ptr<VORace> free =
        world ? world->getAleaFreeRaceByDifficulty(race->difficultyType()) : nullptr;
    if (!free) {
        // The race itself is a free race of that difficulty: it can always be raced again.
        Log::w("Warning : MediatorRaceResult -> no free race of difficulty \"" + race->difficultyType() +
               "\" in the race's world; the same race is replayed");
        return race;
    }
    return free;
}

void MediatorRaceResult::replay()
{
    auto screen = viewRaceResult();
    std::shared_ptr<VORace> race = screen ? raceToReplay(*screen) : nullptr;
    // Covers both a missing view and a view without a race, so CMD_LAUNCH is not sent with null.
    if (!race) {
        Log::w("Warning : MediatorRaceResult -> no race to replay", this);
        return;
    }
    EventRace launch(EventRace::CMD_LAUNCH, this, race);
    dispatch(launch);
}

// The story takes nothing from the race, neither its name nor its difficulty, so the text is the
// same for each share. That is why it can be static and without parameters.
std::shared_ptr<VOSocial> MediatorRaceResult::winShare()
{
    using platform::text::Translations;
    auto story = std::make_shared<VOFacebookShare>(true);
    story->setAction_type(SHARE_ACTION);
    story->setObject_id(SHARE_OBJECT);
    story->setTitle(Translations::translate(TextKeys::OG_EXPLICIT_WIN_RACE_TITLE));
    story->setDescription(Translations::translate(TextKeys::OG_EXPLICIT_WIN_RACE_DESCRIPTION));
    story->setPictureUrl(std::string(SHARE_PICTURE));
    story->setLink(OpenGraphList::URL_WIN_RACE());
    auto social = std::make_shared<VOSocial>();
    social->setFacebookShare(std::move(story));
    return social;
}

void MediatorRaceResult::share()
{
    // An interstitial still held would cover the story's dialog.
    ManagerMoPub::getInstance().removeInterstitial();
    // The interstitial has to be removed before this dispatch, as the request is what leads to the
    // dialog.
    EventSocial request(EventSocial::CMD_SHARE, this, winShare());
    dispatch(request);
}

} // namespace bramble
