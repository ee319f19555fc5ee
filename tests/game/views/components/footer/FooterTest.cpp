#include "views/components/ViewFooter.hpp"

#include "controllers/commands/build/CmdBuildViewFooter.hpp"
#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventFooter.hpp"
#include "models/ModelAnimals.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/IViewPart.hpp"
#include "views/components/footer/FooterButtonsList.hpp"
#include "views/components/uis/UIBigButton.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/mediators/MediatorFooter.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include "game/controllers/commands/startUp/StartUpFixture.hpp"
#include "game/views/components/ShellScreensFixture.hpp"
#include "game/views/components/raceresult/RaceResultRecords.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace footer_test {
namespace {

using bramble::EventUI;
using bramble::ViewFooter;
using shell_test::Names;

inline constexpr char kGarage[] = "ViewGarage";
inline constexpr char kCusto[] = "ViewCusto";
inline constexpr char kResult[] = "ViewRaceResult";
inline constexpr char kRace[] = "ViewRace";
inline constexpr char kSponsors[] = "ViewSponsorsheep";
using ViewGarage = screen_test::TestView<kGarage>;
using ViewCusto = screen_test::TestView<kCusto>;
using ViewRaceResult = screen_test::TestView<kResult>;
using ViewRace = screen_test::TestView<kRace>;
using ViewSponsorsheep = screen_test::TestView<kSponsors>;

// The footer built by its command on a 1920 x 1280 frame at design scale, the screens it follows
// as stand-ins, and what it sends on the bus heard as "type detail".
class FooterTest : public shell_test::ShellScreensFixture {
protected:
    void beforeStack() override
    {
        ShellScreensFixture::beforeStack();
        std::vector<widget_test::Picture> pictures = widget_test::widgetPictures();
        pictures.push_back({"buttonRace", 380, 200});
        pictures.push_back({"buttonRaceGrey", 380, 200});
        widget_test::registerAtlas(pictures);
    }
    void SetUp() override
    {
        ShellScreensFixture::SetUp();
        bramble::ConfigApplication::STAGE_WIDTH = 1920;
        bramble::ConfigApplication::STAGE_HEIGHT = 1280;
        testing_support::RecordingTracker::install(tracker);
        context->mediatorMap().mapView<ViewFooter, bramble::MediatorFooter, bramble::IView>();
        bramble::ViewClass::define(ViewFooter::viewClass());
        context->commandMap().mapEvent<bramble::CmdBuildViewFooter, EventUI>(EventUI::CMD_BUILD_FOOTER);
        mapScreen<screen_test::ViewHome>();
        mapScreen<screen_test::ViewMaps>();
        mapScreen<screen_test::ViewSettings>();
        mapScreen<ViewGarage>();
        mapScreen<ViewCusto>();
        mapScreen<ViewRaceResult>();
        mapScreen<ViewRace>();
        mapScreen<ViewSponsorsheep>();
        current = animal(3, true);
        stray = animal(4, false);
        animals->setAnimals({current, stray});
        animals->setAnimal(current);
        context->injector().mapValue<bramble::ModelAnimals>(animals);

        auto bus = context->eventDispatcher();
        for (const char* type : {bramble::EventFooter::CLICK, bramble::EventFooter::ASK_FOR_UPDATE})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& footer = static_cast<bramble::EventFooter&>(event);
                const platform::Value& data = footer.dataValue();
                heard.push_back(footer.type() + (data.isString() ? " " + data.asString() : ""));
            });
        for (const char* type : {EventUI::CMD_BUILD_HOME, EventUI::CMD_BUILD_MAPS})
            bus->addEventListener(type, [this](platform::Event& event) {
                auto& request = static_cast<EventUI&>(event);
                heard.push_back(request.type() + " " + request.clazz().name() + " " + request.layer() + " " +
                                request.transition());
            });
    }
    void TearDown() override
    {
        footer.reset();
        bramble::TrackerManager::reset();
        ShellScreensFixture::TearDown();
    }

    static std::shared_ptr<bramble::VOAnimal> animal(int id, bool adopted)
    {
        auto vo = std::make_shared<bramble::VOAnimal>();
        vo->setId(id);
        vo->setAdopted(adopted);
        return vo;
    }
    void build()
    {
        request(EventUI::CMD_BUILD_FOOTER, "ViewFooter");
        runtime.step();
        footer = live<ViewFooter>();
        ASSERT_NE(footer, nullptr);
        heard.clear();
    }
    void showScreen(const char* name, std::shared_ptr<bramble::IDataBuilder> record = nullptr,
                    const std::string& layer = "screen")
    {
        send(EventUI::SHOW, bramble::ViewClass(name), layer,
             record ? std::move(record) : std::make_shared<screen_test::Record>());
    }
    void result(const char* type, result_test::Skills user, result_test::Skills opponent)
    {
        showScreen("ViewRaceResult",
                   result_test::record(result_test::decide({user, opponent}), result_test::race(type)));
    }
    void animalEvent(const char* type, std::shared_ptr<bramble::VOAnimal> vo)
    {
        bramble::EventAnimal event(type, nullptr, std::move(vo));
        context->dispatch(event);
    }
    // The row's actions, each with "-" when inactive.
    Names row() const
    {
        Names names;
        for (const auto& button : footer->row())
            names.push_back(std::any_cast<std::string>(button->data()) + (button->active() ? "" : "-"));
        return names;
    }
    // Which of the race button's looks shows: "race", "grey" or "none".
    std::string race() const
    {
        if (footer->raceButton()->visible())
            return footer->raceButtonGrey()->visible() ? "both" : "race";
        return footer->raceButtonGrey()->visible() ? "grey" : "none";
    }
    std::string raceLabel(bramble::UIButton* button) const
    {
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(button->resolveUI("text", true));
        return field ? field->text() : "?";
    }

    std::shared_ptr<bramble::test::RecordingTracker> tracker =
        std::make_shared<bramble::test::RecordingTracker>();
    std::shared_ptr<bramble::ModelAnimals> animals = std::make_shared<bramble::ModelAnimals>();
    std::shared_ptr<bramble::VOAnimal> current;
    std::shared_ptr<bramble::VOAnimal> stray;
    std::shared_ptr<ViewFooter> footer;
    Names heard;
};

