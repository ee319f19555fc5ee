/*
 * Checks a sprite's destruction and its signals, which are callbacks that receive a type and
 * optional data. addSignal returns the handle that removeSignal takes, and 0 means that nothing
 * was added or removed. Destruction ends both the children and the signals, so the tests record
 * calls in a vector and compare what arrived.
 */
#include "vantel/display/SpriteVantel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

// Counts the calls of the destroy hook and notes how many children were left at that moment. The
// initial -1 marks a hook that has not run, which 0 could not tell from an emptied sprite.
class CountingSprite : public SpriteVantel {
public:
    int preDestroys = 0;
    int childrenAtPreDestroy = -1;

protected:
    void onPreDestroy() override
    {
        ++preDestroys;
        childrenAtPreDestroy = numChildren();
    }
};

TEST(SpriteVantelTest, DestroyRunsOnceAndSilencesTheSignal)
{
    auto parent = std::make_shared<platform::display::Sprite>();
    auto sprite = parent->addChild(std::make_shared<CountingSprite>());
    sprite->addChild(std::make_shared<SpriteVantel>());
    std::vector<std::string> heard;
    ASSERT_NE(sprite->addSignal([&](const std::string& type, const std::any&) { heard.push_back(type); }),
              0u);

    sprite->destroy();
    // The second call must find the sprite destroyed and do nothing, or the hook count below would
    // be 2.
    sprite->destroy();

    EXPECT_TRUE(sprite->destroyed());
    EXPECT_EQ(sprite->preDestroys, 1);
    // Called on the sprite itself, its own hook runs before the children go.
    EXPECT_EQ(sprite->childrenAtPreDestroy, 1);
    EXPECT_EQ(sprite->numChildren(), 0);
    EXPECT_EQ(sprite->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 0);
    // A destroyed sprite refuses a new listener with 0, and the dispatch below reaches neither the
    // old listener nor this one.
    EXPECT_EQ(sprite->addSignal([&](const std::string&, const std::any&) { heard.push_back("late"); }), 0u);
    EXPECT_EQ(sprite->removeSignal(1), 0u);
    sprite->dispatchSignal("Screen.CLICK");
    EXPECT_TRUE(heard.empty());
}

TEST(SpriteVantelTest, SignalCallsListenersInOrderWithTypeAndData)
{
    SpriteVantel sprite;
    std::vector<std::string> heard;
    // The data is cast only if there is some, since any_cast on an empty any throws
    // std::bad_any_cast.
    const auto first = sprite.addSignal([&](const std::string& type, const std::any& data) {
        heard.push_back("1:" + type +
                        (data.has_value() ? ":" + std::to_string(std::any_cast<int>(data)) : ""));
    });
    sprite.addSignal([&](const std::string& type, const std::any&) { heard.push_back("2:" + type); });

    sprite.dispatchSignal("Home.PLAY", 7);
    EXPECT_EQ(sprite.removeSignal(first), first);
    sprite.dispatchSignal("Home.SHOP");

    EXPECT_EQ(heard, (std::vector<std::string>{"1:Home.PLAY:7", "2:Home.PLAY", "2:Home.SHOP"}));
}

TEST(SpriteVantelTest, DefaultsAndDataSlot)
{
    // Passed as a std::string because any_cast needs the exact stored type; a bare literal would
    // be held as a const char*.
    SpriteVantel sprite(std::string("payload"));
    EXPECT_EQ(std::any_cast<std::string>(sprite.data()), "payload");
    EXPECT_EQ(sprite.defaultScale(), (platform::display::Point{1, 1}));
    EXPECT_EQ(sprite.defaultPosition(), (platform::display::Point{0, 0}));
    EXPECT_FALSE(sprite.destroyed());
}

TEST(SpriteVantelTest, DestroyWithoutSharedOwnerIsSafe)
{
    // Lives on the stack with no shared_ptr owner, so destroy() must not depend on
    // shared_from_this(), which throws std::bad_weak_ptr in that case.
    CountingSprite sprite;
    sprite.destroy();
    EXPECT_EQ(sprite.preDestroys, 1);
}

} // namespace
} // namespace bramble
