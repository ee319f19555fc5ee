/*
 * Turns the pop-up's two sponsor signals into requests on the bus: an unlock command, or a share
 * followed by an invitation. Both signals must carry the sponsor they are about.
 */
#include "views/mediators/MediatorUnlockSponsor.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/commands/sponsor/SponsorSocial.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOSponsor.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

void MediatorUnlockSponsor::onSignal(const std::string& type, const std::any& data)
{
    PopupMediator::onSignal(type, data);
    // Other signals leave before the sponsor check, so a close, which carries a class as its
    // value, does not log a missing sponsor.
    if (type != ViewUnlockSponsor::UNLOCK_SPONSOR && type != ViewUnlockSponsor::INVITE)
        return;
    const auto* sponsor = std::any_cast<std::shared_ptr<VOSponsor>>(&data);
    if (!sponsor || !*sponsor) {
        Log::w("Warning : MediatorUnlockSponsor -> " + type + " without a sponsor", this);
        return;
    }
    if (type == ViewUnlockSponsor::UNLOCK_SPONSOR) {
        EventSponsor unlock(EventSponsor::CMD_UNLOCK, this, *sponsor);
        dispatch(unlock);
        return;
    }
    invite(**sponsor);
}

void MediatorUnlockSponsor::invite(const VOSponsor& sponsor)
{
    using platform::text::Translations;
    const std::string text = Translations::translate(TextKeys::REQUEST_INVIT);
    // Both events carry this one object, so it is filled completely before the first dispatch; a
    // listener of the share already sees the invitation's data too.
    auto social = std::make_shared<VOSocial>();
    social->setFacebookInvite(SponsorSocial::invite(text, text));
    social->setFacebookShare(SponsorSocial::share(SponsorSocial::ACTION_ASK_FOR, TextKeys::OG_IMPLICIT_SPONSOR_TITLE,
                                                  TextKeys::OG_IMPLICIT_SPONSOR_DESCRIPTION, sponsor));
    // One action for both: the story first, then the invitation.
    EventSocial share(EventSocial::CMD_SHARE, this, social);
    dispatch(share);
    EventSocial request(EventSocial::CMD_INVITE, this, social);
    dispatch(request);
}

} // namespace bramble
