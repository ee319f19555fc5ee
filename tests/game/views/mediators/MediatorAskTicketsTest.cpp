/*
 * Signals the ticket-asking pop-up's mediator and listens on the bus for the CMD_SET_INBOX it
 * should send. The fixture counts the events and keeps the last list, and the test moves time by
 * hand to check both sides of the delay.
 */
#include "views/mediators/MediatorAskTickets.hpp"

#include "controllers/events/EventInbox.hpp"
#include "models/vos/VOInboxRequest.hpp"

#include "game/views/mediators/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using bramble::EventInbox;
using bramble::ViewAskTickets;
using bramble::VOInboxRequest;
using Requests = std::vector<std::shared_ptr<VOInboxRequest>>;

inline constexpr char kAsk[] = "ViewAskTickets";
using TestAsk = TestView<kAsk>;

// The pop-up stands in as a plain screen of its class, shown through the stack with the real
// mediator.
class MediatorAskTicketsTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        mapScreen<TestAsk, bramble::MediatorAskTickets>();
        context->eventDispatcher()->addEventListener(EventInbox::CMD_SET_INBOX, [this](platform::Event& event) {
            ++sends;
            sent = static_cast<EventInbox&>(event).requests();
        });
        show(TestAsk::viewClass(), "popup");
        popup = std::dynamic_pointer_cast<bramble::BasicView>(stack()->findView(TestAsk::viewClass(), true));
        ASSERT_NE(popup, nullptr);
    }

    std::shared_ptr<bramble::BasicView> popup;
    int sends = 0;
    // Stays empty until an event is heard, so no event and an event with an empty list can be told
    // apart.
    std::optional<Requests> sent;
};

TEST_F(MediatorAskTicketsTest, TheAsksGoToTheInboxToBeSentOnceTheClosingSlideIsOver)
{
    const Requests asks{std::make_shared<VOInboxRequest>(), std::make_shared<VOInboxRequest>()};
    popup->dispatchSignal(ViewAskTickets::ASK, asks);
    // Nothing may go out by 0.3 s, and the event must be there by 0.35 s, so the delay has to end
    // between the two.
    runtime.advance(0.3);
    EXPECT_EQ(sends, 0) << "sent during the slide";
    runtime.advance(0.05);
    EXPECT_EQ(sends, 1);
    // The lists compare by pointer: the event must carry the very records that came with the
    // signal, in the same order.
    EXPECT_EQ(sent, std::optional<Requests>(asks));

    popup->dispatchSignal(ViewAskTickets::ASK);
    runtime.advance(1);
    EXPECT_EQ(sends, 1) << "a signal without a list sends nothing";
}

} // namespace
} // namespace screen_test
