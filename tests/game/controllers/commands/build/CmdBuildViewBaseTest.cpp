/*
 * Runs a small build command over a live screen stack and checks when the screen appears, which
 * atlases get made and when touch returns. A test fills the shared plan, then build() dispatches
 * the request; the command reads the plan in execute(), loads what it lists, and its buildView()
 * dispatches the show once loading has ended. Command and view write to one journal, so the order
 * of steps can be compared as a list of lines. The plan must be set before build(), and frames
 * must pass before the result of a real load can be checked.
 */
#include "controllers/commands/build/CmdBuildViewBase.hpp"

#include "controllers/events/EventUI.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "vantel/loader/bin/PackedFile.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "game/views/mediators/ScreenFixture.hpp"
#include "platform/display/DisplayTestSupport.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace screen_test {
namespace {

using bramble::CmdBuildViewBase;
using bramble::EventUI;
using bramble::GetVantelAssets;
using Names = std::vector<std::string>;

const char* kLayout = R"(<TextureAtlas imagePath="t.png">
  <SubTexture name="part" x="0" y="0" width="2" height="2"/>
</TextureAtlas>)";

platform::xml::XmlDocument layout()
{
    return platform::xml::XmlDocument::parse(kLayout).value();
}

// Sixteen bytes make the 2 by 2 picture, four to a pixel, so it has the same size as the single
// part in the layout.
platform::Bytes png()
{
    return display_test::makePng(2, 2, platform::Bytes(2 * 2 * 4, 0xC0));
}

// What the next build loads, and how.
struct Plan {
    Names views;
    // When set, these come first from the folder "items", with a callback that goes on to the views.
    std::optional<Names> items;
};
// The command map makes the command from the event, so a test has no instance to hand its settings
// to; this static object carries them. It outlives a test, which is why SetUp puts a fresh Plan in
// it.
Plan& plan()
{
    static Plan current;
    return current;
}

// The build command of ViewHome, as the screens' own build commands are written.
class CmdBuildTestHome : public CmdBuildViewBase {
public:
    void execute() override
    {
        CmdBuildViewBase::execute();
        journal().push_back("execute");
        deactivateTouchable();
        // With a callback, the end of the first load leads to loadView instead of buildView, so
        // the screen is built once, after both loads. An empty optional skips this step, while an
        // empty list still goes through it and runs the callback at once.
        if (plan().items)
            load(*plan().items, "items", [this] {
                journal().push_back("items loaded");
                loadView(plan().views);
            });
        else
            loadView(plan().views);
        // Marks whether the show happened inside execute() or later: with nothing to load this is
        // the last line of the journal, after the view's own lines.
        journal().push_back("execute returns");
    }

protected:
    // Reached when the views' load ends, possibly frames after execute() has returned. The show
    // passes on the record and the transition of the request that started the build.
    void buildView() override
    {
        CmdBuildViewBase::buildView();
        journal().push_back("buildView");
        EventUI show(EventUI::SHOW, this, ViewHome::viewClass(), request()->dataBuilder(), "screen",
                     request()->transition());
        dispatch(show);
        // The lock taken in execute() ends one second after the show, not after the request, so a
        // slow load lengthens the time without touch.
        activateTouchable(1);
    }
};

constexpr const char* kBuildHome = "UIEvent.CMD_BUILD_HOME";

class CmdBuildViewBaseTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The texture type is a folder in the path of the packs: writePack puts its files under
        // textures/HD to match.
        GetVantelAssets::setTextureType("HD");
        GetVantelAssets::setScaleFactor(1);
        plan() = Plan{};
        mapScreen<ViewHome>();
        context->commandMap().mapEvent<CmdBuildTestHome, EventUI>(kBuildHome);
    }

    void build()
    {
        EventUI request(kBuildHome, nullptr, ViewHome::viewClass(), std::make_shared<Record>("home"));
        context->dispatch(request);
    }
    // Both entries carry the pack's own name, differing in the extension, and the file lands at
    // textures/HD/folder/name.bin, where a build that misses the atlas finds it.
    void writePack(const std::string& folder, const std::string& name)
    {
        bramble::PackedFile pack;
        pack.add(name + ".xml", layout());
        pack.add(name + ".atf", png());
        writeFile("textures/HD/" + folder + "/" + name + ".bin", pack.pack(false));
    }
    // Leaves the description and the picture in memory without an atlas, so a build has to upload
    // the texture but needs no file.
    static void hold(const std::string& name)
    {
        GetVantelAssets::addXML(name, layout());
        GetVantelAssets::addATF(name, png());
    }
    bool shown() const { return stack()->findView(ViewHome::viewClass(), false) != nullptr; }
    // A frame: downloads end and textures upload on later frames.
    void frames(double seconds) { runtime.advance(seconds); }
};

TEST_F(CmdBuildViewBaseTest, WithNothingToMakeTheScreenIsShownWithinExecute)
{
    // An atlas without a texture is enough here, because the second round only needs the name to
    // be known already for the load to have nothing to do.
    GetVantelAssets::addTextureAtlas("homeScreen",
                                     std::make_shared<platform::display::TextureAtlas>(nullptr));
    for (const Names& views : {Names{}, Names{"homeScreen"}}) {
        journal().clear();
        plan().views = views;
        build();
        EXPECT_EQ(journal(),
                  (Names{"execute", "buildView", "Mediator of ViewHome.onRegister", "ViewHome.register",
                         "ViewHome.update(home)", "ViewHome.show(none)", "execute returns"}));
        // The checks sit on both sides of the one-second mark: still locked at 0.9 s, free at 1.1
        // s.
        EXPECT_FALSE(stage->touchable());
        frames(0.9);
        EXPECT_FALSE(stage->touchable());
        frames(0.2);
        EXPECT_TRUE(stage->touchable()) << "back one second after the show";
        // Hiding the screen lets the second round register its view and mediator anew, so both
        // rounds can expect the same journal.
        hide(ViewHome::viewClass());
    }
}

