// Payload readers, defaults and clones of the event classes other than the screen event.
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventFriend.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventPack.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventSettings.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUser.hpp"

#include "support/models/RecordFixture.hpp"
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace bramble;
using platform::Value;

namespace {

// Serves as the target of the events; only its address is looked at, in cloneOf.
struct Sender {
    int unused = 0;
};

// A clone must keep the class, the current type, sender and flags.
template <class E> std::shared_ptr<E> cloneOf(const E& event)
{
    std::shared_ptr<platform::Event> copy = event.clone();
    // clone() returns a base pointer, so the cast is what tests the class. A failed expectation
    // here does not end the test, which is why callers assert that the result is not null before
    // they use it.
    auto typed = std::dynamic_pointer_cast<E>(copy);
    EXPECT_NE(typed, nullptr) << "a clone keeps the class";
    if (typed) {
        EXPECT_EQ(typed->type(), event.type());
        EXPECT_EQ(typed->target().address(), event.target().address());
        EXPECT_EQ(typed->bubbles(), event.bubbles());
        EXPECT_EQ(typed->cancelable(), event.cancelable());
        EXPECT_EQ(typed->packageName(), "controllers.events");
    }
    return typed;
}

// One record as the event's data: how to build the event and reach the record.
template <class E> struct RecordOf;

// Each specialization gives the typed tests one name for accessors that are named differently in
// each event class, along with a type to build the event with. The primary template is only
// declared, so an event class listed in RecordEvents without a specialization does not compile.
template <> struct RecordOf<EventAnimal> {
    using Record = VOAnimal;
    static constexpr const char* type = EventAnimal::UPDATED;
    static std::shared_ptr<Record> get(const EventAnimal& e) { return e.animal(); }
    static void set(EventAnimal& e, std::shared_ptr<Record> r) { e.setAnimal(std::move(r)); }
};
template <> struct RecordOf<EventAnimalItem> {
    using Record = VOAnimalItem;
    static constexpr const char* type = EventAnimalItem::EQUIPPED;
    static std::shared_ptr<Record> get(const EventAnimalItem& e) { return e.animalItem(); }
    static void set(EventAnimalItem& e, std::shared_ptr<Record> r) { e.setAnimalItem(std::move(r)); }
};
template <> struct RecordOf<EventUser> {
    using Record = VOUser;
    static constexpr const char* type = EventUser::UPDATED;
    static std::shared_ptr<Record> get(const EventUser& e) { return e.user(); }
    static void set(EventUser& e, std::shared_ptr<Record> r) { e.setUser(std::move(r)); }
};
template <> struct RecordOf<EventPack> {
    using Record = VOPack;
    static constexpr const char* type = EventPack::CMD_BUY;
    static std::shared_ptr<Record> get(const EventPack& e) { return e.pack(); }
    static void set(EventPack& e, std::shared_ptr<Record> r) { e.setPack(std::move(r)); }
};
template <> struct RecordOf<EventSocial> {
    using Record = VOSocial;
    static constexpr const char* type = EventSocial::CMD_SHARE;
    static std::shared_ptr<Record> get(const EventSocial& e) { return e.social(); }
    static void set(EventSocial& e, std::shared_ptr<Record> r) { e.setSocial(std::move(r)); }
};

template <> struct RecordOf<EventFriend> {
    using Record = VOFriend;
    static constexpr const char* type = EventFriend::UPDATED;
    // The word friend is reserved in C++, so this accessor cannot simply bear the name of its
    // record as the others do.
    static std::shared_ptr<Record> get(const EventFriend& e) { return e.friendVO(); }
    static void set(EventFriend& e, std::shared_ptr<Record> r) { e.setFriendVO(std::move(r)); }
};
template <> struct RecordOf<EventSponsor> {
    using Record = VOSponsor;
    static constexpr const char* type = EventSponsor::UNLOCKED;
    static std::shared_ptr<Record> get(const EventSponsor& e) { return e.sponsor(); }
    static void set(EventSponsor& e, std::shared_ptr<Record> r) { e.setSponsor(std::move(r)); }
};
template <> struct RecordOf<EventRace> {
    using Record = VORace;
    static constexpr const char* type = EventRace::CMD_LAUNCH;
    static std::shared_ptr<Record> get(const EventRace& e) { return e.race(); }
    static void set(EventRace& e, std::shared_ptr<Record> r) { e.setRace(std::move(r)); }
};

template <class E> class RecordEventTest : public test::RecordFixture {
};

using RecordEvents = ::testing::Types<EventAnimal, EventAnimalItem, EventUser, EventRace, EventSponsor,
                                      EventPack, EventSocial, EventFriend>;
// Each typed test below runs once for each class in the list, so two tests over eight classes give
// sixteen runs.
TYPED_TEST_SUITE(RecordEventTest, RecordEvents);

} // namespace

