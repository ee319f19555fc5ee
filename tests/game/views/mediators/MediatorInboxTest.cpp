/*
 * Runs the real inbox pop-up with its mediator and checks both directions: accepted requests that
 * go out as CMD_DELETE_INBOX, and new lists that come in and rebuild the rows. SetUp prepares
 * layouts and pictures, listens on the bus and then shows the pop-up with two requests. The tests
 * signal through the pop-up or send a list with notify, and the last one goes on past the closing
 * to see that the link is cut.
 */
#include "views/mediators/MediatorInbox.hpp"

#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "views/components/uis/inbox/UIInboxRequest.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/mediators/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using bramble::EventInbox;
using bramble::ViewInbox;
using bramble::VOInboxRequest;
using Requests = std::vector<std::shared_ptr<VOInboxRequest>>;

// The index is what tells these requests apart, so a test can see from a row which list it came
// from.
std::shared_ptr<VOInboxRequest> ask(int index)
{
    auto vo = std::make_shared<VOInboxRequest>();
    vo->setType("askforticket");
    vo->setIndex(index);
    return vo;
}

// The real pop-up shown through the stack with its mediator; what the mediator sends is heard on
// the bus.
class MediatorInboxTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The pop-up builds its own layout at the design size.
        bramble::XMLManager::reset();
        // Scale and layouts have to be in place before the pop-up is shown, as it takes its
        // measures from them while it is built.
        bramble::ScaleFactor::reset();
        bramble::GetVantelAssets::setTextureFactor(1);
        bramble::GetVantelAssets::setScaleFactor(1);
        widget_test::loadGameLayouts();
        widget_test::registerAtlas(widget_test::widgetPictures());
        mapScreen<ViewInbox, bramble::MediatorInbox>();
        auto bus = context->eventDispatcher();
        bus->addEventListener(EventInbox::CMD_DELETE_INBOX, [this](platform::Event& event) {
            heard.push_back(event.type());
            sent = static_cast<EventInbox&>(event).requests();
        });
        bus->addEventListener(bramble::EventUI::HIDE, [this](platform::Event& event) {
            auto& ui = static_cast<bramble::EventUI&>(event);
            heard.push_back(ui.type() + " " + ui.clazz().name() + " " + ui.layer() + " " + ui.transition());
        });
        auto record = std::make_shared<bramble::DataBuilderInbox>();
        record->requests = {ask(0), ask(1)};
        show(ViewInbox::viewClass(), "popup", record);
        popup = std::dynamic_pointer_cast<ViewInbox>(stack()->findView(ViewInbox::viewClass(), true));
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override
    {
        // The scale and the layouts are reset only after the pop-up and the stack are gone, since
        // both were built with them.
        popup.reset();
        ScreenFixture::TearDown();
        bramble::ScaleFactor::reset();
        bramble::XMLManager::reset();
    }
    void notify(const Requests& requests)
    {
        EventInbox updated(EventInbox::UPDATED, nullptr, requests);
        context->dispatch(updated);
    }

    std::shared_ptr<ViewInbox> popup;
    std::vector<std::string> heard;
    // Stays empty until a delete request is heard, so it differs from a request with an empty
    // list.
    std::optional<Requests> sent;
};

TEST_F(MediatorInboxTest, TheAcceptedRequestsGoToTheInboxAsTheyAre)
{
    // Takes the record from the second row itself. Since the lists compare by pointer, the event
    // must carry that same record and not a copy.
    const Requests accepted{popup->rows()[1]->vo()};
    popup->dispatchSignal(ViewInbox::DELETE, accepted);
    EXPECT_EQ(heard, std::vector<std::string>{"EventInbox.CMD_DELETE_INBOX"});
    EXPECT_EQ(sent, std::optional<Requests>(accepted));

    // Anything else with the signal is no list: nothing is sent.
    heard.clear();
    // A signal can carry a value of any type, so the mediator has to check what it got before it
    // sends.
    popup->dispatchSignal(ViewInbox::DELETE, std::string("nope"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(MediatorInboxTest, EachNewListReachesTheOpenPopupUntilItCloses)
{
    ASSERT_EQ(popup->rows().size(), 2u);
    // The new list replaces the old one: the pop-up goes from two rows to three, not to five, and
    // the last row holds index 7.
    notify({ask(5), ask(6), ask(7)});
    EXPECT_EQ(popup->rows().size(), 3u);
    EXPECT_EQ(popup->rows()[2]->vo()->index(), 7);

    popup->dispatchSignal(bramble::PopupMediator::CLICK_CLOSE, ViewInbox::viewClass());
    // The list updates above left nothing in the log, because only the delete request and HIDE are
    // listened to.
    EXPECT_EQ(heard, std::vector<std::string>{"UIEvent.HIDE ViewInbox popup CLOSE"});
    runtime.advance(1);
    EXPECT_EQ(stack()->findView(ViewInbox::viewClass(), true), nullptr);
    // A late notice after the removal is harmless.
    notify({ask(8)});
    // The test's own pointer keeps the pop-up alive after the stack has dropped it, so its rows
    // can still be read. The late list held one request, and a mediator still listening would have
    // made a row for it.
    EXPECT_TRUE(popup->rows().empty()) << "the removed pop-up keeps no rows";
}

} // namespace
} // namespace screen_test
