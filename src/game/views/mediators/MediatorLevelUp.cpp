/*
 * Prepares the story of a reached level and shares it after a short delay. onSignal checks the
 * player, has levelShare build the complete story at once, and leaves a delayed call to dispatch
 * it on the bus.
 */
#include "views/mediators/MediatorLevelUp.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/events/EventSocial.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOLevel.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/replaceText.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

std::shared_ptr<VOSocial> MediatorLevelUp::levelShare(const VOUser& user)
{
    using platform::text::Translations;
    // A player without a level record is given as level 0 instead of reading through null.
    const int level = user.level() ? user.level()->id() : 0;
    auto story = std::make_shared<VOFacebookShare>(true);
    story->setAction_type(std::string(SHARE_ACTION));
    story->setObject_id(std::string(SHARE_OBJECT));
    // At level 7, "Level_Number" in the translated title becomes "7". A translation has to keep
    // that exact word for the number to appear.
    story->setTitle(replaceFirst(Translations::translate(TextKeys::OG_EXPLICIT_REACH_LEVEL_TITLE), LEVEL_PLACEHOLDER,
                                 std::to_string(level)));
    story->setDescription(Translations::translate(TextKeys::OG_EXPLICIT_REACH_LEVEL_DESCRIPTION));
    story->setPictureUrl(std::string(SHARE_PICTURE));
    story->setLink(OpenGraphList::URL_REACH_NEW_LEVEL());
    auto social = std::make_shared<VOSocial>();
    social->setFacebookShare(std::move(story));
    return social;
}

void MediatorLevelUp::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    if (type != ViewLevelUp::SHARE)
        return;
    const auto* user = std::any_cast<std::shared_ptr<VOUser>>(&data);
    if (!user || !*user) {
        Log::w("Warning : MediatorLevelUp -> a share without the player; nothing is shared", this);
        return;
    }
    // Building the story now means that the delayed call needs neither the player nor the signal's
    // data.
    auto social = levelShare(**user);
    // The pop-up and this mediator are gone by then: the call holds only the bus.
    std::weak_ptr<platform::EventDispatcher> bus = eventDispatcher();
    addDelayVantel(std::make_shared<platform::display::DelayedCall>(
        [bus, social] {
            // The lock fails if the bus was destroyed during the delay, and the share is then
            // dropped.
            if (auto live = bus.lock()) {
                EventSocial share(EventSocial::CMD_SHARE, nullptr, social);
                live->dispatchEvent(share);
            }
        },
        SHARE_DELAY));
}

} // namespace bramble