// Takes the record through all its states in turn: absent, given to the constructor, replaced,
// cleared with null and overwritten by unrelated data.
TYPED_TEST(RecordEventTest, TheRecordIsTheDataAndAbsentUnlessGiven)
{
    using Traits = RecordOf<TypeParam>;
    Sender sender;
    TypeParam empty(Traits::type, &sender);
    EXPECT_EQ(Traits::get(empty), nullptr);
    EXPECT_FALSE(empty.bubbles());
    EXPECT_FALSE(empty.cancelable());

    auto record = std::make_shared<typename Traits::Record>();
    TypeParam event(Traits::type, &sender, record);
    // Shared pointers compare by address, so an event that copied the record would fail here.
    EXPECT_EQ(Traits::get(event), record);
    // The generic reader finds the same pointer, which shows that the record is the event's data
    // itself and not a member kept beside it.
    EXPECT_EQ(event.template dataAs<typename Traits::Record>(), record);

    auto other = std::make_shared<typename Traits::Record>();
    Traits::set(event, other);
    EXPECT_EQ(Traits::get(event), other);
    Traits::set(event, nullptr);
    EXPECT_EQ(Traits::get(event), nullptr);

    // Data replaced by something else reads as no record.
    event.setData(42);
    // The reader must answer null for an int, not throw or hand back the record that was there
    // earlier.
    EXPECT_EQ(Traits::get(event), nullptr);
}

TYPED_TEST(RecordEventTest, CloneSharesTheRecordItDoesNotCopyIt)
{
    using Traits = RecordOf<TypeParam>;
    Sender sender;
    auto record = std::make_shared<typename Traits::Record>();
    TypeParam event(Traits::type, &sender, record);
    auto copy = cloneOf(event);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Traits::get(*copy), record);

    // Only the pointer held by the copy changes. While both events still hold the same record, a
    // change to the record's own fields would be seen through either of them.
    Traits::set(*copy, std::make_shared<typename Traits::Record>());
    EXPECT_EQ(Traits::get(event), record) << "the source keeps its record";
}

// Gives the race test below the set-up of RecordFixture, which a plain TEST would not have.
class EventRaceTest : public test::RecordFixture {};

TEST(EventAnimalTest, CurrencyIsNoneUnlessGivenAndTheCloneKeepsIt)
{
    Sender sender;
    auto animal = std::make_shared<VOAnimal>();
    EventAnimal plain(EventAnimal::CMD_NEXT, &sender, animal);
    EXPECT_EQ(plain.moneyType(), "none");

    EventAnimal buy(EventAnimal::CMD_BUY, &sender, animal, MoneysList::HARD);
    EXPECT_EQ(buy.moneyType(), "hard");
    // Changed after construction, so the clone has to carry the current value, soft, and not the
    // hard that the constructor was given.
    buy.setMoneyType(MoneysList::SOFT);
    auto copy = cloneOf(buy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->moneyType(), "soft");
    EXPECT_EQ(copy->animal(), animal);

    // The item event has a currency of its own and follows the same rules: none by default, and
    // kept by the clone.
    auto item = std::make_shared<VOAnimalItem>();
    EventAnimalItem itemBuy(EventAnimalItem::CMD_BUY, &sender, item);
    EXPECT_EQ(itemBuy.moneyType(), "none");
    itemBuy.setMoneyType(MoneysList::HARD);
    auto itemCopy = cloneOf(itemBuy);
    ASSERT_NE(itemCopy, nullptr);
    EXPECT_EQ(itemCopy->moneyType(), "hard");
    EXPECT_EQ(itemCopy->animalItem(), item);
}

