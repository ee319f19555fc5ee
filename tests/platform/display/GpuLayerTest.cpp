/*
 * Follows a GPU layer from its construction to the drawing of frames, with a runtime whose frames
 * the test drives by hand. The constructor only prepares the layer; the next frame brings the
 * context, then the root is made, put on the stage and announced. Advancing and drawing wait for
 * start. A journal shared by the root factory and the listeners records the order of these steps.
 * The current stage, the framework flags, the renderer and the log sink are global, so the fixture
 * resets them around its tests.
 */
#include "platform/display/GpuLayer.hpp"

#include "platform/core/Logger.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/display/RuntimeStage.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include "support/ManualRuntime.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::display {
namespace {

// Writes down what the layer told it, and when its root arrived on the stage.
class GpuLayerTest : public testing_support::ManualRuntime {
protected:
    void SetUp() override
    {
        Stage::setCurrent(nullptr);
        GpuLayer::setMultitouchEnabled(false);
        GpuLayer::setHandleLostContext(false);
    }
    // Renderer and sink may refer to locals of the test body, which are gone by now, so neither
    // may stay installed for the next test.
    void TearDown() override
    {
        Renderer::install(nullptr);
        setLogSink(nullptr);
        Stage::setCurrent(nullptr);
    }

    // The factory notes "root made" before it returns, so that entry must precede "on stage",
    // which can come only once the layer has the object. The lambdas write into this fixture's
    // journal.
    GpuLayer::RootClass recordingRoot()
    {
        return [this] {
            auto root = std::make_shared<Sprite>();
            root->addEventListener(DisplayObject::ADDED_TO_STAGE,
                                   [this](Event&) { journal.push_back("on stage"); });
            journal.push_back("root made");
            return std::shared_ptr<DisplayObject>(root);
        };
    }

    // Listeners can be attached after the layer is built because the constructor sends neither
    // event itself.
    void listen(GpuLayer& layer)
    {
        layer.addEventListener(GpuLayer::CONTEXT3D_CREATE, [this](Event&) { journal.push_back("context"); });
        layer.addEventListener(GpuLayer::ROOT_CREATED, [this](Event&) { journal.push_back("root created"); });
    }

    // The first pair is the size a layer covers by default, as the view port test shows; the
    // second pair plays no part in it.
    std::shared_ptr<RuntimeStage> nativeStage = std::make_shared<RuntimeStage>(1024, 768, 2048, 1536);
    std::vector<std::string> journal;
};

TEST_F(GpuLayerTest, MakesTheRootOnTheNextFrameAfterTheContext)
{
    GpuLayer layer(recordingRoot(), nativeStage);
    listen(layer);
    EXPECT_FALSE(layer.contextReady());
    EXPECT_EQ(layer.root(), nullptr);
    EXPECT_TRUE(journal.empty());

    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"context", "root made", "on stage", "root created"}));
    EXPECT_TRUE(layer.contextReady());
    ASSERT_NE(layer.root(), nullptr);
    EXPECT_EQ(layer.root()->stage(), layer.stage().get());

    runtime.advance(1);
    // Still the four entries of the first frame: a further second adds none.
    EXPECT_EQ(journal.size(), 4u) << "the root is made once";
}

TEST_F(GpuLayerTest, CoversTheWindowUnlessGivenAViewPort)
{
    GpuLayer whole(recordingRoot(), nativeStage);
    EXPECT_EQ(whole.viewPort(), (Rectangle{0, 0, 1024, 768}));
    EXPECT_EQ(whole.stage()->stageWidth(), 1024);
    EXPECT_EQ(whole.stage()->stageHeight(), 768);
    EXPECT_EQ(Stage::current(), whole.stage().get());
    EXPECT_EQ(GpuLayer::current(), &whole);
    EXPECT_EQ(whole.renderMode(), "auto");
    EXPECT_EQ(whole.profile(), "baselineConstrained");

    {
        // A second layer on the same native stage takes over as the current one while the first is
        // still alive.
        GpuLayer part(recordingRoot(), nativeStage, Rectangle{0, 0, 480, 320}, "software", "baseline");
        EXPECT_EQ(part.stage()->stageWidth(), 480);
        EXPECT_EQ(part.stage()->stageHeight(), 320);
        EXPECT_EQ(part.renderMode(), "software");
        EXPECT_EQ(part.profile(), "baseline");
        EXPECT_EQ(Stage::current(), part.stage().get());
    }
    // The first layer does not become current again, although it still exists; the pointers are
    // simply cleared.
    EXPECT_EQ(Stage::current(), nullptr) << "a layer that goes takes its stage with it";
    EXPECT_EQ(GpuLayer::current(), nullptr);
}

