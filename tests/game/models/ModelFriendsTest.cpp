/*
 * Tests the friends list where its three sources meet: the social login's answer, the cloud part
 * and the friends table. Friends come in through setFBData, mergeFBData or setCloudData, change in
 * memory, and reach the table with saveDB; rows() then reads the table by SQL, past the model. A
 * new run is played by reopen() followed by another makeModel() over the same user. A friend may
 * be known to one source before another, so several tests turn on the order of these calls and on
 * which source may overwrite what.
 */
#include "models/ModelFriends.hpp"

#include "support/models/ModelFixture.hpp"
#include "controllers/events/EventFriend.hpp"
#include "models/ModelUser.hpp"
#include "platform/core/EventDispatcher.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using bramble::ModelFriends;
using bramble::VOFriend;
using platform::Value;

namespace {

class ModelFriendsTest : public bramble::test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        _user = std::make_shared<bramble::ModelUser>();
        _user->create();
        // The player's own social id. The listing test puts 100 among the friends, so that an
        // entry equal to the player can be left out.
        _user->user()->setNid("100");
        _model = makeModel();
        _model->buildDB();
    }

    // Builds a further model over the fixture's user and the storage held at the time of the call,
    // so a new run calls it after reopen(). It does not build the table: SetUp() does that once
    // with buildDB().
    std::shared_ptr<ModelFriends> makeModel()
    {
        auto model = std::make_shared<ModelFriends>();
        model->setStorage(_storage);
        model->setModelUser(_user);
        return model;
    }

    // The social network's answer for friends named "<id> Surname".
    static Value social(const std::vector<std::string>& ids)
    {
        Value data = Value::array();
        for (const auto& id : ids)
            data.push(Value::object({{"id", id}, {"name", "Friend" + id + " Surname"}}));
        return Value::object({{"data", data}});
    }

    // The cloud service's answer for friends who play.
    static Value playing(const std::string& nid, const std::string& auid)
    {
        return Value::object(
            {{"facebook", Value::object({{"nid", nid}, {"firstname", "New"}, {"lastname", "Player"}})},
             {"data", Value::object({{"auid", auid}})}});
    }

    // Gives "aid worlds" for each row of that friend, in id order. An empty aid leaves a leading
    // space: a friend with world 0 and no aid reads " [0]". An empty result means that the friend
    // has no row.
    std::vector<std::string> rowIds(const std::string& fbuid)
    {
        std::vector<std::string> found;
        for (const auto& row : rows("SELECT fbuid, aid, worlds FROM friends ORDER BY id"))
            if (row.get("fbuid").asString() == fbuid)
                found.push_back(row.get("aid").asString() + " " + row.get("worlds").asString());
        return found;
    }

    // Ids can be compared where pointers cannot, since clones are other objects. The result shows
    // the order as well, with the farmer as an empty string.
    static std::vector<std::string> fbuids(const ModelFriends::FriendList& list)
    {
        std::vector<std::string> ids;
        for (const auto& vo : list)
            ids.push_back(vo->fbuid());
        return ids;
    }

    std::shared_ptr<bramble::ModelUser> _user;
    std::shared_ptr<ModelFriends> _model;
};

} // namespace

TEST_F(ModelFriendsTest, EveryPlayerStartsWithTheFarmer)
{
    ASSERT_EQ(_model->friends().size(), 1u);
    const auto& farmer = *_model->friends().front();
    EXPECT_EQ(farmer.fbuid(), "");
    EXPECT_EQ(farmer.fName(), "SPONSOR_WORLD0_ID0") << "the key while no catalogue is loaded";
    EXPECT_EQ(farmer.aid(), "");
    EXPECT_TRUE(farmer.worlds().empty());

    _model->saveDB();
    EXPECT_TRUE(rows("SELECT id FROM friends").empty()) << "no cloud id and no world: never written";
    EXPECT_EQ(_model->getCloudData(), Value::array());

    // One world is enough to earn a row, even while aid and fbuid are both empty.
    _model->farmer()->setWorlds({0});
    _model->saveDB();
    EXPECT_EQ(rowIds(""), (std::vector<std::string>{" [0]"}));
}