TEST_F(EventRaceTest, TheResultTravelsBesideTheRaceAndTheCloneSharesBoth)
{
    Sender sender;
    auto race = std::make_shared<VORace>();
    EventRace launch(EventRace::CMD_LAUNCH, &sender, race);
    // A race without a result is a valid event, and the missing result reads as null.
    EXPECT_EQ(launch.raceResult(), nullptr);

    auto result =
        std::make_shared<VORaceResult>(std::make_shared<VOPlayer>(), std::make_shared<VOPlayer>(), 0);
    EventRace finish(EventRace::CMD_FINISH, &sender, race, result);
    EXPECT_EQ(finish.race(), race);
    EXPECT_EQ(finish.raceResult(), result);
    auto copy = cloneOf(finish);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->race(), race);
    EXPECT_EQ(copy->raceResult(), result);
    // The copy drops its result, and the source must still hold the one it was built with.
    copy->setRaceResult(nullptr);
    EXPECT_EQ(finish.raceResult(), result);
}

TEST(EventPlainData, ThePayloadIsAPlainValueNullUnlessGiven)
{
    Sender sender;
    // Each temporary event lives to the end of its full expression, long enough for the value to
    // be read and tested.
    EXPECT_TRUE(EventStartUp(EventStartUp::CMD_PREPARE_DATAS, &sender).dataValue().isNull());
    EXPECT_TRUE(EventApplication(EventApplication::CMD_REBOOT, &sender).dataValue().isNull());
    EXPECT_TRUE(EventFooter(EventFooter::ASK_FOR_UPDATE, &sender).dataValue().isNull());
    EXPECT_TRUE(EventTicket(EventTicket::CMD_BUY, &sender).dataValue().isNull());

    EventFooter click(EventFooter::CLICK, &sender, "GARAGE_HEAD");
    EXPECT_EQ(click.dataValue(), Value("GARAGE_HEAD"));

    const Value connected = Value::object({{"auid", "A-1"}, {"connected", true}});
    EventSettings settings(EventSettings::CONNECTED, &sender, connected);
    auto copy = cloneOf(settings);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->dataValue(), connected);
    // The whole object is replaced by a plain false in the copy. The source must still equal the
    // full object, so the two events cannot share one payload slot.
    copy->setDataValue(false);
    EXPECT_EQ(settings.dataValue(), connected);

    // Data replaced by anything but a plain value reads as null.
    click.setData(std::make_shared<int>(1));
    // This event read back GARAGE_HEAD above, so the null comes from the replaced data and not
    // from an event that never had a payload.
    EXPECT_TRUE(click.dataValue().isNull());
}

TEST(EventPlainData, AVersionedSaveIsAskedWithTrueOrOneAlike)
{
    Sender sender;
    // The boolean, the integer and the double all give 1 through toInt(), so a reader that
    // compares with 1 need not know which form the sender used.
    for (const Value& flag : {Value(true), Value(1), Value(1.0)}) {
        EventApplication save(EventApplication::CMD_SAVE, &sender, flag);
        EXPECT_EQ(save.dataValue().toInt(), 1) << platform::toJson(flag);
        auto copy = cloneOf(save);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->dataValue().toInt(), 1);
    }
    // These need only differ from 1; the test does not fix which number each of them gives.
    for (const Value& flag : {Value(false), Value(nullptr), Value(0)})
        EXPECT_NE(EventApplication(EventApplication::CMD_SAVE, &sender, flag).dataValue().toInt(), 1);
}