TEST_F(GpuLayerTest, ReadsTheFrameworkFlagsWhenItIsCreated)
{
    GpuLayer::setMultitouchEnabled(true);
    GpuLayer::setHandleLostContext(true);
    GpuLayer layer(recordingRoot(), nativeStage);
    // Turning the flags off again shows that the layer keeps its own copy from construction and
    // does not look them up later.
    GpuLayer::setMultitouchEnabled(false);
    GpuLayer::setHandleLostContext(false);
    EXPECT_TRUE(layer.multitouch());
    EXPECT_TRUE(layer.lostContextHandled());
}

TEST_F(GpuLayerTest, AdvancesAndDrawsOnlyOnceStarted)
{
    // Declared before the layer, so it is destroyed after it and the layer cannot outlive its
    // renderer.
    NullRenderer renderer;
    Renderer::install(&renderer);
    GpuLayer layer(recordingRoot(), nativeStage);
    // There is no root before this frame, and the quad below needs one to be added to.
    runtime.step();
    auto quad = std::make_shared<Quad>(10, 10);
    // The cast holds because recordingRoot makes a Sprite.
    std::static_pointer_cast<Sprite>(layer.root())->addChild(quad);
    int delayed = 0;
    layer.stage()->juggler().delayCall([&] { ++delayed; }, 0.1);

    // A whole second passes without start. The 0.1 second call must not fire, which shows that the
    // juggler stands still too and not just the drawing.
    runtime.advance(1);
    EXPECT_EQ(renderer.framesBegun(), 0);
    EXPECT_EQ(delayed, 0);

    layer.start();
    EXPECT_TRUE(layer.isStarted());
    runtime.advance(1);
    EXPECT_EQ(delayed, 1);
    // One second of this runtime is 30 frames, and each of them is drawn once.
    EXPECT_EQ(renderer.framesBegun(), 30);
    EXPECT_EQ(renderer.frameQuads(), 1);
    EXPECT_EQ(renderer.frameWidth(), 1024);

    layer.stop();
    runtime.advance(1);
    // The count stays where it was, so stop ends the drawing at once.
    EXPECT_EQ(renderer.framesBegun(), 30);
}

TEST_F(GpuLayerTest, RunsWithoutARenderer)
{
    GpuLayer layer(recordingRoot(), nativeStage);
    runtime.step();
    int frames = 0;
    // The fixture installs no renderer, so the frame events alone show that the layer keeps
    // advancing without one.
    layer.root()->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    layer.start();
    runtime.advance(1);
    EXPECT_EQ(frames, 30);
}

TEST_F(GpuLayerTest, ARootClassThatMakesNothingIsReported)
{
    std::vector<std::string> errors;
    setLogSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error)
            errors.emplace_back(text);
    });
    // The factory returns an empty pointer. The context event still comes, but no root event may
    // follow, and the failure must reach the log as a single error.
    GpuLayer layer([] { return std::shared_ptr<DisplayObject>(); }, nativeStage);
    listen(layer);
    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"context"}));
    EXPECT_EQ(layer.root(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("root"), std::string::npos);
}

TEST_F(GpuLayerTest, ALayerDroppedBeforeItsContextMakesNothing)
{
    bool made = false;
    {
        GpuLayer layer(
            [&] {
                made = true;
                return std::shared_ptr<DisplayObject>(std::make_shared<Sprite>());
            },
            nativeStage);
    }
    // The root is due on the first frame, but the layer is already gone. Work left waiting would
    // run on a destroyed object.
    runtime.advance(1);
    EXPECT_FALSE(made);
}

// A plain test without the fixture, so there is no runtime to supply frames, and the constructor
// has to refuse at once.
TEST(GpuLayerWithoutRuntime, IsAProgrammingError)
{
    auto stage = std::make_shared<RuntimeStage>(100, 100, 100, 100);
    EXPECT_THROW(GpuLayer(GpuLayer::rootClassOf<Sprite>(), stage), std::logic_error);
}

TEST_F(GpuLayerTest, NeedsARuntimeStage)
{
    // The fixture's runtime is present here, so the null stage alone is the reason for the throw.
    EXPECT_THROW(GpuLayer(GpuLayer::rootClassOf<Sprite>(), nullptr), std::logic_error);
}

} // namespace
} // namespace platform::display