TEST_F(ModelFriendsTest, ListingsLeaveOutTheFarmerAndThePlayerAsAsked)
{
    _model->setFBData(social({"1", "100", "2"}));
    // Clones come last to first: the list holds "", 1, 100, 2 and the copy 2, 100, 1, "". The
    // first flag drops the farmer, the second the player.
    EXPECT_EQ(fbuids(_model->getClonedFriends()), (std::vector<std::string>{"2", "100", "1", ""}));
    EXPECT_EQ(fbuids(_model->getClonedFriends(true, true)), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(fbuids(_model->getClonedFriends(true, false)), (std::vector<std::string>{"2", "100", "1"}));

    _model->getFriendByFbuid("2")->setWorlds({1});
    // The last argument leaves out the player: friend 100 is not in world 1 either, yet only the
    // farmer and friend 1 come back. Unlike the clones, this result keeps the list's own order.
    auto unused = _model->getFriendsByCond(ModelFriends::ifUnusedIntoWorld, 1, true);
    EXPECT_EQ(fbuids(unused), (std::vector<std::string>{"", "1"}));
    auto used = _model->getClonedFriendsByCond(ModelFriends::ifUsedIntoWorld, 1);
    EXPECT_EQ(fbuids(used), (std::vector<std::string>{"2"}));
    EXPECT_NE(used[0], _model->getFriendByFbuid("2")) << "copies";

    EXPECT_EQ(_model->getFriendIndexById("100"), 2);
    EXPECT_EQ(_model->getFriendIndexById("nobody"), -1);
    EXPECT_EQ(_model->getFriendByAid("")->fbuid(), "2") << "the last friend without a cloud id";
}

TEST_F(ModelFriendsTest, FriendsWhoPlayGetTheirCloudIdWithoutBeingListedTwice)
{
    _model->setFBData(social({"1", "2"}));
    // Two of these six elements count: 1 is already listed and gets its aid, 3 is new and goes to
    // the end. 4 has no auid, the next has no facebook part, then come an empty nid and a null.
    // The empty nid equals the farmer's fbuid, so matching it would hand the farmer the aid 505.
    Value result = Value::array({playing("1", "501"), playing("3", "503"),
                                 Value::object({{"facebook", Value::object({{"nid", "4"}})}}),
                                 Value::object({{"data", Value::object({{"auid", "9"}})}}),
                                 playing("", "505"), nullptr});
    _model->mergeFBData(result);
    _model->mergeFBData(Value());

    EXPECT_EQ(fbuids(_model->friends()), (std::vector<std::string>{"", "1", "2", "3"}));
    EXPECT_EQ(_model->getFriendByFbuid("1")->aid(), "501");
    // playing() sends the first name "New" for friend 1 as well; the name from the social login
    // stays.
    EXPECT_EQ(_model->getFriendByFbuid("1")->fName(), "Friend1");
    auto added = _model->getFriendByFbuid("3");
    EXPECT_EQ(added->aid(), "503");
    EXPECT_EQ(added->fName(), "New");
    EXPECT_EQ(added->lName(), "Player");
    EXPECT_EQ(_model->getFriendByFbuid("")->aid(), "") << "an element without a social id is ignored";

    // The defaults learnt the cloud ids: they survive a cloud part that lacks them.
    _model->setCloudData(Value::array());
    // With an empty cloud part the list is rebuilt from the defaults alone, last to first. Friend
    // 3 came from mergeFBData and not from the login, so merging has to feed the defaults too.
    EXPECT_EQ(fbuids(_model->friends()), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(_model->getFriendByFbuid("1")->aid(), "501");
    EXPECT_EQ(_model->getFriendByFbuid(""), nullptr) << "the farmer left the defaults with the login";
}

TEST_F(ModelFriendsTest, AChangedFriendUpdatesItsRowsNeverAddsOne)
{
    _model->setFBData(social({"1", "2"}));
    _model->getFriendByFbuid("1")->setWorlds({0});
    _model->saveDB();
    EXPECT_EQ(rowIds("1"), (std::vector<std::string>{" [0]"}));
    // Friend 2 has neither an aid nor a world, so saving passes over it.
    EXPECT_TRUE(rowIds("2").empty());

    // An older table may already hold two rows of one friend: both are kept up to date.
    _storage->request("INSERT INTO friends (fbuid, fName, lName, worlds, aid, ts) VALUES "
                      "('1', 'Friend1', 'Surname', '[0]', '', 0)");
    // If only one of the two rows followed, the other would still say [0] and the table would hold
    // two answers for one friend. The second saveDB() shows that saving an unchanged list adds no
    // row.
    _model->getFriendByFbuid("1")->setWorlds({0, 2});
    _model->saveDB();
    _model->saveDB();
    EXPECT_EQ(rowIds("1"), (std::vector<std::string>{" [0,2]", " [0,2]"}));
}

TEST_F(ModelFriendsTest, ARowReadBeforeTheFriendWasListedIsUpdatedLater)
{
    _model->setFBData(social({"7"}));
    _model->getFriendByFbuid("7")->setAid("57");
    _model->saveDB();

    // The next run reads the table before the login lists the social friends.
    reopen();
    auto next = makeModel();
    // The row of friend 7 is read while only the farmer is listed, and reading it lists nobody.
    // The model must still remember the row: once 7 is listed and saved, "57 []" becomes "58 []".
    // Without that memory both would stand side by side.
    next->pullDB();
    EXPECT_EQ(next->getFriendByFbuid("7"), nullptr);
    next->setFBData(social({"7"}));
    next->getFriendByFbuid("7")->setAid("58");
    next->saveDB();
    EXPECT_EQ(rowIds("7"), (std::vector<std::string>{"58 []"}));
    EXPECT_EQ(next->getCloudData().size(), 1u);

    reopen();
    auto third = makeModel();
    // The opposite order: the friend is listed first, and pullDB() then fills in the aid from its
    // row.
    third->setFBData(social({"7"}));
    third->pullDB();
    EXPECT_EQ(third->getFriendByFbuid("7")->aid(), "58");
}

TEST_F(ModelFriendsTest, TheCloudPartComesBackInOrderAndDefaultsWinButKeepItsWorlds)
{
    _model->setFBData(social({"1", "2"}));
    _model->mergeFBData(Value::array({playing("1", "501"), playing("2", "502")}));
    _model->saveDB();
    Value cloud = _model->getCloudData();
    ASSERT_EQ(cloud.size(), 2u);
    EXPECT_EQ(cloud.at(0).keys(), (std::vector<std::string>{"aid", "fbuid", "fName", "lName", "worlds"}));

    Value withWorld = cloud;
    // Entry 0 is friend 1, because the cloud part keeps the list's order while the applied list
    // below is reversed. Friend 2 gets no world and serves as the control.
    withWorld.items()[0].set("worlds", Value::array({1}));
    _model->setCloudData(withWorld);
    EXPECT_EQ(rows("SELECT id FROM friends").size(), 2u) << "nothing is written until the next save";
    EXPECT_TRUE(_model->getCloudData().empty());
    EXPECT_EQ(fbuids(_model->friends()), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(_model->getFriendByFbuid("1")->worlds(), (std::vector<std::int32_t>{1}))
        << "the default's form is applied over the cloud's, but the cloud's worlds stay";

    _model->saveDB();
    EXPECT_EQ(rowIds("1"), (std::vector<std::string>{"501 [1]"}));
    EXPECT_EQ(rowIds("2"), (std::vector<std::string>{"502 []"}));

    // This model has seen no social login, so the farmer is still among its defaults, and a null
    // cloud part leaves just that. The last check compares pointers: the list must not share the
    // default object.
    auto fresh = makeModel();
    fresh->setCloudData(Value());
    EXPECT_EQ(fbuids(fresh->friends()), (std::vector<std::string>{""})) << "a copy of the farmer alone";
    EXPECT_NE(fresh->friends().front(), fresh->farmer());
}

// The record of who helped unlock a sponsor is never lost to a cloud apply.
TEST_F(ModelFriendsTest, ACloudApplyKeepsTheWorldsOfBothSides)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> login; // the friend's worlds when the social login listed it
        Value cloud;                     // the worlds the cloud part gives it
        std::vector<std::int32_t> expected;
    };
    // The login's worlds come first in their own order, then the cloud's worlds not yet there. For
    // {3, 1} and {1, 2, 3, 4}, 1 and 3 are skipped while 2 and 4 are appended, which gives {3, 1,
    // 2, 4}. Nothing is sorted, as {2, 0} shows.
    const Case cases[] = {
        {"each side knows one world", {1}, Value::array({2}), {1, 2}},
        {"the same world on both sides", {1}, Value::array({1}), {1}},
        {"only the cloud knows", {}, Value::array({2, 0}), {2, 0}},
        {"only the login knows", {0, 3}, Value::array(), {0, 3}},
        {"overlapping lists", {3, 1}, Value::array({1, 2, 3, 4}), {3, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto model = makeModel();
        // The friend is listed, with its worlds, before this run's social login lists it again.
        auto known = std::make_shared<VOFriend>();
        known->setFbuid("7");
        known->setWorlds(c.login);
        // The login's answer carries no worlds, so setFBData() has to take them over from the
        // entry already listed. Otherwise the login side of every case would be empty.
        model->setFriends({model->farmer(), known});
        model->setFBData(social({"7"}));

        model->setCloudData(Value::array({Value::object(
            {{"aid", "507"}, {"fbuid", "7"}, {"fName", "Old"}, {"lName", "Name"}, {"worlds", c.cloud}})}));
        auto listed = model->getFriendByFbuid("7");
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->worlds(), c.expected);
        EXPECT_EQ(listed->fName(), "Friend7") << "the login's name wins";
    }
}

TEST_F(ModelFriendsTest, UpdateReplacesEveryEntryAndAlwaysTells)
{
    auto bus = std::make_shared<platform::EventDispatcher>();
    _model->setEventDispatcher(bus);
    std::vector<std::shared_ptr<VOFriend>> heard;
    bus->addEventListener(bramble::EventFriend::UPDATED, [&](platform::Event& event) {
        // The cast relies on UPDATED being sent as an EventFriend.
        heard.push_back(static_cast<bramble::EventFriend&>(event).friendVO());
    });
    _model->setFBData(social({"1"}));
    auto second = std::make_shared<VOFriend>();
    second->setFbuid("1");
    // Places 1 and 2 now share the fbuid "1", so an update that stopped at the first match would
    // leave place 2 old.
    _model->setFriends({_model->friends()[0], _model->friends()[1], second});

    auto changed = std::make_shared<VOFriend>();
    changed->setFbuid("1");
    changed->setWorlds({3});
    _model->update(changed);
    EXPECT_EQ(_model->friends()[1], changed);
    EXPECT_EQ(_model->friends()[2], changed);

    auto stranger = std::make_shared<VOFriend>();
    stranger->setFbuid("404");
    // An unknown friend is announced but not added: the list stays at three entries while a second
    // notice arrives.
    _model->update(stranger);
    EXPECT_EQ(_model->friends().size(), 3u);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NE(heard[0], changed) << "the notice carries a copy";
    EXPECT_EQ(heard[1]->fbuid(), "404");
}

TEST_F(ModelFriendsTest, PlaceholderFriendsHaveTenHexDigitIds)
{
    auto fakes = ModelFriends::getFakeFriends(2);
    ASSERT_EQ(fakes.size(), 2u);
    for (const auto& fake : fakes) {
        EXPECT_EQ(fake->fbuid().size(), 10u);
        EXPECT_EQ(fake->fbuid().find_first_not_of("0123456789ABCDEF"), std::string::npos) << fake->fbuid();
        EXPECT_EQ(fake->lName().size(), 10u);
        const auto& names = ModelFriends::FAKE_FIRST_NAMES;
        EXPECT_NE(std::find(names.begin(), names.end(), fake->fName()), names.end());
        EXPECT_EQ(fake->aid(), "");
        EXPECT_TRUE(fake->worlds().empty());
    }
    EXPECT_NE(fakes[0]->fbuid(), fakes[1]->fbuid());
    EXPECT_EQ(ModelFriends::FAKE_FIRST_NAMES.size(), 11u);
    // Making placeholders leaves the model's own list alone; it still holds just the farmer.
    EXPECT_EQ(_model->friends().size(), 1u);
}