// The command shows the footer on "hud" with a copy of the current animal; before any screen
// the race button shows with its laid-out label, race mode off and no row.
TEST_F(FooterTest, TheCommandShowsTheFooterOnTheHudWithACopyOfTheCurrentAnimal)
{
    build();
    EXPECT_EQ(childrenOf("hud"), (Names{"ViewFooter"}));
    ASSERT_NE(footer->animal(), nullptr);
    EXPECT_EQ(footer->animal()->id(), 3);
    EXPECT_NE(footer->animal(), current) << "a copy";
    EXPECT_TRUE(footer->visible());
    EXPECT_FALSE(footer->raceMode());
    EXPECT_EQ(race(), "race");
    EXPECT_TRUE(footer->row().empty());
    EXPECT_FALSE(stage->touchable());
    runtime.advance(1.1);
    EXPECT_TRUE(stage->touchable());
}

// Each screen's row, race button and visibility, with an adopted animal.
TEST_F(FooterTest, EachScreenHasItsRowAndItsRaceButton)
{
    struct Case {
        const char* screen;
        bool visible;
        const char* race;
        const char* label;
        Names row;
    };
    const std::vector<Case> cases = {
        {"ViewHome", true, "race", "FOOTER_RACE", {"GARAGE", "BOOSTERS-", "SPONSORS", "PERSO"}},
        {"ViewGarage", true, "race", "FOOTER_RACE", {"GARAGE_BACK", "GARAGE_HEAD", "GARAGE_FOOT", "GARAGE_BODY"}},
        {"ViewCusto", true, "none", "FOOTER_RACE", {"PERSO_NAME", "PERSO_COLOR", "PERSO_SIZE", "PERSO_VALID"}},
        {"ViewMaps", false, "none", "FOOTER_RACE", {}},
        {"ViewRace", false, "none", "FOOTER_RACE", {}},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        showScreen("ViewHome");
        showScreen(c.screen);
        runtime.advance(0.5);
        EXPECT_EQ(footer->visible(), c.visible);
        EXPECT_EQ(race(), c.race);
        EXPECT_EQ(raceLabel(footer->raceButton()), c.label);
        EXPECT_EQ(row(), c.row);
        EXPECT_EQ(footer->rowHolder()->numChildren(), static_cast<int>(c.row.size())) << "the old row is gone";
    }

    // Sponsors and a sub-part hide the footer and leave the race button as it was.
    for (const char* screen : {"ViewSponsorsheep", bramble::IViewPart::viewClass().name().c_str()}) {
        SCOPED_TRACE(screen);
        showScreen("ViewHome");
        showScreen(screen);
        EXPECT_FALSE(footer->visible());
        EXPECT_EQ(race(), "race");
        EXPECT_TRUE(footer->row().empty());
    }
    // Back from the map, home has the footer fade in again.
    showScreen("ViewMaps");
    showScreen("ViewHome");
    EXPECT_TRUE(footer->visible());
    EXPECT_LT(footer->alpha(), 1);
    runtime.advance(0.3);
    EXPECT_DOUBLE_EQ(footer->alpha(), 1);
}

