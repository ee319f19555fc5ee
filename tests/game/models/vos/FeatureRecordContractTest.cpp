// The record contract over the records that feature events carry.
#include "support/models/RecordFixture.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "models/vos/VOPack.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/ftu/VOActionFTU.hpp"
#include "models/vos/ftu/VOFTU.hpp"
#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace bramble;
using platform::Value;

namespace {

// An unset text becomes null and an empty one stays "", so a fingerprint tells the two apart.
Value text(const std::optional<std::string>& t)
{
    return t ? Value(*t) : Value(nullptr);
}

// Per record: a filled sample, a fresh record, every field as a value (the plain form may hold
// fewer), a change to make on a copy, whether the record has a plain form at all and, for one that
// has none, whether filling reads anything (a pack is filled from the configuration).
template <class T> struct Sample;

// The plain form serves as the fingerprint, so a field that getObject leaves out would go
// unnoticed here. There is no fills member: it is named only in the branch for records without a
// plain form, which if constexpr discards for this type.
template <> struct Sample<VOActionFTU> {
    static constexpr bool stored = true;
    static VOActionFTU filled()
    {
        VOActionFTU a;
        a.setId(5);
        a.setTrackId(105);
        a.setType("focus");
        a.setNextActionId(6);
        a.setOnView("ViewHome");
        a.setOnPopup("ViewUnlockSponsor");
        a.setDelay(0.5);
        a.setPersoId("farmer");
        a.setDialogId("FTU_FIRSTSHEEP_FARMER_GOCUSTO");
        a.setButtonView("ViewFooter");
        a.setButtonId("garage");
        a.setButtonDirection("bottom");
        a.setConditionNextActionId(2);
        a.setRaceId(99999);
        a.setPlayerId(99998);
        a.setRedirectView("ViewHome");
        return a;
    }
    static VOActionFTU fresh() { return VOActionFTU(); }
    static Value fingerprint(const VOActionFTU& a) { return a.getObject(); }
    static void change(VOActionFTU& a) { a.setDialogId("other"); }
};

// A record that owns other records, which makes it the test of nested data: its actions must come
// through the plain form in order and must not be shared between a record and its clone.
template <> struct Sample<VOFTU> {
    static constexpr bool stored = true;
    static VOFTU filled()
    {
        VOFTU f;
        f.setId(2);
        f.setFinished(true);
        // One filled action and one fresh action, so the list also holds an entry with nothing but
        // default values.
        f.setActions(
            {std::make_shared<VOActionFTU>(Sample<VOActionFTU>::filled()), std::make_shared<VOActionFTU>()});
        return f;
    }
    static VOFTU fresh() { return VOFTU(); }
    static Value fingerprint(const VOFTU& f)
    {
        Value actions = Value::array();
        for (const auto& a : f.actions())
            actions.push(a->getObject());
        Value all = f.getObject();
        // Puts the full form of each action under "actions", whatever the record's own plain form
        // holds there. A change inside a single action then alters the fingerprint of the whole
        // record.
        all.set("actions", actions);
        return all;
    }
    static void change(VOFTU& f)
    {
        // Changes an action in place and does not replace the list. If a clone shared its actions
        // with the source, this would alter the source too, and the clone test would fail.
        f.actions()[0]->setType("dialog");
        f.setFinished(false);
    }
};

template <> struct Sample<VOPack> {
    // setObject does read data for this record even though getObject gives nothing back, so
    // filling and storing have to be stated separately.
    static constexpr bool fills = true;
    static constexpr bool stored = false;
    static VOPack filled()
    {
        VOPack p;
        // The configuration names its keys skin_id and product_id, while the fingerprint uses the
        // getters' names. No "hard" is given, so that amount keeps its default. The price, its
        // text and the currency are set on their own after the filling.
        p.setObject(Value::object({{"id", "p1"},
                                   {"skin_id", "s1"},
                                   {"product_id", "prod1"},
                                   {"soft", 500},
                                   {"order", 2},
                                   {"top", 1}}));
        p.setPrice(1.99);
        p.setPriceString("1,99 €");
        p.setCurrency("EUR");
        return p;
    }
    static VOPack fresh() { return VOPack(); }
    // Read field by field through the getters, because the plain form of a pack is an empty object
    // and would make any two packs look equal.
    static Value fingerprint(const VOPack& p)
    {
        return Value::object({{"id", p.id()},
                              {"skinId", p.skinId()},
                              {"productId", p.productId()},
                              {"soft", p.soft()},
                              {"hard", p.hard()},
                              {"order", p.order()},
                              {"top", p.top()},
                              {"price", p.price()},
                              {"priceString", p.priceString()},
                              {"currency", p.currency()}});
    }
    static void change(VOPack& p) { p.setSoft(1); }
};

template <> struct Sample<VOInboxRequest> {
    // Filling this record reads nothing, even when the keys bear the names of its fields; the
    // round-trip test checks this with "type" and "index".
    static constexpr bool fills = false;
    static constexpr bool stored = false;
    static VOInboxRequest filled()
    {
        VOInboxRequest r;
        r.setIndex(2);
        r.setType("sendticket");
        r.setAppid("184");
        r.setToFbuid("100");
        r.setToActionType("send");
        r.setToObjectType("ticket");
        return r;
    }
    static VOInboxRequest fresh() { return VOInboxRequest(); }
    static Value fingerprint(const VOInboxRequest& r)
    {
        return Value::object({{"index", r.index()},
                              {"type", r.type()},
                              {"appid", r.appid()},
                              {"toFbuid", r.toFbuid()},
                              {"toActionType", r.toActionType()},
                              {"toObjectType", r.toObjectType()}});
    }
    static void change(VOInboxRequest& r) { r.setType("askforticket"); }
};

// Holds up to three optional parts. The sample sets the share and the invite and leaves the
// request out, so a missing part is covered as well.
template <> struct Sample<VOSocial> {
    static constexpr bool fills = false;
    static constexpr bool stored = false;
    static VOSocial filled()
    {
        VOSocial s;
        auto share = std::make_shared<VOFacebookShare>(false);
        share->setAction_type("unlock");
        share->setTitle("Unlocked");
        s.setFacebookShare(share);
        s.setFacebookInvite(std::make_shared<VOFacebookInvite>("Help", "Please", ""));
        return s;
    }
    static VOSocial fresh() { return VOSocial(); }
    // A part that is not set adds no key, so a fresh record gives an empty object and the sample
    // gives "share" and "invite" without "request".
    static Value fingerprint(const VOSocial& s)
    {
        Value all = Value::object();
        if (const auto& share = s.facebookShare()) {
            Value p = share->parameters();
            // The explicit flag and the action type are read from their own getters and added to
            // the share's parameters, so a clone that loses either one is noticed.
            p.set("explicit", share->isExplicit());
            p.set("action_type", text(share->action_type()));
            all.set("share", p);
        }
        if (const auto& invite = s.facebookInvite())
            all.set("invite", invite->getParameters());
        if (const auto& request = s.facebookRequest())
            all.set("request", text(request->graphPath()));
        return all;
    }
    // Touches both parts through their pointers, so a clone that copied only the pointers would
    // change its source as well. It needs a record with both parts set, as the filled sample has.
    static void change(VOSocial& s)
    {
        s.facebookShare()->setTitle("changed");
        s.facebookInvite()->setTo("1,2");
    }
};

template <class T> class FeatureRecordTest : public test::RecordFixture {
};

using Records = ::testing::Types<VOActionFTU, VOFTU, VOPack, VOInboxRequest, VOSocial>;
// Runs every test below once per listed type. A new record needs both a place in this list and its
// own Sample, since the general template is only declared and does not compile when used.
TYPED_TEST_SUITE(FeatureRecordTest, Records);

} // namespace

