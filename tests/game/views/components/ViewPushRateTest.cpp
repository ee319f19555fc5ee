/*
 * Checks what the rating pop-up writes, opens and tracks, depending on the button pressed and the
 * device described. Closing stores the state of the tick box, while the rate button also opens the
 * platform's page, stores an entry named after the application version and records a second
 * tracking id. Storage goes to a temporary folder, page openings are caught by a replaced browser
 * opener, and tracking goes to a recording tracker. These services are shared by the whole
 * program, so they are set before a pop-up opens and put back afterwards.
 */
#include "views/components/ViewPushRate.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/build/datas/DataBuilderRate.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/storage/LocalStorage.hpp"
#include "utils/system/getApplicationVersion.hpp"
#include "consts/TextKeys.hpp"
#include "views/components/ViewPushLike.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/device/Browser.hpp"
#include "platform/device/Device.hpp"
#include "platform/display/TextField.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/text/Translations.hpp"

#include "game/fw/tools/system/DeviceCases.hpp"
#include "game/views/components/WidgetFixture.hpp"
#include "support/RecordingTracker.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::LocalStorage;
using bramble::ViewPushRate;
using testing_support::DeviceCase;

const char* kNoLongerAsk = "rate_no_longer_ask";
// The desktop and web builds' version.
const char* kRated = "rate_1.1.0";

class ViewPushRateTest : public WidgetFixture {
protected:
    // The storage folder is redirected before LocalStorage is reset and initialised, so that the
    // new instance works in the temporary folder. The former folder is kept for TearDown.
    void SetUp() override
    {
        WidgetFixture::SetUp();
        registerAtlas({{"rateStars", 600, 130}, {"rateTickBox", 80, 80}}, "popupRate");
        _savedStorage = platform::storage::Folders::storageDir();
        platform::storage::Folders::setStorageDir(_storage.path());
        LocalStorage::resetForTest();
        LocalStorage::getInstance().initialize("rateTest");
        bramble::TrackerManager::reset();
        testing_support::RecordingTracker::install(tracker);
        // Returning true reports the page as opened, and the address is kept for comparison.
        platform::device::Browser::setOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        // iOS has two entries because the page depends on the system version; desktop and web
        // builds share the first.
        for (const auto& [key, value] :
             {std::pair{"store.web.url", "https://social.test/game"},
              std::pair{"store.ios.reviewUrl", "https://apps.test/ios/review"},
              std::pair{"store.ios.url", "https://apps.test/ios"},
              std::pair{"store.android.url", "https://apps.test/android"}})
            platform::storage::Settings::overrideForTest(key, value);
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it must not outlive it.
        platform::device::Browser::setOpener(nullptr);
        platform::storage::Settings::clearTestOverrides();
        bramble::TrackerManager::reset();
        // Storage is dropped while the folder setting still points at the temporary folder; the
        // former path comes back only after that.
        LocalStorage::resetForTest();
        platform::storage::Folders::setStorageDir(_savedStorage);
        platform::device::Device::reset();
        bramble::SystemProperties::reset();
        bramble::ConfigApplication::PLATFORM_WEB = false;
        WidgetFixture::TearDown();
    }

    // Without osText the device case keeps its own system text. SystemProperties is reset after
    // the facts change, so that nothing it read for an earlier device remains.
    static void useDevice(DeviceCase kind, std::optional<std::string> osText = std::nullopt)
    {
        auto facts = testing_support::deviceFacts(kind);
        if (osText)
            facts.osText = *osText;
        platform::device::Device::setFacts(facts);
        bramble::SystemProperties::reset();
    }

    std::shared_ptr<ViewPushRate> open()
    {
        auto popup = std::make_shared<ViewPushRate>();
        stage->addChild(popup);
        popup->registerView();
        popup->update(std::make_shared<bramble::DataBuilderRate>());
        popup->show();
        popup->addSignal([this](const std::string& type, const std::any&) { signals.push_back(type); });
        // Lets the opening slide end, so that the taps that follow meet buttons at rest.
        runtime.advance(0.35);
        return popup;
    }

