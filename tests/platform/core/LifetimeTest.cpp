#include "platform/core/Lifetime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using platform::Lifetime;

namespace {

// Notes each owner it is told to drop, and whether that owner still lived then.
class Recorder final : public Lifetime::Observer {
public:
    void dropOwned(const Lifetime::Ref& owner) override
    {
        dropped.push_back(owner.key());
        ownerAlive.push_back(owner.alive());
    }
    std::vector<const void*> dropped;
    std::vector<bool> ownerAlive;
    Lifetime life;
};

} // namespace

TEST(Lifetime, ARefTellsWhetherItsLifeGoesOnAndNamesNoOtherLife)
{
    const Lifetime::Ref none;
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none.alive());

    // Freed one after the other, the lives' memory comes back; their names do not while a Ref
    // holds them.
    std::vector<Lifetime::Ref> ended;
    for (int i = 0; i < 64; ++i) {
        auto life = std::make_unique<Lifetime>();
        ended.emplace_back(*life);
        EXPECT_TRUE(ended.back().alive());
    }
    std::set<const void*> keys;
    for (const Lifetime::Ref& ref : ended) {
        EXPECT_FALSE(ref.alive());
        EXPECT_FALSE(ref.empty());
        keys.insert(ref.key());
    }
    EXPECT_EQ(keys.size(), ended.size());

    // A copied holder is another object with a life of its own.
    Lifetime original;
    Lifetime copy(original);
    EXPECT_FALSE(Lifetime::Ref(original) == Lifetime::Ref(copy));
    copy = original;
    EXPECT_FALSE(Lifetime::Ref(original) == Lifetime::Ref(copy));
}

TEST(Lifetime, ObserversAreToldOnceWhenTheWorkIsDroppedAndWhenTheLifeEnds)
{
    Recorder recorder;
    auto owner = std::make_unique<Lifetime>();
    const Lifetime::Ref ref = *owner;
    ref.notify(recorder, recorder.life);
    ref.notify(recorder, recorder.life);

    owner->dropDeferred();
    ASSERT_EQ(recorder.dropped, std::vector<const void*>{ref.key()});
    EXPECT_TRUE(recorder.ownerAlive[0]);
    // Told, the observer holds nothing more for it until it asks again.
    owner->dropDeferred();
    EXPECT_EQ(recorder.dropped.size(), 1u);

    ref.notify(recorder, recorder.life);
    owner.reset();
    ASSERT_EQ(recorder.dropped.size(), 2u);
    EXPECT_FALSE(recorder.ownerAlive[1]) << "what is dropped sees an owner that has ended";

    // Nothing to watch on a life that has ended.
    ref.notify(recorder, recorder.life);
    EXPECT_EQ(recorder.dropped.size(), 2u);
}

TEST(Lifetime, AnObserverThatWentFirstIsNotTold)
{
    auto other = std::make_unique<Lifetime>();
    {
        auto gone = std::make_unique<Recorder>();
        Lifetime::Ref(*other).notify(*gone, gone->life);
    }
    // Would call into freed memory if it were told.
    other.reset();
    SUCCEED();
}