TYPED_TEST(FeatureRecordTest, PlainFormRoundTripsOrIsEmptyForRecordsNeverStored)
{
    using S = Sample<TypeParam>;
    const TypeParam source = S::filled();
    // Guards the checks that follow: if the sample equalled a fresh record, a setObject that did
    // nothing would still seem to pass the round trip.
    ASSERT_NE(S::fingerprint(source), S::fingerprint(S::fresh()))
        << "the sample must differ from a fresh record";
    if constexpr (S::stored) {
        TypeParam target = S::fresh();
        target.setObject(source.getObject());
        EXPECT_EQ(target.getObject(), source.getObject());
        // The text is parsed before comparing, so the check is about the values and not about how
        // the JSON is laid out.
        auto parsed = platform::parseJson(source.getJSON());
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(parsed.value(), source.getObject());
    } else {
        EXPECT_EQ(source.getObject(), Value::object());
        EXPECT_EQ(source.getJSON(), "{}");
        // A pack is left out here because its filling does read "id": the "x" below would replace
        // "p1" and change the fingerprint.
        if constexpr (!S::fills) {
            TypeParam target = S::filled();
            target.setObject(Value::object({{"id", "x"}, {"type", "dialog"}, {"index", 9}}));
            EXPECT_EQ(S::fingerprint(target), S::fingerprint(source)) << "filling changes nothing";
        }
    }
}

TYPED_TEST(FeatureRecordTest, AbsentOrNullKeysChangeNothing)
{
    using S = Sample<TypeParam>;
    TypeParam record = S::filled();
    const Value before = S::fingerprint(record);
    Value nulls = Value::object();
    // The keys come from the fingerprint and not from the plain form, so records whose plain form
    // is empty are tried with named null keys too.
    for (const std::string& key : before.keys())
        nulls.set(key, nullptr);
    // An empty object, an object of nulls and a plain null, all applied to the same record one
    // after another. For the record with actions this also means that a null list keeps the
    // actions it has.
    for (const Value& plain : {Value::object(), nulls, Value(nullptr)}) {
        record.setObject(plain);
        EXPECT_EQ(S::fingerprint(record), before) << platform::toJson(plain);
    }
}

TYPED_TEST(FeatureRecordTest, CloneKeepsTheClassAndIsIndependent)
{
    using S = Sample<TypeParam>;
    const TypeParam source = S::filled();
    std::shared_ptr<IVOBase> copy = source.clone();
    // clone returns a pointer to the base type, so only the cast shows whether the object behind
    // it is still of the record's own class.
    auto* typed = dynamic_cast<TypeParam*>(copy.get());
    ASSERT_NE(typed, nullptr) << "a clone keeps the record's class";
    EXPECT_EQ(S::fingerprint(*typed), S::fingerprint(source));
    S::change(*typed);
    EXPECT_NE(S::fingerprint(*typed), S::fingerprint(source));
    // Compares the source with a newly built sample. Comparing it only with the changed clone
    // would not show a change that had reached both through shared parts.
    EXPECT_EQ(S::fingerprint(source), S::fingerprint(S::filled()));
}
