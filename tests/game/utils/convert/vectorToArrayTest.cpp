/*
 * Checks that vectorToArray keeps numbers as numbers, turns records into their plain objects and
 * answers a missing vector with an empty array. Records are passed both by value and through
 * shared pointers.
 */
#include "utils/convert/vectorToArray.hpp"

#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VOSkillEffect.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using bramble::vectorToArray;
using bramble::VOSkillEffect;
using platform::Value;

TEST(VectorToArrayTest, NumbersStayNumbersAndRecordsBecomePlainForms)
{
    EXPECT_EQ(vectorToArray(std::vector<std::int32_t>{3, -1, 1000}), Value::array({3, -1, 1000}));
    EXPECT_EQ(vectorToArray(std::vector<std::uint32_t>{0xFF9C39}), Value::array({0xFF9C39}));
    EXPECT_EQ(vectorToArray(std::vector<double>{0.5}), Value::array({0.5}));

    const std::vector<VOSkillEffect> effects{VOSkillEffect("attack", 0.05), VOSkillEffect("speed", 0.1)};
    EXPECT_EQ(vectorToArray(effects),
              Value::array({Value::object({{"type", "attack"}, {"percentage", 0.05}}),
                            Value::object({{"type", "speed"}, {"percentage", 0.1}})}));

    auto item = std::make_shared<bramble::VOAnimalItem>();
    // A set id makes the plain form differ from that of a default item.
    item->setId(7);
    const Value items = vectorToArray(std::vector<std::shared_ptr<bramble::VOAnimalItem>>{item, nullptr});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at(0), item->getObject());
    // A null pointer keeps its place as a null element, so the array is as long as the vector.
    EXPECT_TRUE(items.at(1).isNull());
}

TEST(VectorToArrayTest, NoListGivesAnEmptyArray)
{
    // The pointer is typed because a bare nullptr would not tell the template its element type.
    const std::vector<std::int32_t>* none = nullptr;
    const Value empty = vectorToArray(none);
    EXPECT_TRUE(empty.isArray());
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_TRUE(vectorToArray(std::vector<VOSkillEffect>{}).isArray());
}
