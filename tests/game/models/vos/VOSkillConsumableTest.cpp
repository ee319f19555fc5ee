/*
 * Covers a skill consumable's plain form, the two shapes in which its effects can arrive, and
 * cloning through its base class. Effects are accepted as a list or as JSON text that holds one,
 * and other input leaves the present effects in place.
 */
#include "models/vos/VOSkillConsumable.hpp"

#include <gtest/gtest.h>

#include <memory>

using bramble::VOSkillConsumable;
using bramble::VOSkillEffect;
using platform::Value;

TEST(VOSkillConsumableTest, PlainFormOfOneWithoutEffects)
{
    VOSkillConsumable c;
    c.setId("c1");
    c.setType("skill");
    // Having no effects is written as an empty list, not as a missing key.
    EXPECT_EQ(c.getObject(),
              Value::object({{"id", "c1"}, {"type", "skill"}, {"skillsEffect", Value::array()}}));
}

TEST(VOSkillConsumableTest, EffectsAreReadFromAListOrItsJsonText)
{
    const Value effects = Value::array({Value::object({{"type", "attack"}, {"percentage", 0.05}}),
                                        Value::object({{"type", "speed"}, {"percentage", ".1"}})});
    struct Row {
        const char* what;
        Value skillsEffect;
        std::size_t expectedCount;
    };
    const Row rows[] = {
        {"a list", effects, 2},
        {"a column's JSON text", R"([{"type":"attack","percentage":0.05},{"type":"speed","percentage":0.1}])",
         2},
        {"an empty text list", "[]", 0},
        // Not a list: the effects stay as they were.
        {"malformed text", "[{\"type\":", 1},
        {"a number", 3, 1},
        {"null", nullptr, 1},
    };
    for (const Row& r : rows) {
        VOSkillConsumable c;
        // One effect is set beforehand so that the count tells the outcomes apart: 2 means read, 0
        // means replaced by an empty list, 1 means left as it was.
        c.setSkillsEffect({VOSkillEffect("agility", 0.2)});
        c.setObject(Value::object({{"id", "c"}, {"skillsEffect", r.skillsEffect}}));
        // Has to be an ASSERT, since the indexing below would run past the end of a shorter list.
        ASSERT_EQ(c.skillsEffect().size(), r.expectedCount) << r.what;
        EXPECT_EQ(c.id(), "c") << r.what;
        if (r.expectedCount == 2) {
            EXPECT_EQ(c.skillsEffect()[0].type(), "attack") << r.what;
            EXPECT_EQ(c.skillsEffect()[1].percentage(), 0.1) << r.what;
        }
    }
}

TEST(VOSkillConsumableTest, CloneKeepsTheClassAndTheEffects)
{
    VOSkillConsumable c;
    c.setId("c1");
    c.setSkillsEffect({VOSkillEffect("attack", 0.05)});
    std::shared_ptr<bramble::VOConsumable> asConsumable = c.cloneSkillConsumable();
    // Both ways of copying are called through the base class. The static cast checks nothing at
    // run time, so the dynamic cast in the loop is what proves that the copy is still the derived
    // class with its effects.
    for (const auto& copy : {asConsumable->cloneConsumable(),
                             std::static_pointer_cast<bramble::VOConsumable>(asConsumable->clone())}) {
        auto full = std::dynamic_pointer_cast<VOSkillConsumable>(copy);
        ASSERT_NE(full, nullptr);
        EXPECT_EQ(full->getObject(), c.getObject());
    }
}