// A sub-part closing brings the garage row back, popping in, and the footer with it.
TEST_F(FooterTest, ClosingASubPartBringsBackTheGarageRowWithItsPopIn)
{
    build();
    showScreen("ViewGarage");
    showScreen(bramble::IViewPart::viewClass().name().c_str());
    ASSERT_FALSE(footer->visible());
    send(EventUI::HIDE, bramble::IViewPart::viewClass(), "screen");
    EXPECT_TRUE(footer->visible());
    EXPECT_EQ(row(), (Names{"GARAGE_BACK", "GARAGE_HEAD", "GARAGE_FOOT", "GARAGE_BODY"}));
    EXPECT_EQ(race(), "race");
    ASSERT_FALSE(footer->row().empty());
    EXPECT_DOUBLE_EQ(footer->row()[0]->scale(), 0);
    runtime.advance(0.5);
    EXPECT_DOUBLE_EQ(footer->row()[0]->scale(), 1);
    // Another screen hidden changes nothing.
    send(EventUI::HIDE, bramble::ViewClass("ViewSettings"), "popup");
    EXPECT_EQ(footer->row().size(), 4u);
}

// An animal not adopted greys "GARAGE" and "PERSO" and the race button; adopting it restores them
// on the same row; news of another animal keeps the footer's.
TEST_F(FooterTest, TheButtonsThatNeedAnAdoptedAnimalFollowIt)
{
    animals->setAnimal(stray);
    build();
    showScreen("ViewHome");
    EXPECT_EQ(row(), (Names{"GARAGE-", "BOOSTERS-", "SPONSORS", "PERSO-"}));
    EXPECT_EQ(race(), "grey");
    EXPECT_EQ(raceLabel(footer->raceButtonGrey()), "FOOTER_RACE");
    const auto first = footer->row()[0];

    animalEvent(bramble::EventAnimal::UPDATED, animal(3, true));
    EXPECT_EQ(row(), (Names{"GARAGE-", "BOOSTERS-", "SPONSORS", "PERSO-"})) << "another animal";
    animalEvent(bramble::EventAnimal::UPDATED, animal(4, true));
    EXPECT_EQ(row(), (Names{"GARAGE", "BOOSTERS-", "SPONSORS", "PERSO"}));
    EXPECT_EQ(race(), "race");
    EXPECT_EQ(footer->row()[0], first) << "not rebuilt";

    animalEvent(bramble::EventAnimal::SELECTED, animal(5, false));
    EXPECT_EQ(row(), (Names{"GARAGE-", "BOOSTERS-", "SPONSORS", "PERSO-"}));
    EXPECT_EQ(race(), "grey");
    // Without race mode the rules leave the race button alone.
    showScreen("ViewCusto");
    EXPECT_EQ(race(), "none");
    animalEvent(bramble::EventAnimal::SELECTED, animal(6, true));
    EXPECT_EQ(race(), "none");
    animalEvent(bramble::EventAnimal::SELECTED, nullptr);
    EXPECT_EQ(race(), "none");
    showScreen("ViewHome");
    EXPECT_EQ(race(), "grey") << "no animal counts as not adopted";
}

// After a won ranked race only sharing is offered; a won free race offers both; a loss or a draw
// only the replay. The race button then reads "continue".
TEST_F(FooterTest, TheResultRowFollowsTheOutcome)
{
    using result_test::kStrong;
    using result_test::kWeak;
    struct Case {
        const char* name;
        const char* type;
        result_test::Skills user;
        result_test::Skills opponent;
        Names row;
    };
    const std::vector<Case> cases = {
        {"ranked win", "ranked", kStrong, kWeak, {"RACE_REPLAY-", "RACE_SHARE"}},
        {"free win", "free", kStrong, kWeak, {"RACE_REPLAY", "RACE_SHARE"}},
        {"ranked loss", "ranked", kWeak, kStrong, {"RACE_REPLAY", "RACE_SHARE-"}},
        {"ranked draw", "ranked", kStrong, kStrong, {"RACE_REPLAY", "RACE_SHARE-"}},
        {"free draw", "free", kWeak, kWeak, {"RACE_REPLAY", "RACE_SHARE-"}},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showScreen("ViewRace");
        result(c.type, c.user, c.opponent);
        EXPECT_TRUE(footer->visible());
        EXPECT_EQ(row(), c.row);
        EXPECT_EQ(race(), "race");
        EXPECT_EQ(raceLabel(footer->raceButton()), "FOOTER_RACE_CONTINUE");
    }
    // A result without its record offers the replay only.
    showScreen("ViewRaceResult");
    EXPECT_EQ(row(), (Names{"RACE_REPLAY", "RACE_SHARE-"}));
}

