/*
 * Checks the inbox row from two sides: the text that the static message builds from a request, and
 * the tick that a tap or a call can change. Before each test the fixture puts in a small message
 * catalogue and the row's background picture, and request builds the record that both tests feed
 * in. The message cases need no widget, while the tap test puts a row on the stage, because its
 * touches go in by position and come back as CHECKED signals and played sounds.
 */
#include "views/components/uis/inbox/UIInboxRequest.hpp"

#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "support/MoFile.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::UIInboxRequest;
using bramble::VOInboxRequest;

class UIInboxRequestTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        platform::text::Translations::install(platform::text::MoCatalogue::parse(
            testing_support::moFile({{"INBOX_POPUP_ASKTICKET_MESSAGE", "%friend asks, and %friend asks again"},
                                     {"INBOX_POPUP_GIVETICKET_MESSAGE", "A ticket from %friend"}}))
                                                  .value());
        registerAtlas({{"inboxRowBack", 1560, 140}}, "popupInbox");
    }
    void TearDown() override
    {
        // The atlas and the translations are held statically and would outlive the test, so they
        // go before the base fixture is torn down.
        bramble::GetVantelAssets::removeTextureAtlas("popupInbox");
        platform::text::Translations::clear();
        WidgetFixture::TearDown();
    }
    static std::shared_ptr<VOInboxRequest> request(const std::string& type, const char* name)
    {
        auto vo = std::make_shared<VOInboxRequest>();
        vo->setType(type);
        // A null name leaves the request without any sender, which is not the same as a sender
        // with an empty name.
        if (name) {
            auto sender = std::make_shared<bramble::VOFriend>();
            sender->setFName(name);
            vo->setFrom(sender);
        }
        return vo;
    }
};

// Only the first "%friend" takes the sender's first name; a name that reads like a placeholder
// stays as it is.
TEST_F(UIInboxRequestTest, TheMessageNamesTheSenderOnceByKind)
{
    struct Case {
        const char* type;
        const char* name;
        const char* text;
    };
    // The type picks the catalogue entry: askforticket takes the ASKTICKET message and sendticket
    // the GIVETICKET one. Without a sender the placeholder gives way to nothing, and the space
    // before it stays.
    const std::vector<Case> cases{
        {"askforticket", "Ada", "Ada asks, and %friend asks again"},
        {"sendticket", "Bo", "A ticket from Bo"},
        {"sendticket", "%friend", "A ticket from %friend"},
        {"sendticket", nullptr, "A ticket from "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UIInboxRequest::message(*request(c.type, c.name)), c.text);
    }
}

TEST_F(UIInboxRequestTest, ATapFlipsTheTickAndSignalsWhileSettingItSignalsNothing)
{
    auto row = std::make_shared<UIInboxRequest>(addSprite(100, 200), request("sendticket", "Bo"));
    ASSERT_NE(row->text(), nullptr);
    EXPECT_EQ(row->text()->text(), "A ticket from Bo");
    std::vector<bool> heard;
    // The handler reads the state back from the row, so the list also shows that the tick has
    // already flipped when the signal goes out.
    auto listening = row->listen(UIInboxRequest::CHECKED, [&](platform::Event&) { heard.push_back(row->checked()); });
    EXPECT_FALSE(row->checked());

    row->setChecked(true);
    EXPECT_TRUE(row->checked());
    EXPECT_TRUE(heard.empty());

    // The touch lies 200 across and 60 down from the row's place at 100, 200. The tick was set to
    // true above, so the first tap gives false and the second true.
    tap(300, 260);
    tap(300, 260);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(played(), (std::vector<std::string>{"sndPress", "sndPress"}));

    // Only a touch that ends counts: a press alone does nothing yet.
    press(300, 260);
    EXPECT_EQ(heard.size(), 2u);
    release(300, 260);
    EXPECT_EQ(heard.size(), 3u);
    row->destroy();
}

} // namespace
} // namespace widget_test
