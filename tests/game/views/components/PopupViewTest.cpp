/*
 * Follows a pop-up from its registration through entry and exit slides to closing and removal.
 * makePopup puts it on the stage, registers it and writes its signals as text into one list that
 * the checks compare. The transition name decides where a slide starts and ends, and the runtime
 * is advanced by fixed amounts, so that positions and signals can be checked at the start,
 * part-way and after the end.
 */
#include "views/components/PopupView.hpp"

#include "views/components/uis/UIButton.hpp"
#include "vantel/view/ViewClass.hpp"

#include "game/views/components/WidgetFixture.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::PopupView;
using Names = std::vector<std::string>;

// A pop-up of its own class, as every pop-up of the game is.
class ViewTestPopup : public PopupView {
public:
    explicit ViewTestPopup(std::string title = "Title", std::string layout = "none", bool visibleClose = true)
        : PopupView(std::move(title), std::move(layout), {}, visibleClose)
    {
    }
    // The closing signal carries this class, which is how the tests tell that the concrete pop-up
    // and not its base is named.
    bramble::ViewClass popupClass() const override { return bramble::ViewClass("ViewTestPopup"); }
};

class PopupViewTest : public WidgetFixture {
protected:
    // Added to the stage and registered, as the screen stack does; its signals are noted as
    // "type:class".
    std::shared_ptr<ViewTestPopup> makePopup(std::string title = "Title", std::string layout = "none",
                                             bool visibleClose = true)
    {
        auto popup = std::make_shared<ViewTestPopup>(std::move(title), std::move(layout), visibleClose);
        stage->addChild(popup);
        popup->registerView();
        // Listening starts after registration, so the list holds only what the later calls send.
        popup->addSignal([this](const std::string& type, const std::any& data) {
            // The cast gives null when the data is not a ViewClass, and the signal is then noted
            // with "?".
            const auto* clazz = std::any_cast<bramble::ViewClass>(&data);
            signals.push_back(type + ":" + (clazz ? clazz->name() : std::string("?")));
        });
        return popup;
    }

    // The 1200 x 820 frame centred on the 1920 x 1280 stage below the 182-unit header.
    static constexpr double kRestX = 360;
    // The frame is centred in what the header leaves: 182 + (1280 - 182 - 820) / 2 = 182 + 139 =
    // 321.
    static constexpr double kRestY = 182 + (1280 - 182 - 820) / 2.0;

    Names signals;
};

TEST_F(PopupViewTest, RegistrationCentresTheFrameBelowTheHeaderAndParksItOnTheLeft)
{
    auto popup = makePopup();
    EXPECT_DOUBLE_EQ(popup->backgroundW(), 1200);
    EXPECT_DOUBLE_EQ(popup->backgroundH(), 820);
    EXPECT_DOUBLE_EQ(popup->defaultPosition().x, kRestX);
    EXPECT_DOUBLE_EQ(popup->defaultPosition().y, kRestY);
    // Parked one stage width to the left of its resting place, at 360 - 1920 = -1560, so it is out
    // of sight until shown.
    EXPECT_DOUBLE_EQ(popup->x(), kRestX - 1920);
    EXPECT_DOUBLE_EQ(popup->y(), kRestY);
    EXPECT_EQ(popup->title(), "Title");

    // The title does not move the frame.
    auto other = makePopup("A much, much longer title than the first one");
    EXPECT_DOUBLE_EQ(other->defaultPosition().x, kRestX);
    EXPECT_DOUBLE_EQ(other->defaultPosition().y, kRestY);
}

TEST_F(PopupViewTest, EachTransitionSlidesFromItsStartToItsEnd)
{
    struct Case {
        const char* call;
        double startX;
        double startY;
        double endX;
        double endY;
        bool touchable;
        const char* sound;
    };
    // An entry sets its own start and does not go on from the last position: HIDE leaves the
    // pop-up at 360 + 1920 = 2280, yet BACK starts it at 360 + 3840 = 4200. An exit starts where
    // the pop-up is, and LeftToRight leaves it there.
    const double w = 1920;
    const double h = 1280;
    // Run in order on one pop-up, each from where the one before left it.
    const std::vector<Case> cases{
        {"show:none", kRestX - w, kRestY, kRestX, kRestY, true, "sndPopupOpen"},
        {"hide:HIDE", kRestX, kRestY, kRestX + w, kRestY, false, "sndPopupClose"},
        {"show:BACK", kRestX + 2 * w, kRestY, kRestX, kRestY, true, "sndPopupOpen"},
        {"hide:LeftToRight", kRestX, kRestY, kRestX, kRestY, false, "sndPopupClose"},
        {"show:SHOW", kRestX - w, kRestY, kRestX, kRestY, true, "sndPopupOpen"},
        {"hide:CLOSE", kRestX, kRestY, kRestX, kRestY + h, false, "sndPopupClose"},
    };
    auto popup = makePopup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Cleared before each call, so that the sound list can hold only the sound of this one.
        mixer->clearHistory();
        const std::string call = c.call;
        // "show:" and "hide:" are both five characters long, so the rest is the transition.
        const std::string transition = call.substr(5);
        if (call.rfind("show", 0) == 0)
            popup->show(transition);
        else
            popup->hide(transition);
        EXPECT_EQ(popup->touchable(), c.touchable) << "the touch switch acts at once";
        EXPECT_EQ(played(), Names{c.sound});
        EXPECT_DOUBLE_EQ(popup->x(), c.startX) << "it starts from there";
        EXPECT_DOUBLE_EQ(popup->y(), c.startY);
        runtime.advance(0.35);
        EXPECT_NEAR(popup->x(), c.endX, 1e-9);
        EXPECT_NEAR(popup->y(), c.endY, 1e-9);
    }
    // Of the six calls only the CLOSE exit signals; the other exits end silently.
    EXPECT_EQ(signals, Names{"PopupView.CLICK_CLOSE:ViewTestPopup"});
}

