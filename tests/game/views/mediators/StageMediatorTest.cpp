#include "views/mediators/StageMediator.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/IViewPart.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/core/Base64.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/NullRenderer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Renderer.hpp"
#include "platform/web/PageBridge.hpp"

#include "game/views/mediators/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using bramble::EventUI;
using bramble::StageMediator;
using Names = std::vector<std::string>;

inline constexpr char kFocusScreen[] = "FocusScreen";
inline constexpr char kFocusPopup[] = "FocusPopup";

// A screen that hands out one button, for the id "go".
template <const char* Name> class FocusView : public TestView<Name>, public bramble::IFocusView {
public:
    // Hides the base's viewClass(), which would describe the plain TestView<Name>; a view made
    // from that would have no focus button to give.
    static bramble::ViewClass viewClass() { return bramble::ViewClass::of<FocusView>(Name); }
    std::shared_ptr<bramble::IFocusButton> getFocusButton(const std::string& buttonId) override
    {
        if (buttonId != "go")
            return nullptr;
        // Made on the first request and kept, so repeated calls return the same pointer and the
        // focus test can compare buttons by identity.
        if (!button)
            button = std::make_shared<bramble::UIButton>(std::make_shared<platform::display::Sprite>());
        return button;
    }
    std::shared_ptr<bramble::UIButton> button;
};

class StageMediatorTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        mapScreen<ViewHome>();
        mapScreen<ViewMaps>();
        mapScreen<ViewHeader>();
        mapScreen<ViewSplash>();
        // Pop-ups get the pop-up mediator underneath the note-taking one, while the screens above
        // keep the default ViewMediator.
        mapScreen<ViewSettings, TestMediator<bramble::PopupMediator>>();
        mapScreen<ViewCredits, TestMediator<bramble::PopupMediator>>();
        mapScreen<ViewWarning, TestMediator<bramble::PopupMediator>>();
        mapScreen<FocusView<kFocusScreen>>();
        mapScreen<FocusView<kFocusPopup>, TestMediator<bramble::PopupMediator>>();
    }

    const platform::display::Quad& dimmer() const { return *stack()->protectPopup(); }
    // The journal lines about one screen or its mediator, from `from` on.
    Names linesOf(const std::string& name, std::size_t from = 0) const
    {
        // The name may stand anywhere in a line, so "Mediator of ViewSettings heard SHOW
        // ViewCredits" is found for both screens.
        Names out;
        for (std::size_t i = from; i < journal().size(); ++i)
            if (journal()[i].find(name) != std::string::npos)
                out.push_back(journal()[i]);
        return out;
    }
};

TEST_F(StageMediatorTest, RegisteringLaysTheSevenLayersAndAHiddenDimmer)
{
    Names layers;
    for (const auto& child : root->children())
        layers.push_back(child->name());
    // Children are listed bottom first, so this is also the drawing order: "popupHigh" covers
    // everything else.
    EXPECT_EQ(layers, (Names{"background", "sheep", "screen", "hud", "popup", "high", "popupHigh"}));
    // No layer holds the dimmer yet; it joins a layer with the first pop-up.
    for (const std::string& name : layers)
        EXPECT_TRUE(stack()->getLayer(name)->children().empty()) << name;
    EXPECT_EQ(stack()->getLayer("nowhere"), nullptr);

    EXPECT_FALSE(dimmer().visible());
    EXPECT_DOUBLE_EQ(dimmer().alpha(), 0);
    EXPECT_DOUBLE_EQ(dimmer().width(), 800);
    EXPECT_DOUBLE_EQ(dimmer().height(), 600);
    EXPECT_EQ(dimmer().color(), 0x000000u);
    EXPECT_EQ(stack(), context->mediatorMap().retrieveMediator(root.get())) << "the instance is the root's";
}