    // An absent entry, or one that is not a string, reads as "(none)", which keeps a box never
    // written apart from one written as "0".
    static std::string stored(const std::string& key)
    {
        const platform::Value value = LocalStorage::getInstance().getData(key);
        return value.isString() ? value.asString() : "(none)";
    }

    std::shared_ptr<testing_support::RecordingTracker> tracker =
        std::make_shared<testing_support::RecordingTracker>();
    std::vector<std::string> opened;
    std::vector<std::string> signals;

private:
    // A folder belonging to this one test, so entries written by one test are not met by the next.
    testing_support::TempDir _storage;
    std::filesystem::path _savedStorage;
};

TEST_F(ViewPushRateTest, ShowsItsTextsWithTheBoxUnticked)
{
    auto popup = open();
    for (const char* field : {"tRate", "buttonNoLongerAsk.labelTxt", "buttonRate.labelTxt"}) {
        auto text = std::dynamic_pointer_cast<platform::display::TextField>(popup->resolveUI(field));
        ASSERT_NE(text, nullptr) << field;
        EXPECT_FALSE(text->text().empty()) << field;
    }
    ASSERT_NE(popup->tickBox(), nullptr);
    ASSERT_NE(popup->rateButton(), nullptr);
    EXPECT_FALSE(popup->noLongerAsk());
    EXPECT_EQ(popup->tickBox()->scaleRatioOnPress(), 1) << "a tick box does not shrink";
    // Opening the pop-up records this id by itself, before any button is pressed.
    EXPECT_EQ(tracker->ids(), (std::vector<int>{bramble::InsightEvents::PUSH_APP_NOTATION}));
}

// Each closing writes the tick box; the version's entry only comes from the rate button.
TEST_F(ViewPushRateTest, ClosingKeepsTheTickBoxAndNothingElse)
{
    // Each tap flips the box, so the parity decides: 0 and 2 taps store "0", 1 and 3 store "1".
    for (int ticks : {0, 1, 2, 3}) {
        SCOPED_TRACE(ticks);
        // Without the purge, an entry left by the previous pass could satisfy the checks below.
        LocalStorage::getInstance().purge();
        tracker->events.clear();
        signals.clear();
        auto popup = open();
        for (int i = 0; i < ticks; ++i)
            tapOn(*popup->tickBox());
        tapOn(*popup->btnClose());
        runtime.advance(0.35);

        // The unticked state is written as "0" rather than left out.
        EXPECT_EQ(stored(kNoLongerAsk), ticks % 2 ? "1" : "0");
        EXPECT_EQ(stored(kRated), "(none)");
        EXPECT_EQ(tracker->ids(), (std::vector<int>{bramble::InsightEvents::PUSH_APP_NOTATION}));
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(signals, (std::vector<std::string>{"PopupView.CLICK_CLOSE"}));
        popup->remove();
        stage->removeChild(popup.get());
    }
}

