/*
 * Checks the player record: its starting values, the conversion of plain values, the limits on
 * counters, the source that wins for each identity, and cloning. A new record takes its starting
 * values, identities and times while it is built, so tests set the configuration, the platform
 * switch or the clock before they construct a user. Those settings are shared static state, apart
 * from the clock, which the tests reach through the fixture. The database form and the cloud form
 * differ in one field, the login token.
 */
#include "models/vos/VOUser.hpp"

#include "support/models/RecordFixture.hpp"
#include "platform/core/Json.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bramble::VOLevel;
using bramble::VOUser;
using platform::Value;

namespace {

class VOUserTest : public bramble::test::RecordFixture {
protected:
    // Replaces the global configuration with one whose user block is the given XML, so it must run
    // before the user under test is built. The ASSERT_TRUE inside requires a void function and, on
    // failure, returns from this helper only.
    static void loadConfig(const std::string& userBlock)
    {
        auto doc = platform::xml::XmlDocument::parse("<config><user>" + userBlock + "</user></config>");
        ASSERT_TRUE(doc.ok()) << doc.error();
        bramble::XMLManager::FW_CONFIG = doc.value();
    }

    static VOLevel level(int id, int minXP, int maxXP)
    {
        VOLevel l;
        l.setId(id);
        l.setMinXP(minXP);
        l.setMaxXP(maxXP);
        return l;
    }
};

} // namespace

TEST_F(VOUserTest, NewRecordTakesBuiltInValuesWithoutConfiguration)
{
    VOUser user;
    EXPECT_EQ(user.id(), 0);
    EXPECT_EQ(user.ticketsCount(), 8);
    EXPECT_EQ(user.maxTickets(), 8);
    EXPECT_EQ(user.softMoney(), 50);
    EXPECT_EQ(user.hardMoney(), 80);
    EXPECT_EQ(user.ftu(), 0);
    EXPECT_EQ(user.xp(), 0);
    EXPECT_EQ(user.paiements(), 0);
    EXPECT_EQ(user.viralityActions(), 0);
    EXPECT_EQ(user.aid(), "");
    EXPECT_EQ(user.nid(), "");
    EXPECT_EQ(user.fbToken(), "");
    EXPECT_EQ(user.locale(), "");
    EXPECT_FALSE(user.level().has_value());
}

TEST_F(VOUserTest, NewRecordTakesTheConfiguredStartingValues)
{
    struct Row {
        std::string userBlock;
        std::vector<int> expected; // tickets, cap, soft, hard
    };
    // Each setting falls back on its own. The text "lots" and an empty tag give the built-in 8,
    // and a missing softMoney gives 50, whereas an explicit 0 for hardMoney is a real value and is
    // kept.
    const Row rows[] = {
        {"<ticketsCount>5</ticketsCount><maxTickets>10</maxTickets><softMoney>100</softMoney>"
         "<hardMoney>200</hardMoney>",
         {5, 10, 100, 200}},
        {"<softMoney>75</softMoney>", {8, 8, 75, 80}},
        {"<ticketsCount>lots</ticketsCount><maxTickets></maxTickets><hardMoney>0</hardMoney>", {8, 8, 50, 0}},
        {"", {8, 8, 50, 80}},
    };
    for (const Row& r : rows) {
        loadConfig(r.userBlock);
        VOUser user;
        EXPECT_EQ(
            (std::vector<int>{user.ticketsCount(), user.maxTickets(), user.softMoney(), user.hardMoney()}),
            r.expected)
            << r.userBlock;
    }
}

TEST_F(VOUserTest, PlainFormCarriesEveryStoredFieldAndTimesAsTexts)
{
    VOUser user;
    const Value plain = user.getObject();
    // The vectors are compared element by element, so the order of the keys is fixed here as well
    // as their names. maxTickets is written out even though a later fill does not read it.
    EXPECT_EQ(plain.keys(), (std::vector<std::string>{"id", "did", "aid", "nid", "fbToken", "fName", "lName",
                                                      "email", "locale", "ftu", "xp", "ticketsCount",
                                                      "maxTickets", "softMoney", "hardMoney", "paiements",
                                                      "viralityActions", "tsTicket", "tsRegister"}));
    EXPECT_EQ(plain["tsTicket"], Value(std::to_string(kNow)));
    EXPECT_EQ(plain["tsRegister"], Value(std::to_string(kNow)));
    EXPECT_EQ(plain["did"], Value(kMac));
    EXPECT_EQ(plain["softMoney"], Value(50));
}

