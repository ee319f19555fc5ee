/*
 * Checks the display tree: the order of children, moves between parents, the events sent when a
 * subtree enters or leaves a stage, and the end of animations on leaving. Most order tests reduce
 * a container to a string of child names, first child first. The event tests write down every
 * event that each object hears, bubbled ones included, so the full sequence can be compared. The
 * last tests advance the jugglers by hand to show that nothing dropped still runs.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include "DisplayTestSupport.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform::display;
using display_test::StageTest;

namespace {

std::shared_ptr<Quad> named(const std::string& name)
{
    auto q = std::make_shared<Quad>(1, 1);
    q->setName(name);
    return q;
}

// With one-letter names the whole order reads as a single word, such as abcd.
std::string order(const DisplayObjectContainer& c)
{
    std::string out;
    for (const auto& child : c.children())
        out += child->name();
    return out;
}

} // namespace

TEST(DisplayObjectContainer, ChildOrderOperations)
{
    // Each row applies one operation to a fresh container holding a, b, c and d.
    struct Row {
        const char* what;
        std::function<void(Sprite&)> op;
        std::string expected;
    };
    // Indexes refer to the list after the moved child has been taken out: moving a to 2 turns abcd
    // into bcd and then bcad. The range given to removeChildren includes both ends, so 1 to 2
    // removes b and c. Inserting at 4, the number of children, appends.
    const std::vector<Row> rows = {
        {"addChild appends", [](Sprite&) {}, "abcd"},
        {"addChildAt inserts", [](Sprite& s) { s.addChildAt(named("x"), 1); }, "axbcd"},
        {"addChildAt the end", [](Sprite& s) { s.addChildAt(named("x"), 4); }, "abcdx"},
        {"re-adding moves to the top", [](Sprite& s) { s.addChild(s.getChildAt(0)); }, "bcda"},
        {"removeChildAt", [](Sprite& s) { s.removeChildAt(2); }, "abd"},
        {"removeChild", [](Sprite& s) { s.removeChild(s.getChildByName("b").get()); }, "acd"},
        {"removeChildren range", [](Sprite& s) { s.removeChildren(1, 2); }, "ad"},
        {"removeChildren all", [](Sprite& s) { s.removeChildren(); }, ""},
        {"setChildIndex down", [](Sprite& s) { s.setChildIndex(s.getChildByName("d").get(), 0); }, "dabc"},
        {"setChildIndex up", [](Sprite& s) { s.setChildIndex(s.getChildByName("a").get(), 2); }, "bcad"},
        {"swapChildren", [](Sprite& s) { s.swapChildren(s.getChildAt(0).get(), s.getChildAt(3).get()); },
         "dbca"},
        {"swapChildrenAt", [](Sprite& s) { s.swapChildrenAt(1, 2); }, "acbd"},
        {"sortChildren",
         [](Sprite& s) {
             // The comparison puts the greater name first, so the result is the reverse of the
             // starting order.
             s.sortChildren(
                 [](const DisplayObject& l, const DisplayObject& r) { return l.name() > r.name(); });
         },
         "dcba"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Sprite s;
        for (const char* n : {"a", "b", "c", "d"})
            s.addChild(named(n));
        row.op(s);
        EXPECT_EQ(order(s), row.expected);
        // Whatever the operation did to the list, each child still in it must point back to this
        // container.
        for (const auto& child : s.children())
            EXPECT_EQ(child->parent(), &s);
    }
}

TEST(DisplayObjectContainer, LookupsAndContains)
{
    auto top = std::make_shared<Sprite>();
    auto inner = top->addChild(std::make_shared<Sprite>());
    auto leaf = inner->addChild(named("leaf"));
    EXPECT_EQ(top->getChildIndex(inner.get()), 0);
    // The index covers direct children only, so a grandchild gives -1, while contains() searches
    // the whole subtree.
    EXPECT_EQ(top->getChildIndex(leaf.get()), -1);
    EXPECT_EQ(inner->getChildByName("leaf"), leaf);
    EXPECT_EQ(inner->getChildByName("none"), nullptr);
    EXPECT_TRUE(top->contains(leaf.get()));
    // A container counts as containing itself.
    EXPECT_TRUE(top->contains(top.get()));
    EXPECT_FALSE(inner->contains(top.get()));
    EXPECT_EQ(top->removeChild(leaf.get()), nullptr); // not a direct child
}

TEST(DisplayObjectContainer, MovingBetweenParentsLeavesTheOldOne)
{
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto child = a->addChild(named("c"));
    // Adding a child that already has a parent removes it from that parent first, so it is never
    // in two lists.
    b->addChild(child);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(child->parent(), b.get());
}

TEST(DisplayObjectContainer, ProgrammingErrorsThrow)
{
    auto top = std::make_shared<Sprite>();
    auto inner = top->addChild(std::make_shared<Sprite>());
    // There is one child, so an insertion may go to index 0 or 1, and index 5 is out of range.
    EXPECT_THROW(top->addChildAt(named("x"), 5), std::out_of_range);
    EXPECT_THROW(top->getChildAt(1), std::out_of_range);
    EXPECT_THROW(top->removeChildAt(-1), std::out_of_range);
    EXPECT_THROW(top->addChild(std::shared_ptr<Quad>()), std::invalid_argument);
    // Adding an ancestor, or the container itself, would make a loop in the tree, so both are
    // refused.
    EXPECT_THROW(inner->addChild(top), std::invalid_argument);
    EXPECT_THROW(top->addChild(top), std::invalid_argument);
    // The refused calls must leave the tree as it was, with its one child.
    EXPECT_EQ(top->numChildren(), 1);
}

TEST(DisplayObjectContainer, ChildrenOutliveTheirParentSafely)
{
    auto child = named("c");
    {
        auto parent = std::make_shared<Sprite>();
        parent->addChild(child);
    }
    // A child can be held elsewhere after its parent is gone, so the parent clears the child's
    // pointer to it.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(DisplayObjectContainer, EmptyContainerBoundsSitAtItsOrigin)
{
    auto parent = std::make_shared<Sprite>();
    auto empty = parent->addChild(std::make_shared<Sprite>());
    empty->setX(7);
    empty->setY(9);
    // With no children there is no area to measure, so the result is an empty rectangle at the
    // container's position in the parent's coordinates.
    EXPECT_EQ(empty->getBounds(parent.get()), (Rectangle{7, 9, 0, 0}));
}

// Stage events of a subtree: who hears what, in which order.
class TreeEvents : public display_test::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        branch = std::make_shared<Sprite>();
        branch->setName("branch");
        twig = branch->addChild(std::make_shared<Sprite>());
        twig->setName("twig");
        leaf = twig->addChild(named("leaf"));
        for (DisplayObject* o :
             {static_cast<DisplayObject*>(branch.get()), static_cast<DisplayObject*>(twig.get()),
              static_cast<DisplayObject*>(leaf.get())})
            for (const char* type : {DisplayObject::ADDED, DisplayObject::ADDED_TO_STAGE,
                                     DisplayObject::REMOVED, DisplayObject::REMOVED_FROM_STAGE})
                o->addEventListener(type, [this, o, type](platform::Event& e) {
                    // The journal names the object whose listener is running, not the one the
                    // event was sent to. An event that bubbles from twig to branch is therefore
                    // written once for each of them.
                    if (e.currentTarget() == o)
                        heard.push_back(o->name() + ":" + type);
                });
    }
    std::shared_ptr<Sprite> branch;
    std::shared_ptr<Sprite> twig;
    std::shared_ptr<Quad> leaf;
    std::vector<std::string> heard;
};

TEST_F(TreeEvents, AddingASubtreeToTheStageTellsEveryDescendant)
{
    stage->addChild(branch);
    // Only the root of the added subtree hears added. All three then hear addedToStage, parents
    // before children.
    EXPECT_EQ(heard, (std::vector<std::string>{"branch:added", "branch:addedToStage", "twig:addedToStage",
                                               "leaf:addedToStage"}));
}

TEST_F(TreeEvents, RemovingASubtreeFromTheStageTellsEveryDescendantWhileStillAttached)
{
    stage->addChild(branch);
    heard.clear();
    Stage* seenStage = nullptr;
    // Records the stage that the leaf sees while the event is being sent, before the subtree is
    // detached.
    leaf->addEventListener(DisplayObject::REMOVED_FROM_STAGE,
                           [&](platform::Event&) { seenStage = leaf->stage(); });
    twig->removeFromParent();
    // The removed event bubbles while twig is still attached, so branch hears it too. Then
    // removedFromStage goes to twig and its descendants, but not to branch, which stays.
    EXPECT_EQ(heard, (std::vector<std::string>{"twig:removed", "branch:removed", "twig:removedFromStage",
                                               "leaf:removedFromStage"}));
    EXPECT_EQ(seenStage, stage.get());
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST_F(TreeEvents, OffStageChangesSendNoStageEvents)
{
    auto loose = std::make_shared<Sprite>();
    loose->addChild(branch);
    loose->removeChild(branch.get());
    // Neither the old nor the new parent is on a stage, so only the added and removed events are
    // sent.
    EXPECT_EQ(heard, (std::vector<std::string>{"branch:added", "branch:removed"}));
}

TEST_F(TreeEvents, MovingOnStageLeavesAndEntersAgain)
{
    auto other = stage->addChild(std::make_shared<Sprite>());
    stage->addChild(branch);
    heard.clear();
    other->addChild(twig);
    // A move is a full removal followed by a full addition. Branch hears the removal because twig
    // was still its child, but not the addition, which happens under the other parent.
    EXPECT_EQ(heard, (std::vector<std::string>{"twig:removed", "branch:removed", "twig:removedFromStage",
                                               "leaf:removedFromStage", "twig:added", "twig:addedToStage",
                                               "leaf:addedToStage"}));
}

TEST_F(TreeEvents, ListenerThatRemovesADescendantDuringAddedToStage)
{
    // The leaf is taken away before its turn: it is not on the stage, so it is not told.
    twig->addEventListener(DisplayObject::ADDED_TO_STAGE,
                           [&](platform::Event&) { twig->removeChild(leaf.get()); });
    stage->addChild(branch);
    // Only the leaf's entry is counted, since this test is not about the rest of the sequence.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "leaf:addedToStage"), 0);
    EXPECT_EQ(twig->numChildren(), 0);
}

TEST_F(StageTest, LeavingAStageEndsTheAnimationsThereWhicheverStageIsCurrent)
{
    auto other = Stage::create(100, 100);
    // The second stage must not be the current one, or the test could not tell the object's own
    // stage from the current stage.
    ASSERT_EQ(Stage::current(), stage.get());
    auto leaving = other->addChild(std::make_shared<Sprite>());
    auto leaf = leaving->addChild(std::make_shared<Quad>(1, 1));
    auto staying = other->addChild(std::make_shared<Quad>(1, 1));
    auto here = stage->addChild(std::make_shared<Quad>(1, 1));
    bool called = false;
    other->juggler().tween(leaf, 1, {{"x", 10}});
    // The call is tied to the lifetime of the leaving sprite, which is how the juggler knows to
    // drop it with that subtree.
    other->juggler().delayCall([&] { called = true; }, 0.5, leaving->lifetime());
    other->juggler().tween(staying, 1, {{"x", 10}});
    stage->juggler().tween(here, 1, {{"x", 10}});

    leaving->removeFromParent();
    // Of the three entries on the second stage, the leaf's tween and the delayed call are gone,
    // and only the tween of the staying quad is left.
    EXPECT_EQ(other->juggler().size(), 1u);
    EXPECT_TRUE(other->juggler().containsTweens(staying.get()));
    EXPECT_TRUE(stage->juggler().containsTweens(here.get()));
    // A full second passes the 0.5 second delay and ends the tween: the dropped entries change
    // nothing, while the staying quad reaches 10.
    other->advanceTime(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(leaf->x(), 0);
    EXPECT_EQ(staying->x(), 10);
}

TEST_F(StageTest, LeavingTheDisplayListEndsTweensAndDelayedCallsOfTheSubtree)
{
    auto holder = stage->addChild(std::make_shared<Sprite>());
    auto inner = holder->addChild(std::make_shared<Sprite>());
    auto leaf = inner->addChild(std::make_shared<Quad>(1, 1));
    auto other = stage->addChild(std::make_shared<Sprite>());
    Juggler& j = stage->juggler();
    j.tween(leaf, 1, {{"x", 10}});
    j.tween(holder, 1, {{"alpha", 0}});
    bool called = false;
    j.delayCall([&] { called = true; }, 0.5, inner->lifetime());
    j.tween(other, 1, {{"x", 5}});

    // A move to another parent is not a removal.
    other->addChild(inner);
    // Although a move sends the events for leaving the stage, the object is on it again
    // afterwards, so its tween goes on.
    EXPECT_TRUE(j.containsTweens(leaf.get()));
    // Inner goes back under holder so that removing holder takes the leaf and the delayed call
    // with it.
    holder->addChild(inner);

    // Ends the tween on the removed object itself as well as those on its descendants. Its former
    // sibling keeps its own.
    holder->removeFromParent();
    EXPECT_FALSE(j.containsTweens(leaf.get()));
    EXPECT_FALSE(j.containsTweens(holder.get()));
    EXPECT_TRUE(j.containsTweens(other.get()));
    // Running past both the delay and the tween length shows that the dropped entries have no late
    // effect.
    j.advanceTime(1);
    EXPECT_FALSE(called);
    EXPECT_EQ(leaf->x(), 0);
    EXPECT_EQ(other->x(), 5);
}
