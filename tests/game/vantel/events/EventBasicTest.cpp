/*
 * Checks that an event survives cloning with its fields intact, and what it holds and prints when
 * only a type and a null target are given.
 */
#include "vantel/events/EventBasic.hpp"

#include "orvix/events/EventBasic.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bramble::vantel {
namespace {

TEST(VantelEventBasicTest, CloneKeepsEveryFieldAndSharesTheData)
{
    int widget = 0;
    auto payload = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    // The data is a shared_ptr inside an any, so a clone copies the pointer and not the vector;
    // the last check compares addresses, not contents.
    EventBasic event("UIButton.CLICK", &widget, payload, true);

    auto copy = std::dynamic_pointer_cast<EventBasic>(event.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "UIButton.CLICK");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_EQ(copy->realTarget().address(), &widget);
    EXPECT_EQ(std::any_cast<std::shared_ptr<std::vector<int>>>(copy->data()), payload);
}

TEST(VantelEventBasicTest, DefaultsAndTextForm)
{
    EventBasic event("Panel.CHOICE", nullptr);
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.data().has_value());
    EXPECT_TRUE(event.realTarget().isNull());
    EXPECT_EQ(event.toString(), "vantel.events::EventBasic");
    // The bus's event of the same name lives on beside it.
    bramble::EventBasic bus("x", nullptr);
    // Both classes have the same short name, so the namespace in the text is what tells them
    // apart.
    EXPECT_EQ(bus.toString(), "orvix.events::EventBasic");
}

} // namespace
} // namespace bramble::vantel
