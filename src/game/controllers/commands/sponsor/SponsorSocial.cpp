/*
 * Builds the two social records about a sponsor: a story to post and a request for help. Nothing
 * is sent here; the caller wraps the record in a VOSocial and dispatches it, as CmdUnlockSponsor
 * does with its story.
 */
#include "controllers/commands/sponsor/SponsorSocial.hpp"

#include "models/vos/VOSponsor.hpp"
#include "utils/replaceText.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

std::shared_ptr<VOFacebookShare> SponsorSocial::share(const std::string& action, std::string_view titleKey,
                                                      std::string_view descriptionKey, const VOSponsor& sponsor)
{
    using platform::text::Translations;
    // The false makes the story implicit, so CmdShare posts it without the "sharing done" pop-up.
    auto story = std::make_shared<VOFacebookShare>(false);
    story->setAction_type(action);
    story->setObject_id(std::string(OBJECT));
    // The placeholder is replaced after translation: "Help Sponsorship_Name" becomes "Help Daisy"
    // for a sponsor named Daisy.
    story->setTitle(replaceAll(Translations::translate(titleKey), "Sponsorship_Name",
                               sponsor.sponsorName()));
    story->setDescription(Translations::translate(descriptionKey));
    story->setPictureUrl(OpenGraphList::picture(PICTURE, sponsor.id()));
    story->setLink(OpenGraphList::URL_UNLOCK_SPONSORSHIP());
    return story;
}

std::shared_ptr<VOFacebookInvite> SponsorSocial::invite(std::optional<std::string> title, std::string message)
{
    auto request = std::make_shared<VOFacebookInvite>(std::move(title), std::move(message), std::string());
    request->setAction_type(std::string(ACTION_ASK_FOR));
    request->setObject_type(std::string(OBJECT));
    request->setObject_id(OpenGraphList::ASK_FOR_SPONSORSHIP_ID());
    return request;
}

} // namespace bramble