TEST_F(ViewPushRateTest, RatingOpensThisPlatformsPageAndRecordsTheVersion)
{
    struct Case {
        const char* what;
        DeviceCase device;
        std::optional<std::string> os;
        bool web;
        const char* page;
    };
    // The iOS rows bracket the change of page: 6.1.3 goes to the review address, 7.0.0 and later
    // to the plain one. A system text with no readable version is treated like the older systems.
    const Case cases[] = {
        {"desktop", DeviceCase::Linux, std::nullopt, false, "https://social.test/game"},
        {"web build", DeviceCase::WebPlugIn, std::nullopt, true, "https://social.test/game"},
        {"android", DeviceCase::Android, std::nullopt, false, "https://apps.test/android"},
        {"iOS 6.1.3", DeviceCase::IPhone, "iPhone OS 6.1.3 iPhone4,1", false, "https://apps.test/ios/review"},
        {"iOS 7.0.0", DeviceCase::IPhone, "iPhone OS 7.0.0 iPhone5,2", false, "https://apps.test/ios"},
        {"iOS 8.1", DeviceCase::IPhone, "iPhone OS 8.1 iPhone6,2", false, "https://apps.test/ios"},
        {"iOS unreadable", DeviceCase::IPhone, "iPhone", false, "https://apps.test/ios/review"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useDevice(c.device, c.os);
        // Set in every row, so the web row's true does not carry over to those after it.
        bramble::ConfigApplication::PLATFORM_WEB = c.web;
        LocalStorage::getInstance().purge();
        tracker->events.clear();
        opened.clear();
        auto popup = open();
        tapOn(*popup->rateButton());
        // A second press during the slide opens nothing more.
        tapOn(*popup->rateButton());
        runtime.advance(0.35);

        EXPECT_EQ(opened, (std::vector<std::string>{c.page}));
        // The key is built at run time because the version can differ with the device chosen for
        // the row.
        EXPECT_EQ(stored("rate_" + bramble::getApplicationVersion()), "1");
        EXPECT_EQ(stored(kNoLongerAsk), "0");
        EXPECT_EQ(tracker->ids(), (std::vector<int>{bramble::InsightEvents::PUSH_APP_NOTATION,
                                                    bramble::InsightEvents::PUSH_TRY_NOTATION}));
        // signals is not cleared between rows, so the last entry is the one that belongs to this
        // closing.
        EXPECT_EQ(signals.back(), "PopupView.CLICK_CLOSE");
        popup->remove();
        stage->removeChild(popup.get());
    }
}

TEST_F(ViewPushRateTest, TheDesktopsRateRecordsItsVersionWithTheTickBox)
{
    auto popup = open();
    // A single tap leaves the box ticked, so rating must keep "1" there as well as writing the
    // version entry.
    tapOn(*popup->tickBox());
    tapOn(*popup->rateButton());
    runtime.advance(0.35);
    EXPECT_EQ(stored(kRated), "1");
    EXPECT_EQ(stored(kNoLongerAsk), "1");
}

TEST_F(ViewPushRateTest, APlatformWithoutAPageOnlyCloses)
{
    // With no page for this device, the rate button behaves like the close button: no second
    // tracking id and no version entry, but the tick box is still written.
    useDevice(DeviceCase::Other);
    auto popup = open();
    tapOn(*popup->rateButton());
    runtime.advance(0.35);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(tracker->ids(), (std::vector<int>{bramble::InsightEvents::PUSH_APP_NOTATION}));
    EXPECT_EQ(stored(kRated), "(none)");
    EXPECT_EQ(stored(kNoLongerAsk), "0");
    EXPECT_EQ(signals, (std::vector<std::string>{"PopupView.CLICK_CLOSE"}));
}

TEST_F(ViewPushRateTest, ARemovalWithoutClosingWritesNothing)
{
    auto popup = open();
    tapOn(*popup->tickBox());
    // The tap changes the box on screen only; its state reaches storage on closing, which this
    // removal skips.
    popup->remove();
    stage->removeChild(popup.get());
    EXPECT_EQ(stored(kNoLongerAsk), "(none)");
}

TEST_F(ViewPushRateTest, TheLikePromptIsItsTitledFrameAlone)
{
    // This prompt has an atlas of its own, which the fixture's set-up does not register.
    registerAtlas({{"likeHeart", 160, 140}}, "popupLike");
    auto popup = std::make_shared<bramble::ViewPushLike>();
    stage->addChild(popup);
    popup->registerView();
    // The expected title goes through the same translation call, so the check holds whatever
    // language is installed.
    EXPECT_EQ(popup->title(), platform::text::Translations::translate(bramble::TextKeys::LIKE_POPUP_TITLE));
    ASSERT_NE(popup->contentHolder(), nullptr);
    ASSERT_NE(popup->btnClose(), nullptr);
    EXPECT_TRUE(popup->btnClose()->content()->visible());
    popup->remove();
    stage->removeChild(popup.get());
}

} // namespace
} // namespace widget_test
