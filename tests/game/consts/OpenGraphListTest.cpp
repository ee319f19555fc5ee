/*
 * Checks how story pictures are named from a template and an id, and how links and object ids
 * follow the deployment's settings. The second test overrides settings and resets the
 * configuration built on them, then undoes both, because that state is shared with other tests.
 */
#include "consts/OpenGraphList.hpp"

#include "config/ConfigFacebook.hpp"
#include "platform/storage/Settings.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bramble {
namespace {

TEST(OpenGraphListTest, APictureTakesTheIdAtEveryMark)
{
    // The id replaces each "[id]" mark; a template without one, such as the race picture, comes
    // back unchanged and the id is ignored.
    EXPECT_EQ(OpenGraphList::picture(OpenGraphList::PICTURE_UNLOCK_NEW_SHEEP, 7), "OG_Unlockasheep_7.png");
    EXPECT_EQ(OpenGraphList::picture("[id]_[id].png", 12), "12_12.png");
    EXPECT_EQ(OpenGraphList::picture(OpenGraphList::PICTURE_WIN_RACE, 3), "OG_Winarace.png");
}

// Every story's link and every request's object come from the deployment's settings; a missing
// host gives no link rather than a broken one.
TEST(OpenGraphListTest, TheObjectIdAndTheLinkAreSettings)
{
    // Functions are stored rather than their results, so each round of the loop below computes the
    // links afresh.
    const std::vector<std::function<std::string()>> links{OpenGraphList::URL_ASK_FOR_SPONSORSHIP,
                                                          OpenGraphList::URL_ASK_FOR_TICKET,
                                                          OpenGraphList::URL_CUSTOMISE_SHEEP,
                                                          OpenGraphList::URL_REACH_NEW_LEVEL,
                                                          OpenGraphList::URL_SEND_TICKET,
                                                          OpenGraphList::URL_UNLOCK_NEW_SHEEP,
                                                          OpenGraphList::URL_UNLOCK_NEW_WORLD,
                                                          OpenGraphList::URL_UNLOCK_SPONSORSHIP,
                                                          OpenGraphList::URL_USE_EQUIPMENT,
                                                          OpenGraphList::URL_WIN_PUBLIC_PRIZE,
                                                          OpenGraphList::URL_WIN_RACE};
    const std::vector<std::function<std::string()>> ids{OpenGraphList::ASK_FOR_SPONSORSHIP_ID,
                                                        OpenGraphList::ASK_FOR_TICKET_ID,
                                                        OpenGraphList::SEND_TICKET_ID};

    for (const char* host : {"promo.test", ""}) {
        SCOPED_TRACE(host);
        platform::storage::Settings::overrideForTest("social.shareHost", host);
        platform::storage::Settings::overrideForTest("social.objectId", "987654321098765");
        // The reset must follow the overrides, so that no value held from the previous host is
        // used.
        ConfigFacebook::reset();
        // With "promo.test" each link is "//promo.test/links/go/id/23"; with the empty host it is
        // the empty string. The ids stay the same in both rounds.
        for (const auto& link : links)
            EXPECT_EQ(link(), *host ? std::string("//") + host + "/links/go/id/23" : "");
        for (const auto& id : ids)
            EXPECT_EQ(id(), "987654321098765");
    }
    // Overrides go first, then the reset, so the next reader fills from the real settings.
    platform::storage::Settings::clearTestOverrides();
    ConfigFacebook::reset();
}

} // namespace
} // namespace bramble