// The race button leads home after a result and to the map from anywhere else, counted then.
TEST_F(FooterTest, TheRaceButtonLeadsHomeAfterAResultAndToTheMapOtherwise)
{
    build();
    auto click = [this] {
        bramble::vantel::EventBasic event(bramble::UIButton::CLICKED, footer->raceButton(), {});
        footer->raceButton()->dispatch(event);
    };
    const std::string maps = "UIEvent.CMD_BUILD_MAPS ViewMaps screen RightToLeft";
    const std::string home = "UIEvent.CMD_BUILD_HOME ViewHome screen RightToLeft";
    struct Case {
        std::vector<const char*> shown;
        std::string request;
    };
    const std::vector<Case> cases = {
        {{}, maps},
        {{"ViewHome"}, maps},
        {{"ViewGarage"}, maps},
        {{"ViewRaceResult"}, home},
        // Pop-ups and other screens do not count as the screen left.
        {{"ViewRaceResult", "ViewSettings"}, home},
        {{"ViewRaceResult", "ViewHome"}, maps},
        {{"ViewRaceResult", "ViewSponsorsheep"}, maps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.empty() ? "(none)" : c.shown.back());
        for (const char* screen : c.shown)
            showScreen(screen, nullptr, screen == std::string("ViewSettings") ? "popup" : "screen");
        heard.clear();
        tracker->events.clear();
        click();
        EXPECT_EQ(heard, (Names{c.request}));
        EXPECT_EQ(tracker->ids(), c.request == maps ? std::vector<int>{bramble::InsightEvents::NAVIGATION_RACES}
                                                    : std::vector<int>{});
        showScreen("ViewHome");
    }
}

// The gap between the buttons: the race button's room taken from the width, shared among n + 1
// gaps, whole pixels, capped at 30.
TEST_F(FooterTest, TheGapSharesTheWidthLeftAndIsCapped)
{
    struct Case {
        int available;
        int count;
        int gap;
    };
    const std::vector<Case> cases = {
        {1525, 4, 17}, {1920, 4, 30}, {1525, 2, 30}, {1529, 4, 17}, {1530, 4, 18}, {1440 + 5 * 29, 4, 29},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ViewFooter::gap(c.available, c.count), c.gap) << c.available << " " << c.count;

    // Laid out on the home screen: left to right, centred in the room left by the race button.
    build();
    showScreen("ViewHome");
    ASSERT_EQ(footer->row().size(), 4u);
    runtime.advance(0.5);
    EXPECT_DOUBLE_EQ(footer->rowHolder()->y(), 1280);
    EXPECT_DOUBLE_EQ(footer->rowHolder()->x(), 1525 / 2.0 - (4 * 360 + 3 * 17) / 2.0);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(footer->row()[i]->x(), 180 + static_cast<double>(i) * 377) << i;
        EXPECT_DOUBLE_EQ(footer->row()[i]->y(), -75) << i;
    }
    // Without the race button the row is centred in the whole width with the capped gap.
    showScreen("ViewCusto");
    runtime.advance(0.5);
    EXPECT_DOUBLE_EQ(footer->rowHolder()->x(), 960 - (4 * 360 + 3 * 30) / 2.0);
    EXPECT_DOUBLE_EQ(footer->row()[3]->x(), 180 + 3 * 390.0);
}

// A row button's click goes on the bus with its action; an inactive one's press sends nothing.
TEST_F(FooterTest, RowButtonsSendTheirActionWhenActive)
{
    animals->setAnimal(stray);
    build();
    showScreen("ViewHome");
    heard.clear();
    auto raise = [this](const std::string& action, const char* type) {
        auto button = footer->rowButton(action);
        ASSERT_NE(button, nullptr);
        bramble::vantel::EventBasic event(type, button.get(), button->data());
        button->dispatch(event);
    };
    raise("SPONSORS", bramble::UIButton::CLICKED);
    raise("GARAGE", bramble::UIButton::INACTIVE_CLICKED);
    raise("BOOSTERS", bramble::UIButton::INACTIVE_CLICKED);
    EXPECT_EQ(heard, (Names{"EventFooter.CLICK SPONSORS"}));
    // A destroyed row is no longer heard.
    auto old = footer->rowButton("SPONSORS");
    showScreen("ViewMaps");
    EXPECT_TRUE(old->destroyed());
    heard.clear();
    showScreen("ViewHome");
    raise("SPONSORS", bramble::UIButton::CLICKED);
    EXPECT_EQ(heard, (Names{"EventFooter.UPDATE", "EventFooter.CLICK SPONSORS"}));
}

