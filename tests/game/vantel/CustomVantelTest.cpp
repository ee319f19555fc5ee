/*
 * Builds layers from a settings object and checks when each setting reaches the layer and when the
 * layer starts. A manual runtime supplies the frames, so a test decides when the root comes into
 * being: creation comes first, `runtime.step()` second, and only then is `root()` expected. The
 * framework-wide flags are static and outlive a layer, so the fixture clears them around each
 * test.
 */
#include "vantel/CustomVantel.hpp"

#include "fw/tools/Consts.hpp"
#include "vantel/config/VantelConfig.hpp"
#include "platform/display/RuntimeStage.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bramble {
namespace {

using platform::display::GpuLayer;
using platform::display::Rectangle;
using platform::display::RuntimeStage;
using platform::display::Sprite;

// Settings that differ from the framework's defaults everywhere they can.
class TestConfig : public VantelConfig {
public:
    using VantelConfig::VantelConfig;
    bool showStats() const override { return true; }
    int antiAliasing() const override { return 4; }
    bool multitouchEnabled() const override { return true; }
    bool simulateMultitouch() const override { return true; }
    bool handleLostContext() const override { return true; }
};

class CustomVantelTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override { resetFlags(); }
    void TearDown() override
    {
        // The flags, the constants and the current stage are static, so values left here would
        // leak into the next test of the same process.
        resetFlags();
        Consts::reset();
        platform::display::Stage::setCurrent(nullptr);
    }
    // Both flags go to false, the opposite of what TestConfig returns, so a true read from a layer
    // must have come from its settings.
    static void resetFlags()
    {
        GpuLayer::setMultitouchEnabled(false);
        GpuLayer::setHandleLostContext(false);
    }

    std::shared_ptr<TestConfig> config()
    {
        return std::make_shared<TestConfig>(GpuLayer::rootClassOf<Sprite>(), stage,
                                            Rectangle{0, 0, 960, 640});
    }

    std::shared_ptr<RuntimeStage> stage = std::make_shared<RuntimeStage>(1136, 640, 1136, 640);
};

TEST_F(CustomVantelTest, StartsOnceItsRootExists)
{
    auto layer = CustomVantel::create(config());
    EXPECT_TRUE(layer->multitouch()) << "the framework-wide flags are set before the layer exists";
    EXPECT_TRUE(layer->lostContextHandled());
    EXPECT_TRUE(layer->enableErrorChecking());
    EXPECT_TRUE(layer->showStats());
    EXPECT_TRUE(layer->simulateMultitouch());
    EXPECT_EQ(layer->antiAliasing(), 4);
    // The layer's own stage takes its width from the view port, 960, and not from the runtime
    // stage, which is 1136 wide.
    EXPECT_EQ(layer->stage()->stageWidth(), 960);
    EXPECT_EQ(layer->profile(), "baselineConstrained");
    EXPECT_FALSE(layer->isStarted());

    runtime.step();
    ASSERT_NE(layer->root(), nullptr);
    EXPECT_TRUE(layer->isStarted());
}

TEST_F(CustomVantelTest, WithoutAutoInitTheSettingsWaitForInit)
{
    // False turns off the automatic init. The static flags are set all the same, since the
    // preparation does not wait for init(), while the per-layer settings keep their defaults until
    // init() applies them.
    auto layer = CustomVantel::create(config(), false);
    EXPECT_TRUE(layer->multitouch());
    EXPECT_FALSE(layer->enableErrorChecking());
    EXPECT_FALSE(layer->showStats());
    EXPECT_FALSE(layer->simulateMultitouch());
    EXPECT_EQ(layer->antiAliasing(), 0);

    layer->init();
    EXPECT_TRUE(layer->enableErrorChecking());
    EXPECT_TRUE(layer->showStats());
    EXPECT_TRUE(layer->simulateMultitouch());
    EXPECT_EQ(layer->antiAliasing(), 4);
    runtime.step();
    EXPECT_TRUE(layer->isStarted());
}

TEST_F(CustomVantelTest, AnInitAfterTheRootStartsAtOnce)
{
    // Without init() nothing listens for the root, so the step creates it and no start follows.
    // The later init() has to find the root already there and start without another frame.
    auto layer = CustomVantel::create(config(), false);
    runtime.step();
    ASSERT_NE(layer->root(), nullptr);
    EXPECT_FALSE(layer->isStarted()) << "no one was listening for the root";
    layer->init();
    EXPECT_TRUE(layer->isStarted());
}

TEST_F(CustomVantelTest, TheGameSettingsShowStatisticsOnlyInDebug)
{
    // No view port is given, so the one expected below is the stage's full 1136 x 640.
    auto plain = std::make_shared<VantelConfig>(GpuLayer::rootClassOf<Sprite>(), stage);
    EXPECT_FALSE(CustomVantel::create(plain)->showStats());
    Consts::DEBUG = true;
    // A new layer is needed after the flag changes, because a layer takes over showStats during
    // its init.
    auto layer = CustomVantel::create(plain);
    EXPECT_TRUE(layer->showStats());
    EXPECT_EQ(layer->viewPort(), (Rectangle{0, 0, 1136, 640}));
}

// A derived layer changes both steps.
class QuietLayer : public CustomVantel {
public:
    QuietLayer(Key key, std::shared_ptr<const IVantelConfig> config, std::vector<std::string>* journal)
        : CustomVantel(key, std::move(config)), _journal(journal)
    {
    }

protected:
    // A null stage() means the hook ran before the layer was set up. That the override runs at all
    // means it is not called from the base constructor, where virtual dispatch does not reach a
    // derived class.
    void _preInit() override { _journal->push_back(stage() ? "preInit after" : "preInit before"); }
    // Replaces the base step without calling it, so the layer stays unstarted even though its root
    // exists.
    void _onRootCreated(platform::Event&) override { _journal->push_back("root"); }

private:
    // Not owned; the vector has to outlive the layer, which the test ensures by declaring it
    // first.
    std::vector<std::string>* _journal;
};

TEST_F(CustomVantelTest, ADerivedLayerChangesThePreparationAndTheStart)
{
    std::vector<std::string> journal;
    auto layer = CustomVantel::create<QuietLayer>(config(), &journal);
    EXPECT_FALSE(layer->multitouch()) << "its own _preInit set nothing";
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"preInit before", "root"}));
    EXPECT_FALSE(layer->isStarted());
}

TEST_F(CustomVantelTest, NeedsSettings)
{
    EXPECT_THROW(CustomVantel::create(std::shared_ptr<const IVantelConfig>()), std::invalid_argument);
}

} // namespace
} // namespace bramble