TEST_F(StageMediatorTest, AScreenLivesFromItsShowToItsHide)
{
    show(ViewHome::viewClass(), "screen", std::make_shared<Record>("first"));
    EXPECT_EQ(childrenOf("screen"), Names{"ViewHome"});
    // The mediator exists before the screen is registered; the stack drives the screen then.
    EXPECT_EQ(linesOf("ViewHome"), (Names{"Mediator of ViewHome.onRegister", "ViewHome.register",
                                          "ViewHome.update(first)", "ViewHome.show(none)"}));
    ASSERT_NE(stack()->findView(ViewHome::viewClass(), false), nullptr);
    EXPECT_EQ(stack()->findView(ViewHome::viewClass(), true), nullptr) << "not among the pop-ups";

    // A second request for a live class is dropped: nothing made, the record not passed on.
    const std::size_t mark = journal().size();
    show(ViewHome::viewClass(), "screen", std::make_shared<Record>("second"));
    EXPECT_EQ(linesOf("ViewHome", mark), Names{"Mediator of ViewHome heard SHOW ViewHome"});
    EXPECT_EQ(childrenOf("screen"), Names{"ViewHome"});

    hide(ViewHome::viewClass());
    EXPECT_TRUE(childrenOf("screen").empty());
    EXPECT_EQ(stack()->findView(ViewHome::viewClass(), false), nullptr);
    EXPECT_TRUE(noted("ViewHome.remove"));
    EXPECT_TRUE(noted("Mediator of ViewHome.onRemove"));
    // The mediator of the removed screen has to leave the map too, or it would go on hearing
    // events.
    EXPECT_EQ(context->mediatorMap().size(), 1u) << "only the stack's own";

    const std::size_t after = journal().size();
    hide(ViewHome::viewClass());
    EXPECT_EQ(journal().size(), after) << "hiding a class that is not live changes nothing";
}

TEST_F(StageMediatorTest, ScreensStayInTheOrderTheyCameAndLeaveAlone)
{
    show(ViewHeader::viewClass(), "hud");
    show(ViewHome::viewClass());
    show(ViewMaps::viewClass());
    EXPECT_EQ(childrenOf("screen"), (Names{"ViewHome", "ViewMaps"}));
    EXPECT_EQ(childrenOf("hud"), Names{"ViewHeader"});
    EXPECT_FALSE(noted("ViewHome.hide(HIDE)")) << "the stack never hides a full screen itself";

    hide(ViewHome::viewClass());
    EXPECT_EQ(childrenOf("screen"), Names{"ViewMaps"});
    EXPECT_EQ(childrenOf("hud"), Names{"ViewHeader"});
}

TEST_F(StageMediatorTest, BadRequestsAreLoggedAndTheGameGoesOn)
{
    // A default-made ViewClass names no class and is treated as null.
    show(bramble::ViewClass());
    EXPECT_EQ(log->count("e:Error : _show Failed -> Le paramètre event.clazz est null"), 1u);
    hide(bramble::ViewClass());
    EXPECT_EQ(log->count("e:Error : _hide Failed -> Le paramètre event.clazz est null"), 1u);

    // Another event class under the request's type stands for no request at all.
    bramble::EventBasic stray(EventUI::SHOW, nullptr);
    context->dispatch(stray);
    EXPECT_EQ(log->count("e:Error : _show Failed -> Le paramètre event est null"), 1u);

    show(ViewHome::viewClass(), "screen", nullptr);
    EXPECT_EQ(log->count("w:Warning : _show -> Le paramètre event.dataBuilder est null"), 1u);
    EXPECT_TRUE(noted("ViewHome.update(null)")) << "shown without a record";

    // An unknown layer costs a warning, and the view goes on "screen" instead of being lost.
    show(ViewMaps::viewClass(), "nowhere");
    EXPECT_EQ(log->count("w:Warning : addChild -> Le layer \"nowhere\" est inconnu."), 1u);
    EXPECT_EQ(childrenOf("screen"), (Names{"ViewHome", "ViewMaps"}));
    EXPECT_NE(stack()->findView(ViewMaps::viewClass(), false), nullptr) << "listed as a full screen";

    hide(ViewHome::viewClass());
    // Each hide() here sends a null record. The earlier one with the empty class was turned away
    // before its record was looked at, so the count is 1.
    EXPECT_EQ(log->count("w:Warning : _hide -> Le paramètre event.dataBuilder est null"), 1u);
    EXPECT_EQ(childrenOf("screen"), Names{"ViewMaps"});
}