TEST_F(CmdBuildViewBaseTest, AtlasesAreMadeFromTheLastNameToTheFirst)
{
    for (const char* name : {"first", "second", "third"})
        hold(name);
    plan().views = {"first", "second", "third"};
    build();
    EXPECT_FALSE(shown()) << "the textures upload on later frames";
    // After a single frame the last name has its atlas and the first has none, which shows both
    // the order and that the uploads are spread over frames.
    runtime.step();
    EXPECT_TRUE(GetVantelAssets::existTextureAtlas("third"));
    EXPECT_FALSE(GetVantelAssets::existTextureAtlas("first"));
    frames(0.2);
    for (const char* name : {"first", "second", "third"})
        EXPECT_TRUE(GetVantelAssets::existTextureAtlas(name)) << name;
    EXPECT_TRUE(shown());
    EXPECT_EQ(log->count("w:Warning : load"), 0u);
}

TEST_F(CmdBuildViewBaseTest, AMissingAtlasIsDownloadedAndKeptForTheNextBuild)
{
    writePack("views", "homeScreen");
    plan().views = {"homeScreen"};
    build();
    EXPECT_FALSE(stage->touchable()) << "locked while it loads";
    frames(0.3);
    ASSERT_TRUE(shown());
    EXPECT_TRUE(GetVantelAssets::existTextureAtlas("homeScreen"));
    EXPECT_TRUE(GetVantelAssets::existXML("homeScreen"));
    EXPECT_TRUE(GetVantelAssets::existATF("homeScreen"));
    EXPECT_FALSE(bramble::BinManager::getInstance().binExist("homeScreen")) << "the pack is released";

    // The screen freed its atlas; the next build only uploads it again, with the pack gone.
    hide(ViewHome::viewClass());
    // Only the atlas goes; the description and picture stay held. With the file deleted as well,
    // the second build can succeed from memory alone.
    GetVantelAssets::removeTextureAtlas("homeScreen");
    std::filesystem::remove(appDir() / "textures/HD/views/homeScreen.bin");
    build();
    frames(0.2);
    EXPECT_TRUE(shown());
    EXPECT_EQ(log->count("w:Warning : load"), 0u);
}

TEST_F(CmdBuildViewBaseTest, AnAtlasFromAnotherFolderComesFirstThroughTheCallback)
{
    writePack("items", "items_head");
    hold("homeScreen");
    plan().items = Names{"items_head"};
    plan().views = {"homeScreen"};
    build();
    frames(0.3);
    EXPECT_TRUE(GetVantelAssets::existTextureAtlas("items_head"));
    EXPECT_TRUE(shown());
    // A reference, not a copy, so after the journal is cleared further down it shows the lines of
    // the second build.
    const Names& lines = journal();
    // A line that is absent gets the index just past the end. A missing "items loaded" therefore
    // fails the comparison, and the count of "buildView" catches the other case.
    auto at = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("items loaded"), at("buildView"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "buildView"), 1)
        << "the callback, not buildView, ends the first load";

    // An empty list with a callback runs the callback at once.
    hide(ViewHome::viewClass());
    journal().clear();
    plan().items = Names{};
    build();
    // Guards the range of three lines: with a shorter journal the whole list is compared, which
    // fails and prints what was written.
    EXPECT_EQ(lines.size() > 2 ? Names(lines.begin(), lines.begin() + 3) : lines,
              (Names{"execute", "items loaded", "buildView"}));
}

// Agreed: a screen whose atlas cannot be had still shows, and the player is not left behind a
// locked stage.
TEST_F(CmdBuildViewBaseTest, AnAtlasThatCannotBeLoadedGivesTouchBackAndTheScreenShows)
{
    writeFile("textures/HD/views/corrupt.bin", "not a packed file");
    hold("homeScreen");
    for (const char* broken : {"missing", "corrupt"}) {
        log->lines.clear();
        // The broken name stands last, and atlases are made from the last to the first, so
        // homeScreen has to load after the failure.
        plan().views = {"homeScreen", broken};
        build();
        frames(0.3);
        EXPECT_EQ(
            log->count(std::string("w:Warning : load -> the atlas \"") + broken + "\" cannot be loaded"), 1u)
            << broken;
        ASSERT_TRUE(shown()) << broken << ": shown with what there is";
        EXPECT_TRUE(GetVantelAssets::existTextureAtlas("homeScreen")) << "the other atlases still load";
        frames(1);
        EXPECT_TRUE(stage->touchable()) << broken;
        hide(ViewHome::viewClass());
    }
}

TEST_F(CmdBuildViewBaseTest, ARequestForALiveScreenStillLoadsAndUnlocks)
{
    hold("homeScreen");
    plan().views = {"homeScreen"};
    build();
    frames(0.2);
    // Remembers where the second build starts in the journal, so the counts below leave out the
    // first build, which did register the view.
    const std::size_t mark = journal().size();
    build();
    frames(1.2);
    EXPECT_TRUE(stage->touchable());
    EXPECT_EQ(std::count(journal().begin() + static_cast<std::ptrdiff_t>(mark), journal().end(),
                         "ViewHome.register"),
              0);
    EXPECT_EQ(std::count(journal().begin() + static_cast<std::ptrdiff_t>(mark), journal().end(), "buildView"),
              1);
}

} // namespace
} // namespace screen_test
