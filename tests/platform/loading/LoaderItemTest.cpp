/*
 * A loader item reports `open` from within `load()` and ends later, when the runtime's loop steps,
 * in either `complete` or `error`. The tests follow the status along that path, from Ready through
 * Loading to Completed or Failed, and check how `cancel`, `unload` and `dispose` leave it.
 * Listeners write into a journal, so both the order and the number of reports are checked. Files
 * come from the fixture's temporary application folder.
 */
#include "platform/loading/LoaderItem.hpp"

#include "platform/loading/ImageLoader.hpp"
#include "platform/loading/LibraryLoader.hpp"
#include "platform/loading/LoaderEvent.hpp"
#include "platform/loading/XmlLoader.hpp"

#include "platform/display/DisplayTestSupport.hpp"
#include "platform/loading/LoadingFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform::loading {
namespace {

// Holds one journal for all items of a test, so a test that watches several items clears it
// between them.
class LoaderItemTest : public loading_test::LoadingFixture {
protected:
    // Writes down the events of the item, errors with their text.
    void record(LoaderItem& item)
    {
        // The type is captured by value, since the listener runs long after this loop has ended.
        for (const char* type : {LoaderEvent::OPEN, LoaderEvent::COMPLETE, LoaderEvent::ERROR})
            item.addEventListener(type, [this, type](Event& event) {
                // Only a `LoaderEvent` carries a text. For another event class, or an empty text,
                // the entry is the bare type, such as "open".
                auto* loaderEvent = dynamic_cast<LoaderEvent*>(&event);
                journal.push_back(std::string(type) + (loaderEvent && !loaderEvent->text().empty()
                                                           ? ": " + loaderEvent->text()
                                                           : ""));
            });
    }

    std::vector<std::string> journal;
};

TEST_F(LoaderItemTest, EndsInCompleteFromTheLoop)
{
    writeFile("data/a.xml", "<a><b/></a>");
    // The query is ignored when the file is looked up, so this reads `data/a.xml`.
    auto item = std::make_shared<XmlLoader>("data/a.xml?v=3");
    record(*item);
    item->load();
    EXPECT_EQ(item->status(), LoaderStatus::Loading);
    EXPECT_EQ(journal, std::vector<std::string>{"open"}) << "nothing ends inside load()";

    runtime.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "complete"}));
    EXPECT_EQ(item->status(), LoaderStatus::Completed);
    EXPECT_EQ(item->content().root().name(), "a");
    EXPECT_DOUBLE_EQ(item->progress(), 1);

    // A plain `load()` on a completed item sends no events, so the journal stays at two entries.
    // With `true` it adds another `open` and `complete`, which makes four.
    item->load();
    runtime.step();
    EXPECT_EQ(journal.size(), 2u) << "a completed item keeps its content";
    item->load(true);
    runtime.step();
    EXPECT_EQ(journal.size(), 4u) << "flushing loads it anew";
}

TEST_F(LoaderItemTest, EveryFailureEndsInError)
{
    writeFile("bad.xml", "<a><b></a>");
    writeFile("bad.png", "not a picture");
    struct Case {
        std::shared_ptr<LoaderItem> item;
        std::string label;
    };
    // The first two fail while fetching the file. The last two files can be read, and it is their
    // content that is refused.
    const std::vector<Case> cases = {
        {std::make_shared<XmlLoader>("missing.xml"), "missing file"},
        {std::make_shared<XmlLoader>("../outside.xml"), "outside the application folder"},
        {std::make_shared<XmlLoader>("bad.xml"), "malformed XML"},
        {std::make_shared<ImageLoader>("bad.png"), "not a PNG"},
    };
    for (const Case& c : cases) {
        journal.clear();
        record(*c.item);
        c.item->load();
        runtime.step();
        EXPECT_EQ(c.item->status(), LoaderStatus::Failed) << c.label;
        ASSERT_EQ(journal.size(), 2u) << c.label;
        // `rfind` with position 0 tests only the start of the entry. The colon is written only for
        // a non-empty text, so this also proves that the event carried a reason.
        EXPECT_EQ(journal[1].rfind("error: ", 0), 0u) << c.label << ": " << journal[1];
        EXPECT_FALSE(c.item->error().empty()) << c.label;
    }
}