TEST_F(StageMediatorTest, APartOfAScreenIsOnlyNewsForTheMediators)
{
    show(ViewHome::viewClass());
    const std::size_t mark = journal().size();
    for (const char* type : {EventUI::SHOW, EventUI::HIDE}) {
        send(type, bramble::IViewPart::viewClass(), "screen", nullptr);
        send(type, bramble::IViewPart::viewClass(), "popup", nullptr);
    }
    // Two SHOW and two HIDE requests went out, one of each per layer. TestMediator notes just the
    // SHOW ones, hence two lines.
    EXPECT_EQ(linesOf("ViewHome", mark), (Names{"Mediator of ViewHome heard SHOW IViewPart",
                                                "Mediator of ViewHome heard SHOW IViewPart"}));
    EXPECT_EQ(childrenOf("screen"), Names{"ViewHome"});
    EXPECT_TRUE(childrenOf("popup").empty());
    // The null records of these requests cause no error either, as the stack makes and removes
    // nothing for a part.
    EXPECT_EQ(log->count("e:"), 0u);
}

TEST_F(StageMediatorTest, PopupsStackBehindOneDimmer)
{
    show(ViewSettings::viewClass(), "popup");
    EXPECT_EQ(childrenOf("popup"), (Names{"dimmer", "ViewSettings"}));
    EXPECT_TRUE(dimmer().visible()) << "at once";
    // Past the 0.3 s fade, so the dimmer stands at its full alpha of 0.5.
    runtime.advance(0.4);
    EXPECT_DOUBLE_EQ(dimmer().alpha(), 0.5);

    show(ViewCredits::viewClass(), "popup", std::make_shared<Record>("shop"));
    EXPECT_EQ(childrenOf("popup"), (Names{"dimmer", "ViewSettings", "ViewCredits"}));
    // The stack acts first and the mediators hear the request after it, so the hide stands before
    // the heard SHOW. The pop-up's own SHOW is absent, since its mediator was only made while that
    // event was being dispatched.
    EXPECT_EQ(linesOf("ViewSettings"),
              (Names{"Mediator of ViewSettings.onRegister", "ViewSettings.register", "ViewSettings.update()",
                     "ViewSettings.show(none)", "ViewSettings.hide(HIDE)",
                     "Mediator of ViewSettings heard SHOW ViewCredits"}))
        << "the covered pop-up slides away but stays";
    // The dimmer is child 0 and the covered pop-up child 1, so the new one is child 2.
    EXPECT_EQ(stack()->findView(ViewCredits::viewClass(), true),
              std::dynamic_pointer_cast<bramble::IView>(stack()->getLayer("popup")->getChildAt(2)));
    EXPECT_EQ(stack()->findView(ViewCredits::viewClass(), false), nullptr) << "not a full screen";

    const std::size_t mark = journal().size();
    hide(ViewCredits::viewClass(), "popup");
    EXPECT_EQ(childrenOf("popup"), (Names{"dimmer", "ViewSettings"}));
    // The uncovered pop-up is shown again with BACK, without a second register or update: it kept
    // its state while covered.
    EXPECT_EQ(linesOf("ViewSettings", mark), Names{"ViewSettings.show(BACK)"});
    // Long enough for a fade-out to finish, so a dimmer still at 0.5 shows that none was started
    // while a pop-up is left.
    runtime.advance(0.4);
    EXPECT_TRUE(dimmer().visible());
    EXPECT_DOUBLE_EQ(dimmer().alpha(), 0.5);
}

