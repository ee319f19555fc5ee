#include "controllers/commands/build/datas/DataBuilderAskTickets.hpp"
#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "models/vos/VOFriend.hpp"
#include "models/vos/VOInboxRequest.hpp"
#include "views/components/ViewAskTickets.hpp"
#include "views/components/ViewInbox.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIScroller.hpp"
#include "views/components/uis/UISelectAll.hpp"
#include "views/components/uis/UISelectFriend.hpp"
#include "views/components/uis/inbox/UIInboxRequest.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/audio/TestSounds.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "platform/text/Translations.hpp"

#include "render/NearColour.hpp"
#include "render/PopupArtFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace art_test {
namespace {

namespace display = platform::display;
using platform::text::Translations;

const char* kNames[][2] = {{"Rosie", "Meadowsweet"}, {"Hamish", "McBramble"}, {"Clover", "Hayfield"},
                           {"Barnaby", "O'Meadow"}, {"Juniper", "Woolworth-Smythe"}};

class InboxArtTest : public PopupArtFixture {
protected:
    InboxArtTest() : PopupArtFixture({"popupInbox"}) {}

    void SetUp() override
    {
        PopupArtFixture::SetUp();
        // The rows' press sound, from memory: the art folder holds no sounds.
        auto mixer = std::make_shared<platform::audio::SilentMixer>();
        bramble::AudioEngine::installMixer(mixer);
        auto loaded = mixer->loadSound(audio_test::monoWavMs(100), "sndPress");
        ASSERT_TRUE(loaded) << loaded.error();
        bramble::AudioEngine::createSound("sndPress")->setSound(loaded.value());
    }

    // A tap where the player sees the object: the pop-up is drawn at half size.
    void tapAt(const display::DisplayObject& object, display::Point local)
    {
        const auto at = object.localToGlobal(local);
        for (auto phase : {display::TouchPhase::Began, display::TouchPhase::Ended}) {
            stage->touchProcessor().enqueue(0, phase, at.x, at.y);
            runtime.step();
        }
    }
};

// A list longer than the area, of both kinds and one the game ignores, with two rows ticked, and
// the same list all ticked, in each language: the rows draw from the pop-up's own pack and the
// messages fit their rows.
TEST_F(InboxArtTest, TheInboxShowsItsRowsTicksButtonsAndScrollBar)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        this->language(language);
        // The pop-up releases its pack when it goes.
        ASSERT_TRUE(loadPacks("views", Kind::View, {"popupInbox"}));
        auto record = std::make_shared<bramble::DataBuilderInbox>();
        for (int i = 0; i < 7; ++i) {
            auto sender = std::make_shared<bramble::VOFriend>();
            sender->setFName(kNames[i % 5][0]);
            auto vo = std::make_shared<bramble::VOInboxRequest>();
            vo->setType(i == 3 ? "likeapage" : i % 2 ? "sendticket" : "askforticket");
            vo->setFrom(sender);
            record->requests.push_back(vo);
        }
        auto popup = open<bramble::ViewInbox>(record);
        EXPECT_NE(popup->title(), "INBOX_TITLE");
        ASSERT_EQ(popup->rows().size(), 6u);
        EXPECT_NE(popup->acceptButton()->label(), "GENERIC_BUTTON_ACCEPT");
        for (const auto& row : popup->rows()) {
            EXPECT_EQ(row->text()->text().find("%friend"), std::string::npos);
            auto back = std::dynamic_pointer_cast<display::Image>(row->resolveUI("sElementInbox.iBack"));
            ASSERT_NE(back, nullptr);
            EXPECT_GT(back->width(), 0);
            // The message stays inside the row's back.
            const auto text = row->text()->getBounds(back->parent());
            EXPECT_LE(text.x + text.width, back->width() - 60);
            EXPECT_LE(text.y + text.height, back->height());
        }
        ASSERT_NE(popup->scroller()->knob(), nullptr);
        EXPECT_GT(popup->scroller()->track()->height(), popup->scroller()->track()->width());
        // Row contents are in the HD pack's pixels, half the design units.
        tapAt(*popup->rows()[0]->content(), {150, 35});
        tapAt(*popup->rows()[2]->content(), {150, 35});
        EXPECT_EQ(popup->countSelect(), 2);
        EXPECT_TRUE(popup->acceptButton()->active());
        expectTextsFit(*popup, "inbox");
        auto frame = draw();
        // The first row's back is white beside its text.
        const auto white = popup->rows()[1]->content()->localToGlobal({650, 45});
        EXPECT_TRUE(render_test::near(frame.pixelAt(static_cast<int>(white.x), static_cast<int>(white.y)),
                                      {255, 255, 255}));
        writeShot(std::string("inbox_") + language);

        tapAt(*popup->selectAll()->button()->content(), {200, 50});
        EXPECT_TRUE(popup->selectAll()->ticked());
        draw();
        writeShot(std::string("inbox_") + language + "_all");
        popup->remove();
        stage->removeChild(popup.get());
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

// The ask-for-tickets pop-up with five friends, three ticked, and a list long enough for the
// scroll bar, in each language, from the shared packs only.
TEST_F(InboxArtTest, TheAskPopupShowsItsFriendGridFromTheSharedPacks)
{
    for (const char* language : {"en", "fr", "es"}) {
        SCOPED_TRACE(language);
        this->language(language);
        for (int count : {5, 25}) {
            auto record = std::make_shared<bramble::DataBuilderAskTickets>();
            for (int i = 0; i < count; ++i) {
                auto vo = std::make_shared<bramble::VOFriend>();
                vo->setFbuid(std::to_string(1001 + i));
                vo->setFName(kNames[i % 5][0]);
                vo->setLName(kNames[i % 5][1]);
                record->friends.push_back(vo);
            }
            auto popup = open<bramble::ViewAskTickets>(record);
            EXPECT_NE(popup->title(), "ASK_TICKETS_POPUP_TITLE");
            EXPECT_NE(popup->inviteButton()->label(), "ASK_TICKETS_POPUP_INVITE");
            EXPECT_EQ(popup->scroller()->visible(), count > 16);
            ASSERT_NE(popup->selectAll()->button(), nullptr);
            if (count == 5) {
                for (std::size_t i : {0u, 2u, 4u})
                    tapAt(*popup->rows()[i]->back()->content(), {100, 50});
                EXPECT_EQ(popup->countSelect(), 3);
                EXPECT_TRUE(popup->inviteButton()->active());
            } else {
                tapAt(*popup->selectAll()->button()->content(), {200, 50});
                EXPECT_EQ(popup->countSelect(), count);
            }
            expectTextsFit(*popup, "ask tickets");
            draw();
            writeShot(std::string("askTickets_") + language + (count > 16 ? "_long" : ""));
            popup->remove();
            stage->removeChild(popup.get());
        }
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
} // namespace art_test