TEST_F(PopupViewTest, ClosingSignalsOnceWhenTheSlideEndsWithTheConcreteClass)
{
    auto popup = makePopup();
    popup->show();
    runtime.advance(0.1);
    // Pressed during the entry slide: the close takes over from where the pop-up is.
    tap(popup->x() + 1110 + 60, popup->y() - 30 + 60);
    EXPECT_FALSE(popup->touchable());
    // 0.2 and 0.15 make up the 0.35 of a whole slide after the press: nothing may be sent
    // part-way, and the signal comes at the end.
    runtime.advance(0.2);
    EXPECT_TRUE(signals.empty());
    runtime.advance(0.15);
    EXPECT_EQ(signals, Names{"PopupView.CLICK_CLOSE:ViewTestPopup"});
    // The press came before the entry had reached its place, so the closing slide also has to
    // carry x on to the resting value while y drops by the stage height.
    EXPECT_NEAR(popup->x(), kRestX, 1e-9);
    EXPECT_NEAR(popup->y(), kRestY + 1280, 1e-9);
    runtime.advance(1);
    EXPECT_EQ(signals.size(), 1u);
}

TEST_F(PopupViewTest, ACoveredClosingPopupLosesItsSlideAndNeverSignals)
{
    auto popup = makePopup();
    popup->show();
    runtime.advance(0.35);
    popup->close();
    runtime.advance(0.1);
    // The signal hangs on the end of the closing slide. This exit replaces that slide after 0.1,
    // so the end is never reached and nothing is sent, even a second later.
    popup->hide("HIDE");
    runtime.advance(1);
    EXPECT_TRUE(signals.empty());
    EXPECT_NEAR(popup->x(), kRestX + 1920, 1e-9);
}

TEST_F(PopupViewTest, TheCloseButtonAndTheOwnLayout)
{
    auto plain = makePopup("Plain", "none", false);
    ASSERT_NE(plain->btnClose(), nullptr);
    EXPECT_FALSE(plain->btnClose()->visible()) << "it exists but is hidden";
    // resolveUI looks only in the pop-up's own layout, so the frame's button is reached through
    // btnClose and not by name.
    EXPECT_EQ(plain->resolveUI("sBtnClose"), nullptr) << "the frame is not searched";
    EXPECT_EQ(plain->resolveUI("anything"), nullptr);
    // The close button, flattened, presses about its centre.
    EXPECT_DOUBLE_EQ(plain->btnClose()->x(), 1110 + 60);

    // With a layout of its own, the same lookup finds paths inside that layout.
    auto own = makePopup("Own", "selectFriend");
    EXPECT_TRUE(own->btnClose()->visible());
    EXPECT_NE(own->resolveUI("sSelectFriend.iBack"), nullptr);
}

TEST_F(PopupViewTest, RemovalTearsTheFrameDownOnceAndAMissingFrameOnlyWarns)
{
    auto popup = makePopup();
    popup->show();
    // Removed while the entry slide is still running, so the advance below also checks that
    // nothing goes on moving a destroyed pop-up.
    popup->remove();
    EXPECT_TRUE(popup->destroyed());
    EXPECT_EQ(popup->parent(), nullptr);
    // A second removal must be harmless, as the stack and the pop-up's owner may not know of each
    // other's call.
    popup->remove();
    runtime.advance(1);

    // Without this entry the frame cannot be built: the pop-up warns and reports a width of 0, but
    // still has to register, show and close.
    bramble::XMLManager::CONFIGS.erase("ui");
    auto bare = makePopup();
    EXPECT_GT(log->count("w:Warning : PopupView -> the frame has no"), 0u);
    EXPECT_DOUBLE_EQ(bare->backgroundW(), 0);
    bare->show();
    bare->close();
    runtime.advance(0.35);
    // The one entry comes from bare; the pop-up removed earlier was never closed and sent nothing.
    EXPECT_EQ(signals, Names{"PopupView.CLICK_CLOSE:ViewTestPopup"});
    bare->remove();
}

} // namespace
} // namespace widget_test