TEST_F(StageMediatorTest, TheDimmerTakesTheTouchesMeantForWhatLiesBeneath)
{
    show(ViewHome::viewClass());
    auto home = std::dynamic_pointer_cast<ViewHome>(stack()->findView(ViewHome::viewClass(), false));
    auto button = home->addChild(std::make_shared<platform::display::Quad>(100, 100));
    // Lies inside the 100 x 100 button and under the dimmer, which covers the whole stage.
    const platform::display::Point inside{50, 50};
    EXPECT_EQ(stage->hitTest(inside, true), button.get());

    show(ViewSettings::viewClass(), "popup");
    EXPECT_EQ(stage->hitTest(inside, true), stack()->protectPopup().get());

    hide(ViewSettings::viewClass(), "popup");
    // The dimmer turns invisible only at the end of its fade, so the touch is tried after that.
    runtime.advance(0.4);
    EXPECT_EQ(stage->hitTest(inside, true), button.get()) << "a hidden dimmer takes nothing";
}

TEST_F(StageMediatorTest, AWarningAbovePutsTheDimmerOverThePopupsBelow)
{
    show(ViewSettings::viewClass(), "popup");
    show(ViewWarning::viewClass(), "popupHigh");
    // There is one dimmer for both pop-up layers. It moves to the higher layer, and there it
    // covers the pop-ups of the lower one as well.
    EXPECT_EQ(childrenOf("popup"), Names{"ViewSettings"});
    EXPECT_EQ(childrenOf("popupHigh"), (Names{"dimmer", "ViewWarning"}));
    EXPECT_TRUE(noted("ViewSettings.hide(HIDE)"));

    // Pop-ups close naming "popup", whichever layer they are on.
    hide(ViewWarning::viewClass(), "popup");
    EXPECT_TRUE(childrenOf("popupHigh").empty());
    EXPECT_EQ(childrenOf("popup"), (Names{"dimmer", "ViewSettings"}));
    EXPECT_TRUE(noted("ViewSettings.show(BACK)"));
    EXPECT_TRUE(noted("Mediator of ViewWarning.onRemove"));
}

TEST_F(StageMediatorTest, TheDimmerFadesOutWithTheLastPopupUnlessAnotherComes)
{
    show(ViewSettings::viewClass(), "popup");
    // Halfway through a 0.3 s fade to 0.5 the alpha is about 0.25; the wide bounds leave room for
    // the clock's steps.
    runtime.advance(0.15);
    EXPECT_GT(dimmer().alpha(), 0.1);
    EXPECT_LT(dimmer().alpha(), 0.4) << "a linear fade in 0.3 s";
    runtime.advance(0.25);

    hide(ViewSettings::viewClass(), "popup");
    EXPECT_EQ(childrenOf("popup"), Names{"dimmer"}) << "the dimmer stays where it was last put";
    runtime.advance(0.15);
    // About 0.25 is left of the alpha here. Visibility is switched off only once the fade has
    // ended, 0.4 s after the hide at the next check.
    EXPECT_TRUE(dimmer().visible());
    EXPECT_LT(dimmer().alpha(), 0.5);
    runtime.advance(0.25);
    EXPECT_FALSE(dimmer().visible());
    EXPECT_DOUBLE_EQ(dimmer().alpha(), 0);

    // A new pop-up while the dimmer fades out leaves it visible.
    show(ViewSettings::viewClass(), "popup");
    runtime.advance(0.4);
    hide(ViewSettings::viewClass(), "popup");
    // The new pop-up comes 0.2 s into the 0.3 s fade-out. If the old fade kept running, its end
    // would hide the dimmer under the open pop-up; the 0.4 s below go past that moment.
    runtime.advance(0.2);
    show(ViewCredits::viewClass(), "popup");
    runtime.advance(0.4);
    EXPECT_TRUE(dimmer().visible());
    EXPECT_DOUBLE_EQ(dimmer().alpha(), 0.5);
}