TEST(EventRewardTest, TheFlagTravelsInAPlainObject)
{
    Sender sender;
    EventReward look(EventReward::CMD_LOOK_PUB_NOTES, &sender);
    EXPECT_FALSE(look.canShowPubReward());

    EventReward rewarded(EventReward::PUB_NOTES_REWARDED, &sender, true);
    EXPECT_TRUE(rewarded.canShowPubReward());
    // The pointer form of any_cast gives null on a type mismatch where the reference form would
    // throw, so the next line can report it as a failed assertion.
    const auto* plain = std::any_cast<Value>(&rewarded.data());
    ASSERT_NE(plain, nullptr);
    // Compares the whole object, so an extra member beside the flag would fail too.
    EXPECT_EQ(*plain, Value::object({{"canShowPubReward", true}}));

    auto copy = cloneOf(rewarded);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->canShowPubReward());
    // Clearing the flag in the copy must not reach the object held by the source.
    copy->setCanShowPubReward(false);
    EXPECT_TRUE(rewarded.canShowPubReward());

    // A bare number has no canShowPubReward member to read, so the flag falls back to false even
    // though the number is 1.
    rewarded.setData(1);
    EXPECT_FALSE(rewarded.canShowPubReward());
    // The setter has to work when the data is no longer an object: it starts from the number 1 and
    // must leave a payload in which the flag reads true.
    rewarded.setCanShowPubReward(true);
    EXPECT_TRUE(rewarded.canShowPubReward());
}

TEST(EventInboxTest, NoRequestsAndNoInboxUnlessGiven)
{
    Sender sender;
    EventInbox check(EventInbox::CMD_CHECK_INBOX, &sender);
    EXPECT_FALSE(check.requests().has_value());
    EXPECT_FALSE(check.showInbox());

    // The flag comes after the list in the constructor, so nullopt is passed to reach it without
    // giving any requests.
    EventInbox get(EventInbox::CMD_GET_INBOX, &sender, std::nullopt, true);
    EXPECT_TRUE(get.showInbox());
    EXPECT_FALSE(get.requests().has_value());

    // An empty list is not the same as no list: has_value() is true here, with nothing inside.
    EventInbox updated(EventInbox::UPDATED, &sender, EventInbox::RequestList{});
    ASSERT_TRUE(updated.requests().has_value());
    EXPECT_TRUE(updated.requests()->empty());
}

TEST(EventInboxTest, ShowInboxReadsTrueOnlyForTheIntegerOne)
{
    struct Row {
        Value stored;
        bool expected;
    };
    // Each result follows from turning the value into an integer and comparing it with 1. So 1.7
    // is cut to 1 and the string 1 is read as 1, and both are true, while 2 and -1 are false
    // although they are not zero. The string true does not give 1 and is false, unlike the
    // boolean.
    const Row rows[] = {
        {true, true}, {1, true},  {1.7, true}, {"1", true},     {false, false},
        {0, false},   {2, false}, {-1, false}, {"true", false}, {nullptr, false},
    };
    Sender sender;
    for (const Row& row : rows) {
        EventInbox event(EventInbox::CMD_GET_INBOX, &sender, std::nullopt, row.stored);
        EXPECT_EQ(event.showInbox(), row.expected) << platform::toJson(row.stored);
        // Puts the flag to false first, so that the value left by the constructor cannot hide a
        // setter that does nothing.
        event.setShowInbox(false);
        event.setShowInbox(row.stored);
        EXPECT_EQ(event.showInbox(), row.expected) << platform::toJson(row.stored);
    }
}