TEST_F(VOUserTest, FillConvertsEachKeyByItsKind)
{
    VOUser user;
    // Counters drop the fraction (2.7 gives 2), parse numeric text, take true as 1 and turn
    // unreadable text into 0. Text fields accept a number in its text form, so 42 becomes "42".
    // Times are accepted both as text, which is how they are written, and as a number.
    user.setObject(Value::object({{"paiements", 2.7},
                                  {"xp", "120"},
                                  {"viralityActions", "many"},
                                  {"ftu", true},
                                  {"aid", 42},
                                  {"tsTicket", "1699999400"},
                                  {"tsRegister", 1'600'000'000}}));
    EXPECT_EQ(user.paiements(), 2);
    EXPECT_EQ(user.xp(), 120);
    EXPECT_EQ(user.viralityActions(), 0);
    EXPECT_EQ(user.ftu(), 1);
    EXPECT_EQ(user.aid(), "42");
    EXPECT_EQ(user.tsTicket(), 1'699'999'400);
    EXPECT_EQ(user.tsRegister(), 1'600'000'000);
}

TEST_F(VOUserTest, FillWithOneKeyLeavesTheRestAsBuilt)
{
    loadConfig("<ticketsCount>6</ticketsCount><softMoney>70</softMoney>");
    // Built before the clock moves, while the next user is built after it. The two tsTicket
    // values, 500 apart, show that the time is taken at construction and does not follow the clock
    // later.
    VOUser fresh;
    _clock.advance(500);
    VOUser user;
    user.setObject(Value::object({{"xp", 30}}));

    // Made after the clock moved, so its times match those of the filled user. Comparing the whole
    // plain forms catches any field that a fill with one key changes by accident.
    Value expected = VOUser().getObject();
    expected.set("xp", 30);
    EXPECT_EQ(user.getObject(), expected);
    EXPECT_EQ(user.ticketsCount(), 6);
    EXPECT_EQ(user.softMoney(), 70);
    EXPECT_EQ(user.tsTicket(), kNow + 500);
    EXPECT_EQ(fresh.tsTicket(), kNow);
}

TEST_F(VOUserTest, TicketsAreCappedAtTheConfiguredCapWhichIsNeverReadBack)
{
    struct Row {
        Value plain;
        int tickets;
        int cap;
    };
    // Without configuration the cap is 8. In the first row 12 tickets are cut to 8 although the
    // same value carries maxTickets 12; in the second, 5 tickets pass although it says maxTickets
    // 3. A count of -4 is raised to 0, and a fill without ticketsCount keeps the built-in 8.
    const Row rows[] = {
        {Value::object({{"ticketsCount", 12}, {"maxTickets", 12}}), 8, 8},
        {Value::object({{"ticketsCount", 5}, {"maxTickets", 3}}), 5, 8},
        {Value::object({{"maxTickets", 2}}), 8, 8},
        {Value::object({{"ticketsCount", -4}}), 0, 8},
    };
    for (const Row& r : rows) {
        VOUser user;
        user.setObject(r.plain);
        EXPECT_EQ(user.ticketsCount(), r.tickets) << platform::toJson(r.plain);
        EXPECT_EQ(user.maxTickets(), r.cap) << platform::toJson(r.plain);
    }
}

TEST_F(VOUserTest, GuardedFieldsReadNegativesAsZero)
{
    using Setter = void (VOUser::*)(int);
    using Getter = int (VOUser::*)() const;
    // Ties a plain-form key to its setter and getter through member pointers, so one loop can
    // check the same guard on both ways in: the setter and the fill. A new guarded counter needs
    // just one more row.
    struct Row {
        const char* key;
        Setter set;
        Getter get;
    };
    const Row rows[] = {
        {"ftu", &VOUser::setFtu, &VOUser::ftu},
        {"xp", &VOUser::setXp, &VOUser::xp},
        {"ticketsCount", &VOUser::setTicketsCount, &VOUser::ticketsCount},
        {"maxTickets", &VOUser::setMaxTickets, &VOUser::maxTickets},
        {"softMoney", &VOUser::setSoftMoney, &VOUser::softMoney},
        {"hardMoney", &VOUser::setHardMoney, &VOUser::hardMoney},
        {"paiements", &VOUser::setPaiements, &VOUser::paiements},
        {"viralityActions", &VOUser::setViralityActions, &VOUser::viralityActions},
    };
    for (const Row& r : rows) {
        VOUser user;
        (user.*r.set)(-5);
        EXPECT_EQ((user.*r.get)(), 0) << r.key;
        (user.*r.set)(7);
        EXPECT_EQ((user.*r.get)(), 7) << r.key;
        // maxTickets is left out because a fill ignores that key, so the getter would not turn to
        // 0. For the other rows the 7 set just before makes sure that the 0 comes from the fill
        // and is not left over.
        if (std::string(r.key) != "maxTickets") {
            user.setObject(Value::object({{r.key, -3}}));
            EXPECT_EQ((user.*r.get)(), 0) << r.key << " from a plain form";
        }
    }
}

TEST_F(VOUserTest, OutsideTheWebBuildTheDeviceIdAlwaysWins)
{
    VOUser user;
    EXPECT_EQ(user.did(), kMac);
    // The fill offers another device id, which loses to the real one. The values for nid, locale
    // and fbToken are accepted here, the reverse of the web build.
    user.setObject(
        Value::object({{"did", "other-device"}, {"nid", "555"}, {"locale", "es"}, {"fbToken", "tok"}}));
    EXPECT_EQ(user.did(), kMac);
    EXPECT_EQ(user.nid(), "555");
    EXPECT_EQ(user.locale(), "es");
    EXPECT_EQ(user.fbToken(), "tok");
}

TEST_F(VOUserTest, InTheWebBuildThePageIdentitiesAlwaysWin)
{
    // The switch and the page identities are set before the user exists, because a new record must
    // already show them. The later fill then has to leave them as they are.
    bramble::ConfigApplication::PLATFORM_WEB = true;
    bramble::Consts::USER_NID = "777";
    bramble::Consts::LOCALE = "fr";
    bramble::Consts::ACCESS_TOKEN = "page-token";

    VOUser user;
    EXPECT_EQ(user.nid(), "777");
    EXPECT_EQ(user.locale(), "fr");
    EXPECT_EQ(user.fbToken(), "page-token");
    // The web build takes no device id at construction, so did starts empty and a fill may set it.
    EXPECT_EQ(user.did(), "");

    user.setObject(Value::object({{"nid", "555"}, {"locale", "es"}, {"fbToken", "stale"}, {"did", "d-1"}}));
    EXPECT_EQ(user.nid(), "777");
    EXPECT_EQ(user.locale(), "fr");
    EXPECT_EQ(user.fbToken(), "page-token");
    EXPECT_EQ(user.did(), "d-1");
}

TEST_F(VOUserTest, CloudFormBlanksTheTokenAndCloudFillKeepsTheLocalOne)
{
    VOUser user;
    user.setFbToken("local-token");
    user.setXp(90);

    const Value cloud = user.getCloudObject();
    EXPECT_EQ(cloud["fbToken"], Value(""));
    // Blanking the token in the full form gives the expected cloud form, which proves that no
    // other field differs between the two.
    Value withoutToken = user.getObject();
    withoutToken.set("fbToken", "");
    EXPECT_EQ(cloud, withoutToken);
    EXPECT_EQ(user.getObject()["fbToken"], Value("local-token")) << "the database row keeps it";

    Value remote = cloud;
    remote.set("xp", 400);
    // A token that does arrive from the cloud must be ignored even when it is not blank: xp
    // becomes 400 while "device-token" stays.
    remote.set("fbToken", "remote-token");
    VOUser applied;
    applied.setFbToken("device-token");
    applied.setCloudObject(remote);
    EXPECT_EQ(applied.xp(), 400);
    EXPECT_EQ(applied.fbToken(), "device-token");

    applied.setObject(remote);
    EXPECT_EQ(applied.fbToken(), "remote-token") << "a database row does carry the token";
}

TEST_F(VOUserTest, CloneCopiesEveryFieldAndOwnsItsLevel)
{
    VOUser user;
    // The cap is raised before the tickets so that 11 lies within it. Both values exceed the
    // built-in 8, so a clone made merely by filling from the plain form would fail here: a fill
    // ignores maxTickets and cuts tickets to the configured cap.
    user.setMaxTickets(12);
    user.setTicketsCount(11);
    user.setHardMoney(300);
    user.setLevel(level(2, 75, 250));

    auto copy = user.cloneUser();
    EXPECT_EQ(copy->getObject(), user.getObject());
    EXPECT_EQ(copy->maxTickets(), 12);
    ASSERT_TRUE(copy->level().has_value());
    EXPECT_EQ(copy->level()->id(), 2);

    // The copy is changed after cloning, so a level shared by the two records would show up as 9
    // and 999 on the source.
    copy->level()->setId(9);
    copy->level()->setMaxXP(999);
    copy->setHardMoney(1);
    EXPECT_EQ(user.level()->id(), 2);
    EXPECT_EQ(user.level()->maxXP(), 250);
    EXPECT_EQ(user.hardMoney(), 300);

    VOUser noLevel;
    EXPECT_FALSE(noLevel.cloneUser()->level().has_value());
}

TEST_F(VOUserTest, LevelIsNeitherStoredNorRead)
{
    VOUser user;
    user.setLevel(level(3, 250, 536));
    EXPECT_FALSE(user.getObject().has("level"));
    // A level inside the plain value is ignored: the level set in code keeps id 3 and does not
    // become 7.
    user.setObject(Value::object({{"level", Value::object({{"id", 7}})}}));
    EXPECT_EQ(user.level()->id(), 3);
}
