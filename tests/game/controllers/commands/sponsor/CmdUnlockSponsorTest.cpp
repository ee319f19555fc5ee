/*
 * Checks what an unlock request does to the sponsor and friend models, and that a bad request
 * leaves them as they were. The fixture makes some sponsors available and fills the friend list,
 * then unlock() sends a copy of a sponsor with the chosen helpers over the bus. An accepted
 * request is followed through the models, the shared story, the tracking and the saved database
 * rows. A refused one must give one warning and nothing else. Helpers are written as short id
 * lists, which helpers() turns into friend records.
 */
#include "controllers/commands/sponsor/CmdUnlockSponsor.hpp"

#include "game/controllers/commands/sponsor/SponsorCommandsFixture.hpp"

#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Names = std::vector<std::string>;

class CmdUnlockSponsorTest : public SponsorCommandsFixture {
protected:
    void SetUp() override
    {
        SponsorCommandsFixture::SetUp();
        // Sponsors 0 and 1 (1 and 5 races) available, 2 (12 races) not.
        winRaces(5);
        state->knowFriends(5);
        // The five known friends and the farmer, whose social id is empty.
        ASSERT_EQ(friends->friends().size(), 6u);
        // Has to follow the wins, because availability is worked out from the races won so far.
        sponsors->updateAvailable();
    }

    // Copies of friends of the model by social id ("" the farmer), "?" an unknown one, "-" none.
    VOSponsor::Friends helpers(const Names& ids) const
    {
        VOSponsor::Friends list;
        for (const std::string& id : ids) {
            if (id == "-") {
                list.push_back(nullptr);
            } else if (id == "?") {
                // A record made here with an id the model does not hold, so it is a valid object
                // but not a known friend.
                auto stranger = std::make_shared<VOFriend>();
                stranger->setFbuid("999");
                list.push_back(stranger);
            } else {
                list.push_back(friends->getFriendByFbuid(id, true));
            }
        }
        return list;
    }

    // An id that the file lacks gives no copy, so a bare sponsor with that id is sent instead. The
    // refusal of sponsor 99 is then the command's own decision and not the result of a null
    // request.
    void unlock(int id, const Names& ids)
    {
        auto asked = sponsor(id);
        if (!asked) {
            asked = std::make_shared<VOSponsor>();
            asked->setId(id);
        }
        // The helpers are set on the copy, so the stored sponsor changes only if the command
        // accepts the request.
        asked->setFriends(helpers(ids));
        EventSponsor request(EventSponsor::CMD_UNLOCK, nullptr, asked);
        state->bus->dispatchEvent(request);
    }

    // Reads the model's friend and not the helper sent with the request, so it shows what was
    // really stored.
    std::vector<std::int32_t> worldsOf(const std::string& fbuid) const
    {
        return friends->getFriendByFbuid(fbuid)->worlds();
    }
};