TEST_F(LoaderItemTest, AFailedItemLoadsAgain)
{
    // The file does not exist yet, so the first attempt fails.
    auto item = std::make_shared<LibraryLoader>("sounds/lib.lib");
    item->load();
    runtime.step();
    ASSERT_EQ(item->status(), LoaderStatus::Failed);

    writeFile("sounds/lib.lib", "LIB");
    // No flush is needed here, because only a completed item keeps its result. Success also clears
    // the error text of the first attempt.
    item->load();
    runtime.step();
    EXPECT_EQ(item->status(), LoaderStatus::Completed);
    EXPECT_EQ(item->content(), (Bytes{'L', 'I', 'B'}));
    EXPECT_TRUE(item->error().empty());
}

TEST_F(LoaderItemTest, CancelUnloadAndDisposeStopTheReports)
{
    // Two pixels by one, at four bytes each, make the 8 bytes.
    writeFile("p.png", display_test::makePng(2, 1, Bytes(8, 0xFF)));
    auto cancelled = std::make_shared<ImageLoader>("p.png");
    auto unloaded = std::make_shared<ImageLoader>("p.png");
    auto disposed = std::make_shared<ImageLoader>("p.png");
    for (auto* item : {cancelled.get(), unloaded.get(), disposed.get()}) {
        record(*item);
        item->load();
    }
    cancelled->cancel();
    unloaded->unload();
    disposed->dispose();
    // Clearing after the three calls drops the `open` entries, so whatever appears from here on
    // would be a late report.
    journal.clear();
    // A whole second on the manual clock gives stopped loads ample time to report if they were
    // still going to.
    runtime.advance(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(cancelled->status(), LoaderStatus::Ready);
    EXPECT_EQ(unloaded->status(), LoaderStatus::Ready);
    EXPECT_EQ(disposed->status(), LoaderStatus::Disposed);

    disposed->load();
    runtime.step();
    EXPECT_EQ(disposed->status(), LoaderStatus::Disposed) << "a disposed item stays so";

    // Unloading went back to Ready, so this item can be loaded again, unlike the disposed one.
    unloaded->load();
    runtime.step();
    ASSERT_NE(unloaded->content(), nullptr);
    EXPECT_EQ(unloaded->content()->width, 2);
    EXPECT_EQ(unloaded->content()->height, 1);
    unloaded->unload();
    EXPECT_EQ(unloaded->content(), nullptr) << "unloading drops the content";
}

TEST_F(LoaderItemTest, AnItemDroppedWhileLoadingReportsNothing)
{
    writeFile("a.xml", "<a/>");
    bool heard = false;
    {
        auto item = std::make_shared<XmlLoader>("a.xml");
        item->addEventListener(LoaderEvent::COMPLETE, [&](Event&) { heard = true; });
        // The item's only outside owner ends with this block, while its load is still under way.
        // `heard` is declared outside, so the reference in the listener would still be valid if
        // the event came.
        item->load();
    }
    runtime.advance(1);
    EXPECT_FALSE(heard);
}

TEST_F(LoaderItemTest, TheNameIsTheSettingsNameElseTheAddress)
{
    LoaderVars vars;
    // With no name in the settings, the address serves as the name.
    EXPECT_EQ(XmlLoader("a.xml", vars).name(), "a.xml");
    vars.setName("config");
    EXPECT_EQ(XmlLoader("a.xml", vars).name(), "config");
    EXPECT_EQ(LoaderVars(Value::object({{"name", "x"}, {"volume", 0.5}})).get("volume").asDouble(), 0.5);
    // A value that is not an object is accepted and behaves like empty settings.
    EXPECT_FALSE(LoaderVars(Value("not an object")).has("name"));
}

} // namespace
} // namespace platform::loading