// Every screen or pop-up shown is followed by one "EventFooter.UPDATE", after the footer followed it.
TEST_F(FooterTest, EveryShowIsFollowedByOneUpdate)
{
    build();
    Names rows;
    context->eventDispatcher()->addEventListener(bramble::EventFooter::ASK_FOR_UPDATE,
                                                 [&](platform::Event&) { rows.push_back(row().empty() ? "" : row()[0]); });
    showScreen("ViewHome");
    showScreen("ViewSettings", nullptr, "popup");
    showScreen("ViewCusto");
    EXPECT_EQ(heard, (Names{"EventFooter.UPDATE", "EventFooter.UPDATE", "EventFooter.UPDATE"}));
    EXPECT_EQ(rows, (Names{"GARAGE", "GARAGE", "PERSO_NAME"}));
    send(EventUI::HIDE, bramble::ViewClass("ViewSettings"), "popup");
    EXPECT_EQ(heard.size(), 3u) << "a hide sends none";
}

// Focus ids give the current row's button of that action, or the race button.
TEST_F(FooterTest, FocusIdsGiveTheButtonsOfTheCurrentRow)
{
    build();
    EXPECT_EQ(footer->getFocusButton("race"), footer->getFocusButton("race_continue"));
    EXPECT_NE(footer->getFocusButton("race"), nullptr);
    EXPECT_EQ(footer->getFocusButton("garage"), nullptr) << "no row yet";
    showScreen("ViewHome");
    struct Case {
        const char* id;
        const char* action; // null: none
    };
    for (const Case& c : std::vector<Case>{{"garage", "GARAGE"},
                                           {"boosters", "BOOSTERS"},
                                           {"sponsors", "SPONSORS"},
                                           {"perso", "PERSO"},
                                           {"perso_name", nullptr},
                                           {"GARAGE", nullptr},
                                           {"adopt", nullptr},
                                           {"", nullptr}}) {
        SCOPED_TRACE(c.id);
        auto expected = c.action ? footer->rowButton(c.action) : nullptr;
        EXPECT_EQ(footer->getFocusButton(c.id), std::static_pointer_cast<bramble::IFocusButton>(expected));
        if (c.action) {
            EXPECT_NE(expected, nullptr);
        }
    }
    showScreen("ViewCusto");
    EXPECT_EQ(footer->getFocusButton("perso_valid"),
              std::static_pointer_cast<bramble::IFocusButton>(footer->rowButton("PERSO_VALID")));
    EXPECT_EQ(footer->getFocusButton("garage"), nullptr);
    result("free", result_test::kStrong, result_test::kWeak);
    EXPECT_NE(footer->getFocusButton("race_share"), nullptr);
    EXPECT_NE(footer->getFocusButton("race_replay"), nullptr);
}

// The rows' entries read back in parts; an index past the end gives nothing.
TEST_F(FooterTest, TheListsEntriesReadBackInParts)
{
    using bramble::FooterButtonsList;
    EXPECT_EQ(FooterButtonsList::getActionById(FooterButtonsList::CUSTO_SCREEN, 3), "PERSO_VALID");
    EXPECT_EQ(FooterButtonsList::getTextureById(FooterButtonsList::CUSTO_SCREEN, 3), "btnGreen");
    EXPECT_EQ(FooterButtonsList::getTextureById(FooterButtonsList::HOME_SCREEN, 1), "btnComingSoon");
    EXPECT_EQ(FooterButtonsList::getTextureById(FooterButtonsList::RACE_RESULT_SCREEN, 1), "btnBlue");
    EXPECT_EQ(FooterButtonsList::getPictoById(FooterButtonsList::HOME_SCREEN, 0), "");
    EXPECT_EQ(FooterButtonsList::getActionById(FooterButtonsList::RACE_RESULT_SCREEN, 2), "");
    EXPECT_EQ(FooterButtonsList::getButtonById(FooterButtonsList::RACE_RESULT_SCREEN, 2), nullptr);
    auto button = FooterButtonsList::getButtonById(FooterButtonsList::GARAGE_SCREEN, 2);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->label(), "FOOTER_GARAGE_FOOT");
    EXPECT_EQ(std::any_cast<std::string>(button->data()), "GARAGE_FOOT");
    button->destroy();
}

} // namespace
} // namespace footer_test