TEST_F(CmdUnlockSponsorTest, TheFriendsGetTheWorldTheSponsorIsUnlockedSharedTrackedAndSaved)
{
    struct Case {
        const char* name;
        int sponsor;
        Names asked;
        Names kept; // the helpers the sponsor keeps
    };
    // The second row names four entries, one of them null. Skipping the null leaves three helpers,
    // exactly the number sponsor 1 needs. The rows share no helper, because a friend can help only
    // once in a world and the models are not reset between rows.
    const std::vector<Case> cases{
        {"the first sponsor with the farmer alone", 0, {""}, {""}},
        {"three friends, a missing entry skipped", 1, {"10000", "-", "10002", "10003"}, {"10000", "10002", "10003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        socials.clear();
        tracker->events.clear();
        unlock(c.sponsor, c.asked);

        // The order is checked too: the unlock notice, then the story, then the save request,
        // which comes last.
        EXPECT_EQ(heard, (Names{"EventSponsor.UNLOCKED", "EventSocial.CMD_SHARE", "save 1"}));
        auto stored = sponsors->getSponsorById(c.sponsor);
        EXPECT_TRUE(stored->unlocked());
        Names kept;
        for (const auto& helper : stored->friends()) {
            kept.push_back(helper->fbuid());
            EXPECT_EQ(helper->worlds(), std::vector<std::int32_t>{0}) << "the kept friend holds the world";
        }
        EXPECT_EQ(kept, c.kept);
        for (const std::string& id : c.kept)
            EXPECT_EQ(worldsOf(id), std::vector<std::int32_t>{0}) << id;
        // This friend is named in neither row, so the world must not have been given to the whole
        // list.
        EXPECT_TRUE(worldsOf("10001").empty()) << "a friend who did not help";

        ASSERT_EQ(socials.size(), 1u);
        const auto& story = socials[0]->facebookShare();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(socials[0]->facebookInvite(), nullptr);
        EXPECT_EQ(story->action_type(), "unlock");
        EXPECT_EQ(story->object_id(), "sponsorship");
        const std::string name = stored->sponsorName();
        // The name replaces both places in the catalogue's title: for sponsor 1 the result is
        // "Clover Mills! Clover Mills!".
        EXPECT_EQ(story->title(), name + "! " + name + "!");
        // The fixture's catalogue has no entry for this key, so the key itself is the expected
        // text.
        EXPECT_EQ(story->description(), "OG_EXPLICIT_UNLOCK_SPONSORSHEEP_DESCRIPTION");
        EXPECT_EQ(story->pictureUrl(), "OG_Askandunlocksponsorship_" + std::to_string(c.sponsor) + ".png");
        EXPECT_EQ(story->link(), "//links.test/links/go/id/23");
        EXPECT_FALSE(story->isExplicit());
        EXPECT_EQ(tracker->ids(), std::vector<int>{180000 + stored->trackId()});
    }
    EXPECT_EQ(sponsors->sponsors()[1]->sponsorName(), "Clover Mills");

    // What the save writes: the sponsors with their friends, the friends with their world.
    const auto saved = state->save->saveDB(true);
    ASSERT_TRUE(saved.ok()) << saved.error();
    auto sponsorRows = rows("SELECT id, friends, unlocked FROM sponsors WHERE id = 1");
    ASSERT_EQ(sponsorRows.size(), 1u);
    EXPECT_EQ(sponsorRows[0].get("unlocked").toInt(), 1);
    auto stored = platform::parseJson(sponsorRows[0].get("friends").asString());
    ASSERT_TRUE(stored.ok());
    // The skipped null entry must not be saved either: four were asked, three are stored.
    EXPECT_EQ(stored.value().items().size(), 3u);
    // The three helpers of sponsor 1 and the farmer, who helped sponsor 0 in the first row.
    for (const char* id : {"10000", "10002", "10003", ""}) {
        auto friendRows = rows(std::string("SELECT worlds FROM friends WHERE fbuid = '") + id + "'");
        ASSERT_EQ(friendRows.size(), 1u) << id;
        EXPECT_EQ(friendRows[0].get("worlds").asString(), "[0]") << id;
    }
    auto idle = rows("SELECT worlds FROM friends WHERE fbuid = '10001'");
    ASSERT_EQ(idle.size(), 1u) << "stored for its cloud id";
    EXPECT_EQ(idle[0].get("worlds").asString(), "[]");
}

TEST_F(CmdUnlockSponsorTest, ARequestTheModelsDoNotBearOutIsRefusedWithAWarning)
{
    // The player takes the id of one of the friends, so naming 10003 below means that players name
    // themselves.
    setPlayerNid("10003");
    {
        // Prepares two refusals through the models, without the command: friend 10002 already
        // holds world 0, and sponsor 0 is already unlocked.
        auto helped = friends->getFriendByFbuid("10002", true);
        helped->setWorlds({0});
        friends->update(helped);
        auto first = sponsor(0);
        sponsors->unlock(first);
    }
    struct Case {
        const char* name;
        int sponsor;
        Names asked;
        // A part of the expected warning, which tells the reasons for refusal apart.
        const char* why;
    };
    const std::vector<Case> cases{
        {"a sponsor the file lacks", 99, {"10000"}, "no sponsor 99"},
        {"a sponsor not available yet", 2, {"10000", "10001", ""}, "not available"},
        {"a sponsor already unlocked", 0, {"10000"}, "already unlocked"},
        {"too few friends", 1, {"10000", ""}, "2 friends where 3"},
        {"too many friends", 1, {"10000", "10001", "", "10004"}, "4 friends where 3"},
        {"a friend named twice", 1, {"10000", "10000", "10001"}, "named twice"},
        {"a stranger", 1, {"10000", "10001", "?"}, "not a known friend"},
        {"the player", 1, {"10000", "10001", "10003"}, "cannot help themselves"},
        {"a friend who helped in the world", 1, {"10000", "10001", "10002"}, "already helped in world 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        tracker->events.clear();
        // The log is not cleared between rows, so the count before the request is needed to see
        // that exactly one warning was added.
        const std::size_t warnings = logger->count("w:");
        // Sponsor 1 is compared in every row, including those that ask for another sponsor, so a
        // refusal may not touch a bystander either.
        const auto before = sponsors->getSponsorById(1) ? sponsors->getSponsorById(1)->getObject() : platform::Value();
        unlock(c.sponsor, c.asked);
        EXPECT_TRUE(heard.empty()) << "no unlock, no story, no save";
        EXPECT_TRUE(tracker->events.empty());
        EXPECT_EQ(logger->count("w:"), warnings + 1);
        EXPECT_TRUE(logger->contains(c.why));
        EXPECT_FALSE(sponsors->getSponsorById(1)->unlocked());
        // Both states are compared as JSON text, which covers every field that getObject() writes.
        EXPECT_EQ(platform::toJson(sponsors->getSponsorById(1)->getObject()), platform::toJson(before));
        for (const char* id : {"10000", "10001", ""})
            EXPECT_TRUE(worldsOf(id).empty()) << id;
    }
}

} // namespace
} // namespace bramble::test
