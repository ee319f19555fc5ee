#include "views/mediators/MediatorUnlockSponsor.hpp"

#include "config/ConfigFacebook.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/vos/VOSponsor.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/mediators/ScreenFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using bramble::EventSocial;
using bramble::EventSponsor;
using bramble::ViewUnlockSponsor;
using bramble::VOSocial;
using bramble::VOSponsor;
using Names = std::vector<std::string>;

inline constexpr char kUnlock[] = "ViewUnlockSponsor";
using TestUnlock = TestView<kUnlock>;

// The pop-up stands in as a plain screen of its class, shown through the stack with the real
// mediator; what the mediator sends is heard on the bus.
class MediatorUnlockSponsorTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        mapScreen<TestUnlock, bramble::MediatorUnlockSponsor>();
        platform::storage::Settings::overrideForTest("social.shareHost", "links.test");
        // Comes back as the object id of the invite, while the host above ends up in the story's
        // link.
        platform::storage::Settings::overrideForTest("social.objectId", "123456789012345");
        bramble::ConfigFacebook::reset();
        // The name's key is built from the sponsor's world 0 and id 3. The title holds its
        // placeholder twice, so replacing just the first would give "Mossy Mill or
        // Sponsorship_Name". The story's description has no entry here, and its key comes back as
        // the text.
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"SPONSOR_WORLD0_ID3", "Mossy Mill"},
                                         {"REQUEST_INVIT", "Come and race"},
                                         {"OG_IMPLICIT_SPONSOR_TITLE", "Sponsorship_Name or Sponsorship_Name"}}))
                .value());
        auto bus = context->eventDispatcher();
        // Both types share one listener body, so heard keeps their order and socials gets one
        // entry for each event in step with it.
        for (const char* type : {EventSocial::CMD_SHARE, EventSocial::CMD_INVITE})
            bus->addEventListener(type, [this](platform::Event& event) {
                heard.push_back(event.type());
                socials.push_back(static_cast<EventSocial&>(event).social());
            });
        bus->addEventListener(EventSponsor::CMD_UNLOCK, [this](platform::Event& event) {
            heard.push_back(event.type());
            asked = static_cast<EventSponsor&>(event).sponsor();
        });
        show(TestUnlock::viewClass(), "popup");
        popup = std::dynamic_pointer_cast<bramble::BasicView>(stack()->findView(TestUnlock::viewClass(), true));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use popup
        // without checking it again.
        ASSERT_NE(popup, nullptr);
        sponsor = std::make_shared<VOSponsor>();
        sponsor->setId(3);
        sponsor->setWorld(0);
    }
    void TearDown() override
    {
        platform::text::Translations::clear();
        platform::storage::Settings::clearTestOverrides();
        bramble::ConfigFacebook::reset();
        ScreenFixture::TearDown();
    }

    std::shared_ptr<bramble::BasicView> popup;
    std::shared_ptr<VOSponsor> sponsor;
    // Stays null until an unlock request is heard.
    std::shared_ptr<VOSponsor> asked;
    std::vector<std::shared_ptr<VOSocial>> socials;
    Names heard;
};

TEST_F(MediatorUnlockSponsorTest, TheActivateSignalAsksForTheUnlockOfThatSponsor)
{
    popup->dispatchSignal(ViewUnlockSponsor::UNLOCK_SPONSOR, sponsor);
    EXPECT_EQ(heard, Names{"EventSponsor.CMD_UNLOCK"});
    EXPECT_EQ(asked, sponsor);
}

TEST_F(MediatorUnlockSponsorTest, InviteSharesThenInvitesWithOneSocialAction)
{
    popup->dispatchSignal(ViewUnlockSponsor::INVITE, sponsor);
    ASSERT_EQ(heard, (Names{"EventSocial.CMD_SHARE", "EventSocial.CMD_INVITE"}));
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(socials.size(), 2u);
    // Pointers are compared: one action carries both the invite and the story, and each request
    // passes the same object.
    EXPECT_EQ(socials[0], socials[1]) << "the same action both times";

    const auto& invite = socials[0]->facebookInvite();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->to(), std::optional<std::string>(""));
    EXPECT_EQ(invite->action_type(), std::optional<std::string>("askfor"));
    // Title and message are both taken from the text REQUEST_INVIT.
    EXPECT_EQ(invite->title(), std::optional<std::string>("Come and race"));
    EXPECT_EQ(invite->message(), std::optional<std::string>("Come and race"));
    EXPECT_EQ(invite->object_type(), std::optional<std::string>("sponsorship"));
    EXPECT_EQ(invite->object_id(), std::optional<std::string>("123456789012345"));

    const auto& story = socials[0]->facebookShare();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->action_type(), "askfor");
    EXPECT_EQ(story->object_id(), "sponsorship");
    // Both placeholders are replaced by the translated name of the sponsor.
    EXPECT_EQ(story->title(), "Mossy Mill or Mossy Mill");
    EXPECT_EQ(story->description(), "OG_IMPLICIT_SPONSOR_DESCRIPTION");
    // The number at the end of the picture's name is the sponsor's id, 3 here.
    EXPECT_EQ(story->pictureUrl(), "OG_Askandunlocksponsorship_3.png");
    EXPECT_EQ(story->link(), "//links.test/links/go/id/23");
    // An implicit story, unlike the explicit one a won race shares.
    EXPECT_FALSE(story->isExplicit());
}

TEST_F(MediatorUnlockSponsorTest, ASignalWithoutASponsorSendsNothing)
{
    // One signal has no payload and the other holds a null pointer; each leaves a warning in the
    // log, hence the count of 2.
    popup->dispatchSignal(ViewUnlockSponsor::UNLOCK_SPONSOR);
    popup->dispatchSignal(ViewUnlockSponsor::INVITE, std::shared_ptr<VOSponsor>());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log->count("w:Warning : MediatorUnlockSponsor"), 2u);
}

} // namespace
} // namespace screen_test