// The three classes whose data is an object of several members.
namespace {

// Lets one set of tests handle three differently shaped payloads. filled() builds an event with
// two records and hands the first back through its reference argument, first() and count() read
// them, and change() empties the event.
template <class E> struct MemberEvent;

template <> struct MemberEvent<EventFTU> {
    using Record = VOFTU;
    static EventFTU filled(Sender* sender, std::shared_ptr<Record>& record)
    {
        record = std::make_shared<VOFTU>();
        // The same record is both the current one and the head of the list, so first() finds it
        // through ftu() while count() looks at the list alone.
        return EventFTU(EventFTU::UPDATED, sender, record,
                        EventFTU::FTUList{record, std::make_shared<VOFTU>()});
    }
    static const Record* first(const EventFTU& e) { return e.ftu().get(); }
    // An absent list counts as 0, the same as an empty one.
    static std::size_t count(const EventFTU& e) { return e.ftus() ? e.ftus()->size() : 0; }
    static void change(EventFTU& e)
    {
        e.setFtu(nullptr);
        e.setFtus(std::nullopt);
    }
};

template <> struct MemberEvent<EventCloudSave> {
    using Record = SaveModel;
    static EventCloudSave filled(Sender* sender, std::shared_ptr<Record>& record)
    {
        record = std::make_shared<SaveModel>(Value::object({{"index", 3}}), 3, 12);
        return EventCloudSave(EventCloudSave::CMD_CONFLICT, sender, record, std::make_shared<SaveModel>());
    }
    static const SaveModel* first(const EventCloudSave& e) { return e.localData().get(); }
    static std::size_t count(const EventCloudSave& e)
    {
        // There is no list here, so each side that is present counts as one. Two saves give 2, the
        // same total as the two-entry lists of the other classes.
        return (e.localData() ? 1 : 0) + (e.remoteData() ? 1 : 0);
    }
    static void change(EventCloudSave& e)
    {
        e.setLocalData(nullptr);
        e.setRemoteData(nullptr);
    }
};

template <> struct MemberEvent<EventInbox> {
    using Record = VOInboxRequest;
    static EventInbox filled(Sender* sender, std::shared_ptr<Record>& record)
    {
        record = std::make_shared<VOInboxRequest>();
        return EventInbox(EventInbox::CMD_DELETE_INBOX, sender,
                          EventInbox::RequestList{record, std::make_shared<VOInboxRequest>()}, 1);
    }
    static const Record* first(const EventInbox& e)
    {
        // Both tests must come before front(): the first for an absent list, the second because an
        // empty list has no front element.
        return e.requests() && !e.requests()->empty() ? e.requests()->front().get() : nullptr;
    }
    static std::size_t count(const EventInbox& e) { return e.requests() ? e.requests()->size() : 0; }
    static void change(EventInbox& e)
    {
        e.setRequests(std::nullopt);
        e.setShowInbox(false);
    }
};

template <class E> class MemberEventTest : public ::testing::Test {
};

using MemberEvents = ::testing::Types<EventFTU, EventCloudSave, EventInbox>;
TYPED_TEST_SUITE(MemberEventTest, MemberEvents);

} // namespace

TYPED_TEST(MemberEventTest, CloneHoldsItsOwnObjectOverTheSameRecords)
{
    using Traits = MemberEvent<TypeParam>;
    Sender sender;
    std::shared_ptr<typename Traits::Record> record;
    TypeParam event = Traits::filled(&sender, record);
    // Fatal, because the later counts prove nothing unless the source starts with two records.
    ASSERT_EQ(Traits::count(event), 2u);

    auto copy = cloneOf(event);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Traits::first(*copy), record.get()) << "records are shared";
    EXPECT_EQ(Traits::count(*copy), 2u);

    // Empties the copy through its own setters. Its count goes from 2 to 0 while the source stays
    // at 2, which would fail if both events pointed at one payload object.
    Traits::change(*copy);
    EXPECT_EQ(Traits::count(*copy), 0u);
    EXPECT_EQ(Traits::first(event), record.get()) << "the source's object is its own";
    EXPECT_EQ(Traits::count(event), 2u);
}

TYPED_TEST(MemberEventTest, EmptyUnlessGivenAndForeignDataReadsEmpty)
{
    using Traits = MemberEvent<TypeParam>;
    Sender sender;
    // Any type would do for this test, so the first one listed is taken; front() needs types() to
    // have at least one entry.
    TypeParam event(std::string(TypeParam::types().front().value), &sender);
    EXPECT_EQ(Traits::first(event), nullptr);
    EXPECT_EQ(Traits::count(event), 0u);

    std::shared_ptr<typename Traits::Record> record;
    TypeParam filled = Traits::filled(&sender, record);
    // The event held two records until now, so the empty answers below show that the readers check
    // what the data is and do not keep earlier results.
    filled.setData(std::string("other"));
    EXPECT_EQ(Traits::first(filled), nullptr);
    EXPECT_EQ(Traits::count(filled), 0u);
}

// The typed clone test compares records only, so the flag that EventInbox carries beside them is
// checked here.
TEST(EventInboxTest, CloneKeepsTheFlag)
{
    Sender sender;
    EventInbox get(EventInbox::CMD_GET_INBOX, &sender, std::nullopt, true);
    auto copy = cloneOf(get);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->showInbox());
}
