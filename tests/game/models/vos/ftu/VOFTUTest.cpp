/*
 * Checks a tutorial chapter: its stored form, how it is filled, and the cursor that walks through
 * its actions. The cursor is created when the current action is first asked for, as a copy of the
 * first action, and each step then looks up the next id in the list. A step whose id is not found
 * clears the cursor, and asking for the current action starts the chapter again. Cloning copies
 * the actions but shares the starting cursor, after which the two chapters move separately.
 */
#include "models/vos/ftu/VOFTU.hpp"

#include "platform/core/Json.hpp"

#include <gtest/gtest.h>

using bramble::VOActionFTU;
using bramble::VOFTU;
using platform::Value;

namespace {

// The default of -1 for the condition's id matches no action in these tests, so it stands for "no
// fallback".
std::shared_ptr<VOActionFTU> action(int id, int next, int conditionNext = -1)
{
    auto a = std::make_shared<VOActionFTU>();
    a->setId(id);
    a->setNextActionId(next);
    a->setConditionNextActionId(conditionNext);
    return a;
}

// Actions 0 -> 1 -> 2 (save), with 1 a condition that falls back to 0.
VOFTU chapter()
{
    VOFTU ftu;
    ftu.setId(3);
    ftu.setActions({action(0, 1), action(1, 2, 0), action(2, 0)});
    return ftu;
}

} // namespace

TEST(VOFTU, PlainFormIsTheIdAndTheFinishedFlag)
{
    VOFTU ftu = chapter();
    ftu.setFinished(true);
    // The three actions are not part of the stored form, so a chapter restored from it gets its
    // actions from elsewhere.
    EXPECT_EQ(ftu.getObject(), Value::object({{"id", 3}, {"finished", true}}));
    EXPECT_EQ(ftu.getJSON(), "{\"id\":3,\"finished\":true}");
}

TEST(VOFTU, FinishedIsReadAsTheIntegerOne)
{
    struct Row {
        Value value;
        bool expected;
    };
    const Row rows[] = {{1, true},    {"1", true},    {true, true}, {0, false},
                        {"0", false}, {false, false}, {2, false},   {"yes", false}};
    for (const Row& row : rows) {
        VOFTU ftu;
        // The opposite flag is set first, so the expected result must come from the fill. 2 and
        // "yes" both read as false, and the extra "ts" key does not disturb the reading.
        ftu.setFinished(!row.expected);
        ftu.setObject(Value::object({{"finished", row.value}, {"ts", 1700000000}}));
        EXPECT_EQ(ftu.finished(), row.expected) << platform::toJson(row.value);
    }
}

TEST(VOFTU, FillReadsActionsOnlyWhenGiven)
{
    VOFTU ftu = chapter();
    ftu.setObject(Value::object({{"id", "7"}}));
    EXPECT_EQ(ftu.id(), 7);
    EXPECT_EQ(ftu.actions().size(), 3u);

    // A null list counts as absent and keeps the three actions. The array below replaces the whole
    // list and does not add to it, which leaves two.
    ftu.setObject(Value::object({{"actions", nullptr}}));
    EXPECT_EQ(ftu.actions().size(), 3u);

    ftu.setObject(Value::object({{"actions", Value::array({Value::object({{"id", 5}, {"type", "dialog"}}),
                                                           Value::object({{"id", 6}})})}}));
    ASSERT_EQ(ftu.actions().size(), 2u);
    EXPECT_EQ(ftu.actions()[0]->type(), "dialog");
    EXPECT_EQ(ftu.actions()[1]->id(), 6);
}

TEST(VOFTU, TheCursorStartsOnACopyOfTheFirstActionAndFollowsTheNextIds)
{
    VOFTU ftu = chapter();
    auto first = ftu.getCurrentAction();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id(), 0);
    EXPECT_NE(first, ftu.actions()[0]) << "the starting cursor is a copy";
    EXPECT_EQ(ftu.getCurrentAction(), first);

    // The cursor copy of action 0 carries next id 1, so the step finds the stored action 1. From
    // here on the cursor is the list's own object and no longer a copy.
    EXPECT_EQ(ftu.nextCurrentAction(), ftu.actions()[1]);
    // A failed condition follows the condition's id.
    EXPECT_EQ(ftu.nextCurrentAction(false), ftu.actions()[0]);
    EXPECT_EQ(ftu.nextCurrentAction()->id(), 1);
    EXPECT_EQ(ftu.nextCurrentAction()->id(), 2);
}

TEST(VOFTU, AnUnknownNextIdEndsTheRunAndTheChapterStartsAgain)
{
    VOFTU ftu = chapter();
    // The cursor may be an action that is not in the list. Its next id, 42, matches nothing, so
    // the step returns null and leaves no cursor.
    ftu.setCurrentAction(action(9, 42));
    EXPECT_EQ(ftu.nextCurrentAction(), nullptr);
    // No cursor: nothing moves until the chapter is asked for its action again.
    EXPECT_EQ(ftu.nextCurrentAction(), nullptr);
    auto restart = ftu.getCurrentAction();
    ASSERT_NE(restart, nullptr);
    EXPECT_EQ(restart->id(), 0);

    VOFTU empty;
    EXPECT_EQ(empty.getCurrentAction(), nullptr);
    EXPECT_EQ(empty.nextCurrentAction(), nullptr);
}

TEST(VOFTU, DuplicateIdsResolveToTheLastAction)
{
    VOFTU ftu;
    auto early = action(1, 2);
    auto late = action(1, 3);
    // Two actions share id 1. The lookup returns the later one, and the update below must replace
    // that same slot, index 2, while index 1 keeps the earlier action.
    ftu.setActions({action(0, 1), early, late});
    EXPECT_EQ(ftu.getActionById(1), late);
    EXPECT_EQ(ftu.getActionById(8), nullptr);

    auto replacement = action(1, 5);
    ftu.updateAction(replacement);
    EXPECT_EQ(ftu.actions()[1], early);
    EXPECT_EQ(ftu.actions()[2], replacement);

    // An unknown id and a null action are both ignored, so the list neither grows nor loses an
    // entry.
    ftu.updateAction(action(8, 0));
    ftu.updateAction(nullptr);
    EXPECT_EQ(ftu.actions().size(), 3u);
}

TEST(VOFTU, ACloneMovesOnItsOwnFromTheSameStartingRecord)
{
    // The source is const on purpose: both asking for the current action and cloning may create
    // the cursor on a const chapter.
    const VOFTU source = chapter();
    auto copy = source.cloneFTU();
    // The source had no cursor: cloning gave it one, which the copy shares.
    auto start = source.getCurrentAction();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(copy->getCurrentAction(), start);

    ASSERT_EQ(copy->actions().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy->actions()[i], source.actions()[i]) << "actions are copied";
        EXPECT_EQ(copy->actions()[i]->getObject(), source.actions()[i]->getObject());
    }

    // A step puts another action in the copy's cursor and does not alter the shared starting
    // record, so the source stays where it was.
    copy->nextCurrentAction();
    EXPECT_EQ(copy->getCurrentAction()->id(), 1);
    EXPECT_EQ(source.getCurrentAction(), start);

    copy->actions()[2]->setType("save");
    EXPECT_EQ(source.actions()[2]->type(), "");
    auto cloned = source.getClonedActions();
    ASSERT_EQ(cloned.size(), 3u);
    EXPECT_NE(cloned[0], source.actions()[0]);
}