// Screens and pop-ups are looked up apart, so a live screen does not block a pop-up of its class
// and each can be hidden without touching the other.
TEST_F(StageMediatorTest, OneClassMayLiveAsAScreenAndAsAPopup)
{
    show(ViewMaps::viewClass(), "screen");
    show(ViewMaps::viewClass(), "popup");
    EXPECT_EQ(childrenOf("screen"), Names{"ViewMaps"});
    EXPECT_EQ(childrenOf("popup"), (Names{"dimmer", "ViewMaps"}));
    auto screen = stack()->findView(ViewMaps::viewClass(), false);
    auto popup = stack()->findView(ViewMaps::viewClass(), true);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(screen, popup);

    hide(ViewMaps::viewClass(), "popup");
    EXPECT_EQ(stack()->findView(ViewMaps::viewClass(), false), screen) << "the layer named decides";
    EXPECT_EQ(stack()->findView(ViewMaps::viewClass(), true), nullptr);
}

TEST_F(StageMediatorTest, ARebootKeepsTheSplashAndTheWarnings)
{
    // One view on each of the five layers in use, so the checks below show which ones a reboot
    // clears.
    show(ViewHeader::viewClass(), "hud");
    show(ViewHome::viewClass());
    show(ViewSettings::viewClass(), "popup");
    show(ViewWarning::viewClass(), "popupHigh");
    show(ViewSplash::viewClass(), "high");
    runtime.advance(0.4);

    const std::size_t mark = journal().size();
    // The class named in the request is the one that survives on the ordinary layers; the layer
    // argument plays no part in where it is found, as the splash is on "high".
    send(EventUI::REBOOT, ViewSplash::viewClass(), "screen", nullptr);
    EXPECT_TRUE(childrenOf("hud").empty());
    EXPECT_TRUE(childrenOf("screen").empty());
    EXPECT_EQ(childrenOf("high"), Names{"ViewSplash"});
    EXPECT_EQ(childrenOf("popup"), Names{"dimmer"}) << "the dimmer at the bottom of \"popup\"";
    EXPECT_EQ(childrenOf("popupHigh"), Names{"ViewWarning"});
    // The warning is brought back like an uncovered pop-up, and is neither removed nor made again.
    EXPECT_EQ(linesOf("ViewWarning", mark), Names{"ViewWarning.show(BACK)"});
    for (const char* gone : {"ViewHeader", "ViewHome", "ViewSettings"})
        EXPECT_TRUE(noted("Mediator of " + std::string(gone) + ".onRemove")) << gone;
    runtime.advance(0.4);
    EXPECT_TRUE(dimmer().visible());
    EXPECT_DOUBLE_EQ(dimmer().alpha(), 0.5);

    // Without pop-ups left the dimmer fades out.
    hide(ViewWarning::viewClass(), "popup");
    // The first reboot removed this pop-up, so it can be shown anew. The second reboot then leaves
    // no pop-up at all.
    show(ViewSettings::viewClass(), "popup");
    send(EventUI::REBOOT, ViewSplash::viewClass(), "screen", nullptr);
    runtime.advance(0.4);
    EXPECT_FALSE(dimmer().visible());
    EXPECT_NE(stack()->findView(ViewSplash::viewClass(), false), nullptr);
}

// A screen whose teardown leaves it where it was.
inline constexpr char kStubborn[] = "ViewStubborn";
// Leaves out BasicView::remove(), so the view stays a child of its layer and the stack has to take
// it off.
class ViewStubborn : public TestView<kStubborn> {
public:
    void remove() override { journal().push_back("ViewStubborn.remove"); }
};

TEST_F(StageMediatorTest, AScreenLeftOnItsLayerIsTakenOff)
{
    // The class is built by hand, because the inherited viewClass() would describe the base and
    // the override would never run.
    show(bramble::ViewClass::of<ViewStubborn>(kStubborn));
    EXPECT_EQ(childrenOf("screen"), Names{"ViewStubborn"});
    hide(bramble::ViewClass::of<ViewStubborn>(kStubborn));
    // The teardown is called twice in one hide, so a screen's remove() has to stand a second call.
    EXPECT_EQ(linesOf("ViewStubborn.remove"), (Names{"ViewStubborn.remove", "ViewStubborn.remove"}));
    EXPECT_TRUE(childrenOf("screen").empty());
}

