#include "views/mediators/MediatorCredits.hpp"
#include "views/mediators/MediatorTickets.hpp"

#include "controllers/events/EventPack.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOPack.hpp"

#include "game/views/mediators/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using bramble::EventUI;
using bramble::ViewCredits;
using bramble::ViewTickets;
using Names = std::vector<std::string>;

inline constexpr char kCredits[] = "ViewCredits";
inline constexpr char kTickets[] = "ViewTickets";
using TestCredits = TestView<kCredits>;
using TestTickets = TestView<kTickets>;

// Both pop-ups stand in as plain screens of their classes with the real mediators; what the
// mediators send is heard on the bus.
class MediatorShopTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        mapScreen<TestCredits, bramble::MediatorCredits>();
        mapScreen<TestTickets, bramble::MediatorTickets>();
        auto bus = context->eventDispatcher();
        bus->addEventListener(bramble::EventPack::CMD_BUY, [this](platform::Event& event) {
            heard.push_back(event.type());
            // The cast is unchecked and relies on this type being dispatched with an EventPack.
            bought = static_cast<bramble::EventPack&>(event).pack();
        });
        bus->addEventListener(bramble::EventTicket::CMD_BUY,
                              [this](platform::Event& event) { heard.push_back(event.type()); });
        for (const char* type : {EventUI::CMD_BUILD_ASK_TICKETS, EventUI::CMD_BUILD_TICKETS_PUB})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& ui = static_cast<EventUI&>(event);
                // Type, class, layer and transition go into one string, so a single comparison
                // covers the whole request.
                heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
            });
    }

    std::shared_ptr<bramble::BasicView> open(const bramble::ViewClass& clazz)
    {
        show(clazz, "popup");
        // Null when the pop-up is not on the stack or is no BasicView, so callers check the result
        // before they signal on it.
        return std::dynamic_pointer_cast<bramble::BasicView>(stack()->findView(clazz, true));
    }

    Names heard;
    std::shared_ptr<bramble::VOPack> bought;
};

TEST_F(MediatorShopTest, ATilesBuySignalRequestsThePurchaseOfItsPack)
{
    auto popup = open(TestCredits::viewClass());
    ASSERT_NE(popup, nullptr);
    auto pack = std::make_shared<bramble::VOPack>();
    pack->setSkinId("pack_bills_2");
    popup->dispatchSignal(ViewCredits::BUY, pack);
    EXPECT_EQ(heard, Names{"EventPack.CMD_BUY"});
    // The pack object itself is passed on, not a copy.
    EXPECT_EQ(bought, pack);

    heard.clear();
    // Two ways to carry no pack: a signal without a payload, and a payload of the right type that
    // holds a null pointer.
    popup->dispatchSignal(ViewCredits::BUY);
    popup->dispatchSignal(ViewCredits::BUY, std::shared_ptr<bramble::VOPack>());
    EXPECT_TRUE(heard.empty()) << "no pack, no purchase";
}

TEST_F(MediatorShopTest, TheTicketsButtonsRequestTheRefillAndTheAskFriendsPopup)
{
    auto popup = open(TestTickets::viewClass());
    ASSERT_NE(popup, nullptr);
    popup->dispatchSignal(ViewTickets::BUY_TICKETS);
    popup->dispatchSignal(ViewTickets::ASK_TICKETS);
    EXPECT_EQ(heard, (Names{"EventTicket.CMD_BUY", "UIEvent.CMD_BUILD_ASK_TICKETS ViewAskTickets popup RightToLeft"}));
}

// The ad pop-up is asked for 0.32 s after the close signal, even with the pop-up and its mediator
// gone by then; the plain end of the slide asks for nothing.
TEST_F(MediatorShopTest, ClosingTheTicketsPopupAsksForTheAdPopupJustAfterTheSlide)
{
    auto popup = open(TestTickets::viewClass());
    ASSERT_NE(popup, nullptr);
    // Two separate signals: the close button's, which starts the wait for the ad pop-up, and the
    // one from the end of the slide, which removes the pop-up at once.
    popup->dispatchSignal(ViewTickets::CLICK_CLOSE);
    popup->dispatchSignal("PopupView.CLICK_CLOSE", TestTickets::viewClass());
    EXPECT_EQ(stack()->findView(TestTickets::viewClass(), true), nullptr) << "removed by the slide's end";
    // 0.3 s is just short of the 0.32 s delay, and the 0.05 s added below goes just past it.
    runtime.advance(0.3);
    EXPECT_TRUE(heard.empty());
    runtime.advance(0.05);
    EXPECT_EQ(heard, Names{"UIEvent.CMD_BUILD_TICKETS_PUB ViewTicketsPub popup RightToLeft"});

    heard.clear();
    // Opened again and closed without the button's signal; a full second is well past the delay,
    // so a request still to come would have been heard.
    popup = open(TestTickets::viewClass());
    popup->dispatchSignal("PopupView.CLICK_CLOSE", TestTickets::viewClass());
    runtime.advance(1);
    EXPECT_TRUE(heard.empty()) << "only the close button asks";
}

} // namespace
} // namespace screen_test