TEST_F(StageMediatorTest, FindViewGivesTheTopMostOfAClass)
{
    EXPECT_EQ(stack()->findView(bramble::ViewClass(), false), nullptr);
    EXPECT_EQ(stack()->findView(ViewHome::viewClass(), false), nullptr);
    show(ViewHome::viewClass());
    show(ViewSettings::viewClass(), "popup");
    // The "screen" layer never holds the dimmer here, so the only view is child 0.
    EXPECT_EQ(stack()->findView(ViewHome::viewClass(), false),
              std::dynamic_pointer_cast<bramble::IView>(stack()->getLayer("screen")->getChildAt(0)));
    EXPECT_EQ(stack()->findView(ViewHome::viewClass(), true), nullptr);
    EXPECT_EQ(stack()->findView(ViewSettings::viewClass(), false), nullptr);
}

TEST_F(StageMediatorTest, DetachingTakesTheLayersOff)
{
    show(ViewHome::viewClass());
    // Ends the context early; the reset in TearDown then finds an empty pointer and does nothing.
    context.reset();
    EXPECT_EQ(root->numChildren(), 0);
    // The stack is gone with its context; what asks after that gets a bare one.
    EXPECT_EQ(stack()->getLayer("screen"), nullptr);
}

// Runs without a fixture, so it resets the shared instance itself: before, to start from none, and
// after, so that the bare one is not handed to a later test.
TEST(StageMediatorInstance, ABareOneHasNoLayersAndIgnoresRequests)
{
    bramble::StageMediator::reset();
    auto bare = StageMediator::getInstance();
    EXPECT_EQ(bare, StageMediator::getInstance()) << "one instance";
    EXPECT_EQ(bare->getLayer("screen"), nullptr);
    EXPECT_EQ(bare->findView(ViewHome::viewClass(), false), nullptr);
    bramble::StageMediator::reset();
}

// The web page's snapshot needs the web build from the stack's start.
class StageMediatorWebTest : public ScreenFixture {
protected:
    // The snapshot callback is offered when the stack registers. Setting the web build after
    // ScreenFixture::SetUp would be too late.
    void beforeStack() override
    {
        platform::web::PageBridge::reset();
        platform::device::Device::setWebBuild(platform::Value::object());
        bramble::ConfigApplication::PLATFORM_WEB = true;
    }
    void TearDown() override
    {
        // The installed renderer is a member of this fixture and must be taken out before the
        // fixture is destroyed.
        platform::display::Renderer::install(nullptr);
        ScreenFixture::TearDown();
        // Switched off only after the base teardown, so the stack leaves under the same build
        // setting it started with.
        bramble::ConfigApplication::PLATFORM_WEB = false;
        platform::device::Device::reset();
        platform::web::PageBridge::reset();
    }

    platform::display::NullRenderer renderer;
};

// Width and height from the first frame header of a JPEG file; 0 x 0 when there is none.
std::pair<int, int> jpegSize(const platform::Bytes& jpeg)
{
    // Starts behind the two-byte start marker. The bound keeps index i + 8, the last byte read for
    // a frame header, inside the data.
    for (std::size_t i = 2; i + 8 < jpeg.size();) {
        if (jpeg[i] != 0xFF)
            break;
        const int marker = jpeg[i + 1];
        // A segment's length is two bytes, high byte first, and counts itself but not the marker.
        // The step to the next segment is therefore 2 + length, which is at least 2, so the loop
        // always moves on.
        const std::size_t length = (std::size_t(jpeg[i + 2]) << 8) | jpeg[i + 3];
        // Baseline or progressive frame header. Height comes before width, so the pair swaps them:
        // bytes 03 20 give 3 x 256 + 32 = 800 for the width, and 02 58 give 2 x 256 + 88 = 600 for
        // the height.
        if (marker == 0xC0 || marker == 0xC2)
            return {(jpeg[i + 7] << 8) | jpeg[i + 8], (jpeg[i + 5] << 8) | jpeg[i + 6]};
        i += 2 + length;
    }
    return {0, 0};
}

TEST_F(StageMediatorWebTest, ThePageGetsABlurredJpegOfTheStage)
{
    platform::display::Renderer::install(&renderer);
    // A quad put straight on the layer is enough to draw; no screen or mediator is involved.
    stack()->getLayer("screen")->addChild(std::make_shared<platform::display::Quad>(400, 300, 0xFFCC00));
    auto answer = platform::web::PageBridge::call(StageMediator::EXPORT_SCREENSHOT);
    ASSERT_TRUE(answer.ok()) << answer.error();
    ASSERT_TRUE(answer.value().isString());
    const std::string text = answer.value().asString();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one line";
    // Base64 writes four characters for every three bytes and pads the last group, so the length
    // is a multiple of 4.
    EXPECT_EQ(text.size() % 4, 0u) << "padded";
    auto jpeg = platform::base64Decode(text);
    ASSERT_TRUE(jpeg.ok());
    ASSERT_GT(jpeg.value().size(), 4u);
    // The two bytes that open every JPEG file, the same ones jpegSize skips.
    EXPECT_EQ(jpeg.value()[0], 0xFF);
    EXPECT_EQ(jpeg.value()[1], 0xD8);
    EXPECT_EQ(jpegSize(jpeg.value()), std::make_pair(800, 600)) << "as large as the stage";
    EXPECT_EQ(log->count("w:"), 0u);
}

TEST_F(StageMediatorWebTest, AStageThatCannotBeDrawnGivesThePageNull)
{
    // No stage to draw.
    platform::display::Stage::setCurrent(nullptr);
    auto answer = platform::web::PageBridge::call(StageMediator::EXPORT_SCREENSHOT);
    // Put back before the first assertion can leave the test, so that the rest runs with its stage
    // again.
    platform::display::Stage::setCurrent(stage.get());
    ASSERT_TRUE(answer.ok()) << answer.error();
    // The call itself succeeds and its value is null, so the page can tell a failed drawing from a
    // callback that does not exist.
    EXPECT_TRUE(answer.value().isNull());
    EXPECT_EQ(log->count("w:Warning : exportScreenshot -> the stage cannot be drawn"), 1u);
}

// Uses the plain fixture, whose beforeStack() sets no web build, so a call to the unregistered
// name fails instead of answering null.
TEST_F(StageMediatorTest, OutsideTheWebBuildThereIsNoSnapshotToAskFor)
{
    EXPECT_FALSE(platform::web::PageBridge::hasCallback(StageMediator::EXPORT_SCREENSHOT));
    EXPECT_FALSE(platform::web::PageBridge::call(StageMediator::EXPORT_SCREENSHOT).ok());
}

// What a scripted press finds: the shown pop-up's button before the screen's, nothing for an id no
// screen hands out, nothing from a screen that is not shown.
TEST_F(StageMediatorTest, AFocusIdFindsTheButtonOfTheShownScreensPopupsFirst)
{
    using Screen = FocusView<kFocusScreen>;
    using Popup = FocusView<kFocusPopup>;
    show(Screen::viewClass());
    show(Popup::viewClass(), "popup");
    auto screen = std::dynamic_pointer_cast<Screen>(stack()->findView(Screen::viewClass(), false));
    auto popup = std::dynamic_pointer_cast<Popup>(stack()->findView(Popup::viewClass(), true));
    ASSERT_TRUE(screen && popup);
    // Each view makes a button of its own, so the pointer tells which view answered.
    EXPECT_EQ(stack()->findFocusButton("go"), popup->getFocusButton("go"));
    EXPECT_EQ(stack()->findFocusButton("elsewhere"), nullptr);
    // The pop-up stays on its layer and is merely invisible, which is enough for the search to
    // pass it over.
    popup->setVisible(false);
    EXPECT_EQ(stack()->findFocusButton("go"), screen->getFocusButton("go"));
    screen->setVisible(false);
    EXPECT_EQ(stack()->findFocusButton("go"), nullptr);
}

} // namespace
} // namespace screen_test
