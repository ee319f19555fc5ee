/*
 * Tests the animal figure on generated packs: its look from a record, its worn items, its
 * animations with their sounds and effect layers, idling, snapshots and refused names. The fixture
 * registers the packs and sounds, figure() builds one figure, and advance() runs time in small
 * frames, so that animation ends and timers fall where they would in play. The world clock, the
 * shared figure scale and the item packs outlive a figure, so they are reset around every test.
 * The tests look at bones and armatures, not at drawn pixels.
 */
#include "views/components/uis/animals/AssetsItems.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"

#include "vantel/convertXHD.hpp"
#include "vantel/events/EventBasic.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/skeleton/WorldClock.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/components/uis/animals/AnimalPacks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace widget_test {
namespace {

using bramble::AssetsItems;
using bramble::UIAnimal;
using bramble::VOAnimal;
using bramble::VOAnimalItem;
using platform::skeleton::WorldClock;

std::shared_ptr<VOAnimalItem> item(const std::string& group, int skinId, bool equipped = true)
{
    auto made = std::make_shared<VOAnimalItem>();
    made->setGroupItem(group);
    made->setSkinId(skinId);
    made->setEquipped(equipped);
    return made;
}

// The three colours differ from each other and from white, and the three sizes from each other and
// from 1. A bone given the wrong group's value therefore shows up in a comparison.
VOAnimal animal(const std::string& family = "lamb", const std::string& type = "farmer")
{
    VOAnimal vo;
    vo.setFamily(family);
    vo.setType(type);
    vo.setPurchased(true);
    vo.setCoatColor(0x112233);
    vo.setEyesColor(0x445566);
    vo.setSkinColor(0x778899);
    vo.setBodySize(1.25);
    vo.setHeadSize(0.75);
    vo.setNoseSize(1.5);
    return vo;
}

// Replaces the random source for as long as the object lives and puts the default back at the end
// of the scope, also when an assertion leaves the test early. The installed pointer is to its own
// member, so it must outlive the code that draws numbers.
class Scripted {
public:
    explicit Scripted(std::vector<double> values) : _random(std::move(values)) { platform::installRandom(&_random); }
    ~Scripted() { platform::installRandom(nullptr); }

private:
    platform::ScriptedRandom _random;
};

class UIAnimalTest : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // This state is shared by all figures. A scale left by an earlier test would be reused,
        // and the scale checks would depend on the order of the tests.
        WorldClock::clock().reset();
        UIAnimal::ANIMAL_SCALE.reset();
        AssetsItems::reset();
        // The shadow widths matter: the shared scale is worked out from the width of the first
        // figure built, here 100 or 50.
        registerPack("lamb_farmer", kBones, 100);
        registerPack("lamb_viking", kBones, 50);
        registerPack("sheep_farmer", kBones, 100);
        registerPack(UIAnimal::EFFECTS_BACK, {"fx"});
        registerPack(UIAnimal::EFFECTS_TOP, {"fx"});
        // Item pictures are named by the animal's type and the skin id, so skin 2 on a farmer is
        // "farmer2". The body pack has designs 2 and 3 but the shoulder pack only 3, which gives a
        // body item with shoulders and one without.
        registerPack("items_head", {"farmer2"}, 0, false);
        registerPack("items_back", {"farmer2"}, 0, false);
        registerPack("items_foot", {"farmer2"}, 0, false);
        registerPack("items_body", {"farmer2", "farmer3"}, 0, false);
        registerPack("items_shoulder", {"farmer3"}, 0, false);
        for (const char* id : {"sndJumpSheep", "sndRunSheep", "sndRunLamb", "sndRoundAgility", "sndRoundDefense",
                               "sndRoundAttack", "sndCombo", "sndRoundSpeed"})
            declareSound(id);
    }
    void TearDown() override
    {
        // Shared state is cleared while the base fixture still stands.
        AssetsItems::reset();
        UIAnimal::ANIMAL_SCALE.reset();
        WorldClock::clock().reset();
        WidgetFixture::TearDown();
    }

    std::unique_ptr<UIAnimal> figure(const VOAnimal& vo = animal())
    {
        return std::make_unique<UIAnimal>(addSprite(), vo);
    }

    static std::string animation(const UIAnimal& figure)
    {
        // A figure that did not load has no such bone, and the answer is then an empty name
        // instead of a crash.
        auto bone = figure.getBone("sBody");
        return bone && bone->armature() ? bone->armature()->lastAnimationName() : "";
    }
    static bool effectsShown(const UIAnimal& figure)
    {
        // True only when both layers show; one layer alone counts as not shown.
        return figure.effectBack()->visible() && figure.effectsTop()->visible();
    }
    // The number of frames of 1/60 s that make the seconds.
    void advance(double seconds)
    {
        // Adding 0.5 rounds to the nearest whole frame, so 0.8 s makes 48 frames even if the
        // product falls a hair short. Many small steps let chained events start on their own
        // frames, which one long step would not.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
            runtime.advance(1.0 / 60);
    }
    int count(const std::string& sound) const
    {
        const auto ids = played();
        return static_cast<int>(std::count(ids.begin(), ids.end(), sound));
    }
};

TEST_F(UIAnimalTest, IsBuiltStoppedOnTheFirstIdlePoseWithTheLookAndTheFirstFiguresScale)
{
    auto farmer = figure();
    ASSERT_TRUE(farmer->isReady());
    // The first idle is chosen as a pose only: the figure is not in its waiting mode and does not
    // play.
    EXPECT_EQ(animation(*farmer), "wait1");
    EXPECT_FALSE(farmer->isWaiting());
    EXPECT_FALSE(farmer->touchable());
    EXPECT_FALSE(effectsShown(*farmer));
    ASSERT_TRUE(UIAnimal::ANIMAL_SCALE);
    // The target width over the first shadow's width of 100.
    EXPECT_DOUBLE_EQ(*UIAnimal::ANIMAL_SCALE, bramble::convertXHD(296.7) / 100);

    // Back layer, armature, front layer; only the armature is scaled.
    auto content = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(farmer->content());
    // The order of the children is the drawing order, so the armature stands between the two
    // effect layers.
    ASSERT_EQ(content->numChildren(), 3);
    EXPECT_EQ(content->getChildAt(0), farmer->effectBack()->content());
    EXPECT_EQ(content->getChildAt(2), farmer->effectsTop()->content());
    EXPECT_DOUBLE_EQ(content->getChildAt(1)->scaleX(), *UIAnimal::ANIMAL_SCALE);
    EXPECT_DOUBLE_EQ(content->getChildAt(1)->scaleY(), *UIAnimal::ANIMAL_SCALE);
    EXPECT_DOUBLE_EQ(farmer->effectBack()->content()->scaleX(), 1);

    // A stopped figure does not move.
    EXPECT_EQ(farmer->getBone("sBody")->armature()->clock(), nullptr);

    // The viking's shadow is half as wide, the scale the same.
    auto viking = figure(animal("lamb", "viking"));
    auto vikingContent = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(viking->content());
    // Worked out from its own shadow of 50, the viking's scale would be twice as large. The scale
    // kept from the first figure is used instead, so types keep their relative sizes.
    EXPECT_DOUBLE_EQ(vikingContent->getChildAt(1)->scaleX(), bramble::convertXHD(296.7) / 100);
    viking->destroy();
    farmer->destroy();
}

TEST_F(UIAnimalTest, TheLookGroupsTintAndScaleExactlyTheirBones)
{
    auto farmer = figure();
    const std::set<std::string> coat = {"sBody", "sShoulderTL", "sShoulderTR", "sShoulderBL",
                                        "sShoulderBR", "sHair", "sNeck", "sTail"};
    const std::set<std::string> eyes = {"sIrisR", "sIrisL"};
    const std::set<std::string> skin = {"sFace", "sSnout", "sEarR", "sEarL", "sFootTL", "sFootTR", "sFootBL", "sFootBR"};
    const std::set<std::string> head = {"sFace", "sHair", "sNeck", "sHeadAccessory", "sItemHead"};
    const std::set<std::string> body = {"sBody", "sItemBody"};
    const std::set<std::string> nose = {"sNose", "sSnout"};
    // Goes through all bones, including those in no group such as "sOther", which must keep white
    // and a scale of 1.
    for (const std::string& name : kBones) {
        SCOPED_TRACE(name);
        auto bone = farmer->getBone(name);
        ASSERT_TRUE(bone);
        // Item bones are in no colour group. "sItemHead" stays white, yet it takes the head's size
        // below so that the hat still fits.
        const std::uint32_t color = coat.count(name)   ? 0x112233
                                    : eyes.count(name) ? 0x445566
                                    : skin.count(name) ? 0x778899
                                                       : 0xFFFFFF;
        EXPECT_EQ(bone->color(), color);
        // Body first, then head, then nose: "sSnout" ends at the nose size.
        const double size = nose.count(name) ? 1.5 : head.count(name) ? 0.75 : body.count(name) ? 1.25 : 1;
        EXPECT_DOUBLE_EQ(bone->scaleX(), size);
        EXPECT_DOUBLE_EQ(bone->scaleY(), size);
    }
    farmer->destroy();
}

TEST_F(UIAnimalTest, AnAnimalNotBoughtIsABlackSilhouetteUntilItsRecordIsAppliedBought)
{
    VOAnimal vo = animal();
    vo.setPurchased(false);
    // A worn item shows that the silhouette covers the clothes too: its bone is visible but black.
    vo.setAnimalsItems({item("head", 2)});
    auto farmer = figure(vo);
    for (const std::string& name : kBones)
        EXPECT_EQ(farmer->getBone(name)->color(), 0x000000u) << name;
    EXPECT_TRUE(farmer->getBone("sItemHead")->visible());

    vo.setPurchased(true);
    // The record is applied to the same figure, so the black has to be lifted and the colours set
    // without a rebuild.
    farmer->updateVo(vo);
    EXPECT_TRUE(farmer->vo().purchased());
    EXPECT_EQ(farmer->getBone("sBody")->color(), 0x112233u);
    // Items go back to white, that is, to their picture's own colours, not to a colour of the
    // look.
    EXPECT_EQ(farmer->getBone("sItemHead")->color(), 0xFFFFFFu);
    EXPECT_EQ(farmer->getBone("sOther")->color(), 0xFFFFFFu);

    farmer->setBlack();
    EXPECT_EQ(farmer->getBone("sIrisL")->color(), 0x000000u);
    farmer->removeBlack();
    // removeBlack() turns all the bones white; it does not bring back the coat, eye and skin
    // colours, which come from applying the record.
    for (const std::string& name : kBones)
        EXPECT_EQ(farmer->getBone(name)->color(), 0xFFFFFFu) << name;
    farmer->destroy();
}

TEST_F(UIAnimalTest, EquippedItemsShowTheirPackPictureAndTheOtherGroupsNone)
{
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<VOAnimalItem>> items;
        std::set<std::string> shown;
    };
    const std::set<std::string> feet = {"sItemFootBL", "sItemFootBR", "sItemFootTL", "sItemFootTR"};
    const std::set<std::string> shoulders = {"sItemShoulderBL", "sItemShoulderBR", "sItemShoulderTL",
                                             "sItemShoulderTR"};
    std::set<std::string> feetAndHead = feet;
    feetAndHead.insert("sItemHead");
    std::set<std::string> bodyAndShoulders = shoulders;
    bodyAndShoulders.insert("sItemBody");
    // Skin 2 on the body lights one bone and skin 3 five, as only skin 3 has a shoulder picture.
    // Skin 9 is in no pack, so its bone stays empty.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"not equipped", {item("head", 2, false)}, {}},
        {"head and feet", {item("head", 2), item("foot", 2)}, feetAndHead},
        {"back", {item("back", 2)}, {"sItemBack"}},
        {"body without shoulders", {item("body", 2)}, {"sItemBody"}},
        {"body with shoulders", {item("body", 3)}, bodyAndShoulders},
        {"a design the pack lacks", {item("head", 9)}, {}},
    };
    // One figure goes through all the cases, so each update must also take off what the case
    // before had put on.
    auto farmer = figure();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VOAnimal vo = animal();
        vo.setAnimalsItems(c.items);
        farmer->updateVo(vo);
        for (const std::string& name : kBones) {
            // Keeps only the names that begin with "sItem"; a match at position 0 is the test for
            // a prefix.
            if (name.rfind("sItem", 0) != 0)
                continue;
            auto bone = farmer->getBone(name);
            const bool shown = c.shown.count(name) > 0;
            EXPECT_EQ(bone->visible(), shown) << name;
            // An undressed bone is both hidden and without a picture, so no old picture can come
            // back when it is shown again.
            EXPECT_EQ(bone->display() != nullptr, shown) << name;
        }
    }
    // The picture shares the pack's texture and sits as the pack's does.
    VOAnimal vo = animal();
    vo.setAnimalsItems({item("body", 3)});
    farmer->updateVo(vo);
    // The pack's own picture, from which the worn one is made.
    auto source = AssetsItems::itemsShoulder().getBone("farmer3")->display();
    auto copy = farmer->getBone("sItemShoulderTL")->display();
    ASSERT_TRUE(source && copy);
    // A display object has one parent at a time, and four shoulders show this design, so each
    // needs an object of its own. Only the texture is shared, and the pivot is copied to keep the
    // picture in place.
    EXPECT_NE(source, copy);
    EXPECT_EQ(source->texture(), copy->texture());
    EXPECT_DOUBLE_EQ(copy->pivotX(), source->pivotX());
    EXPECT_DOUBLE_EQ(copy->pivotY(), source->pivotY());
    farmer->destroy();
}

TEST_F(UIAnimalTest, EachAnimationPlaysItsLengthSoundAndEffectLayers)
{
    // One animation and what its call must set: the fade and the length in seconds, the number of
    // plays with 0 for endless, the sound or null for silence, whether the effect layers show, and
    // whether a stopped figure starts to play.
    struct Row {
        const char* animation;
        void (UIAnimal::*operation)();
        double fadeIn;
        double length;
        int plays;
        const char* sound;
        bool effects;
        bool playsFirst;
    };
    // Lengths can differ from the pack's one second: a jump is stretched to 1.2 s and the two
    // agility animations are shortened to 0.8 s. Only the idle and the jump fade in over 0.2 s;
    // the others start at once.
    const std::vector<Row> rows = {
        {"wait1", &UIAnimal::wait, 0.2, 1, 0, nullptr, false, false},
        {"jump", &UIAnimal::jump, 0.2, 1.2, 1, "sndJumpSheep", false, false},
        {"run", &UIAnimal::run, 0, 1, 0, "sndRunLamb", false, true},
        {"agility_loose", &UIAnimal::loseAgility, 0, 0.8, 1, "sndRoundAgility", false, true},
        {"agility_win", &UIAnimal::winAgility, 0, 0.8, 1, "sndRoundAgility", false, true},
        {"jump_win", &UIAnimal::jumpWin, 0, 1, 1, nullptr, false, true},
        {"loose", &UIAnimal::playLoose, 0, 1, 1, nullptr, true, true},
        {"defense", &UIAnimal::playDefense, 0, 1, 1, "sndRoundDefense", true, true},
        {"attack", &UIAnimal::playAttack, 0, 1, 1, "sndRoundAttack", true, true},
        {"combo", &UIAnimal::playCombo, 0, 1, 1, "sndCombo", true, true},
        {"super_combo", &UIAnimal::playSuperCombo, 0, 1, 1, "sndCombo", true, true},
        {"sponsor", &UIAnimal::playSponsor, 0, 1, 1, nullptr, true, true},
    };
    // A new stopped figure for each row, so neither the clock nor an earlier sound carries over.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.animation);
        auto farmer = figure();
        // Drops whatever was played up to here, so the history holds this operation's sound alone.
        mixer->clearHistory();
        (farmer.get()->*row.operation)();
        EXPECT_EQ(animation(*farmer), row.animation);
        auto armature = farmer->getBone("sBody")->armature();
        const auto* state = armature->lastAnimationState();
        ASSERT_TRUE(state);
        EXPECT_DOUBLE_EQ(state->fadeInTime(), row.fadeIn);
        EXPECT_NEAR(state->playDuration(), row.length, 1e-9);
        EXPECT_EQ(state->loopCount(), row.plays);
        EXPECT_EQ(effectsShown(*farmer), row.effects);
        // An armature on a clock is being played. The idle and the jump only select their
        // animation on a stopped figure and leave it off the clock.
        EXPECT_EQ(armature->clock() != nullptr, row.playsFirst);
        EXPECT_EQ(played(), row.sound ? std::vector<std::string>{row.sound} : std::vector<std::string>{});
        // The effect layers play the same animation.
        auto fx = farmer->effectBack()->getBone("fx");
        // Checked for rows with hidden effects too: the layers follow the animation whether or not
        // they show.
        EXPECT_EQ(fx->armature()->lastAnimationName(), row.animation);
        farmer->destroy();
    }
}

TEST_F(UIAnimalTest, TheRunSoundLoopsOnceAndStopsAsTheTableSays)
{
    auto sheep = figure(animal("sheep"));
    mixer->clearHistory();
    sheep->run();
    // A repeated call while the sound is playing must not stack a second copy over it.
    sheep->run();
    const auto history = mixer->history();
    ASSERT_EQ(history.size(), 1u) << "no second copy while it plays";
    EXPECT_EQ(history[0].sound->name(), "sndRunSheep");
    // The exact count is left open; the sound only has to be looped.
    EXPECT_NE(history[0].loops, 0);
    EXPECT_DOUBLE_EQ(history[0].volume, 0.5);
    EXPECT_TRUE(bramble::AudioEngine::isSoundPlaying("sndRunSheep"));

    // A race move silences the run. It lasts 0.8 s, so the 1 s that follows is enough to return to
    // running.
    sheep->winAgility();
    EXPECT_FALSE(bramble::AudioEngine::isSoundPlaying("sndRunSheep"));
    // The race animation ends in running, with its sound again.
    advance(1);
    EXPECT_EQ(animation(*sheep), "run");
    EXPECT_TRUE(bramble::AudioEngine::isSoundPlaying("sndRunSheep"));

    sheep->wait();
    EXPECT_FALSE(bramble::AudioEngine::isSoundPlaying("sndRunSheep"));
    sheep->wait();
    sheep->run();
    // The sound loops, so it would play on without its figure unless destroy() stopped it.
    sheep->destroy();
    EXPECT_FALSE(bramble::AudioEngine::isSoundPlaying("sndRunSheep")) << "destroy stops it";
    // A second wait and a second destroy are both allowed: the log must hold no warning at the
    // end.
    sheep->destroy();
    EXPECT_EQ(log->count("w:"), 0u);
}

TEST_F(UIAnimalTest, PlaySpeedSoundsThreeTimesThenRunsAndCallsBackOnce)
{
    auto farmer = figure();
    mixer->clearHistory();
    int calls = 0;
    std::string animationAtCall;
    // In seconds, while the mixer notes its start times in milliseconds.
    const double start = nowMs() / 1000;
    farmer->playSpeed([&] {
        ++calls;
        // Read inside the callback, to prove that the figure is already running when the caller is
        // told.
        animationAtCall = animation(*farmer);
    });
    // Three plays, to go with the three sounds expected at 0, 0.77 and 1.54 s.
    EXPECT_EQ(farmer->getBone("sBody")->armature()->lastAnimationState()->loopCount(), 3);
    advance(3.5);
    std::vector<double> at;
    for (const auto& record : mixer->history())
        if (record.sound && record.sound->name() == "sndRoundSpeed")
            at.push_back(record.startedAtMs / 1000 - start);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0, 1e-9);
    // The scheduler calls on the first frames past each delay.
    EXPECT_NEAR(at[1], 0.77, 2.0 / 60 + 1e-9);
    EXPECT_NEAR(at[2], 1.54, 2.0 / 60 + 1e-9);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(animationAtCall, "run");
    // Two more seconds of running must not bring the callback again.
    advance(2);
    EXPECT_EQ(calls, 1);
    farmer->destroy();
}

TEST_F(UIAnimalTest, AnIdleFigurePlaysTheFirstIdleFourTimesThenTheSecondOrThirdOnce)
{
    // round(r + 2): below one half gives "wait2", above it "wait3".
    Scripted chance({0.2, 0.8});
    // The random script is in place before the figure is built. Its values give round(2.2) = 2 and
    // then round(2.8) = 3, hence "wait2" first and "wait3" second.
    auto farmer = figure();
    std::vector<std::string> completed;
    auto listening = farmer->listen(UIAnimal::ANIMATION_COMPLETE, [&](platform::Event& event) {
        auto* basic = dynamic_cast<bramble::vantel::EventBasic*>(&event);
        ASSERT_TRUE(basic);
        completed.push_back(std::any_cast<platform::skeleton::AnimationEvent>(basic->data()).animationName());
    });
    farmer->waitAlea();
    EXPECT_TRUE(farmer->isWaiting());
    // Each animation started, with its plays.
    std::vector<std::pair<std::string, int>> started;
    // The four expected entries make ten plays of one second; 14 s leave room for them.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        const auto* state = farmer->getBone("sBody")->armature()->lastAnimationState();
        // The list of starts is kept one ahead of the completions. After the first completion
        // there is 1 start and 1 end, 2 is not 1, and so the animation now current is added once.
        // Comparing names alone would miss an animation that follows itself.
        if (started.empty() || completed.size() + 1 != started.size())
            started.emplace_back(state->name(), state->loopCount());
        runtime.advance(1.0 / 60);
    }
    const std::vector<std::pair<std::string, int>> expected = {{"wait1", 4}, {"wait2", 1}, {"wait1", 4}, {"wait3", 1}};
    // There may be more entries than expected, as the time left over can start another animation,
    // so only the first four are compared.
    ASSERT_GE(started.size(), expected.size());
    EXPECT_EQ(std::vector(started.begin(), started.begin() + 4), expected);
    EXPECT_EQ(completed[0], "wait1");

    // A jump in idle mode ends in the first idle, four times; cross-faded as the animation runs.
    farmer->jump();
    // Past the jump's 1.2 s, yet well short of the end of the four idle plays that follow it.
    advance(1.8);
    const auto* state = farmer->getBone("sBody")->armature()->lastAnimationState();
    EXPECT_EQ(state->name(), "wait1");
    EXPECT_EQ(state->loopCount(), 4);
    // A jump interrupts the idling but does not end the waiting mode.
    EXPECT_TRUE(farmer->isWaiting());
    farmer->destroy();
}

TEST_F(UIAnimalTest, AFigureDestroyedByItsOwnCompletionListenerStopsThere)
{
    auto farmer = figure();
    int heard = 0;
    auto listening = farmer->listen(UIAnimal::ANIMATION_COMPLETE, [&](platform::Event&) {
        ++heard;
        // Frees the figure in the middle of its own event. From here on, the code that raised the
        // event must not touch the figure again, nor start the run or the callback.
        farmer.reset();
    });
    farmer->playSpeed([] { ADD_FAILURE() << "the callback of a freed figure"; });
    advance(4);
    // The three plays of the speed animation end in one completion event, not three.
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(farmer);
}

TEST_F(UIAnimalTest, FlatteningShowsASnapshotInPlaceOfTheArmature)
{
    auto farmer = figure();
    auto content = std::dynamic_pointer_cast<platform::display::Sprite>(farmer->content());
    auto armature = content->getChildAt(1);
    // Measured before flattening, as the armature is hidden afterwards, and in the content's space
    // so that it compares with the snapshot's bounds.
    const auto drawn = armature->getBounds(content.get());
    farmer->flatten();
    EXPECT_TRUE(farmer->isFlatten);
    ASSERT_TRUE(farmer->snapshot());
    const auto shot = farmer->snapshot()->getBounds(content.get());
    // One unit of slack, since a snapshot need not match fractional bounds exactly.
    EXPECT_NEAR(shot.x, drawn.x, 1);
    EXPECT_NEAR(shot.y, drawn.y, 1);
    EXPECT_NEAR(shot.width, drawn.width, 1);
    EXPECT_NEAR(shot.height, drawn.height, 1);
    // The snapshot is added as the last child, in front of both effect layers.
    EXPECT_EQ(content->getChildAt(content->numChildren() - 1), farmer->snapshot());
    EXPECT_FALSE(armature->visible());
    EXPECT_TRUE(content->isFlattened());
    farmer->flatten();
    // The two effect layers, the armature and one snapshot make four; a second call must not add a
    // fifth.
    EXPECT_EQ(content->numChildren(), 4) << "one snapshot at a time";

    farmer->unflatten();
    EXPECT_FALSE(farmer->isFlatten);
    EXPECT_FALSE(farmer->snapshot());
    // Back to the three layers, with the snapshot removed and not just hidden.
    EXPECT_EQ(content->numChildren(), 3);
    EXPECT_TRUE(armature->visible());
    EXPECT_FALSE(content->isFlattened());
    farmer->destroy();
}

TEST_F(UIAnimalTest, RefusedNamesLoadNothing)
{
    // A family or type with a slash, a dot or a space, or an empty one, is refused before it
    // becomes part of an asset name.
    for (const auto& [family, type] : std::vector<std::pair<std::string, std::string>>{
             {"../lamb", "farmer"}, {"lamb", "farmer/x"}, {"", "farmer"}, {"la mb", "farmer"}, {"lamb", "a.b"}}) {
        SCOPED_TRACE(family + "|" + type);
        // The log grows over the loop, so a new warning is found by comparing with the count
        // before this figure.
        const std::size_t warned = log->count("w:");
        // Even registered under that name, the atlas is not taken.
        registerPack(family + "_" + type, kBones, 100);
        auto bad = figure(animal(family, type));
        EXPECT_FALSE(bad->isReady());
        EXPECT_GT(log->count("w:"), warned);
        advance(0.5);
        EXPECT_FALSE(log->contains("no texture atlas")) << "nothing was asked for";
        // A refused figure must not set the shared scale, or the figures built after it would take
        // it over.
        EXPECT_FALSE(UIAnimal::ANIMAL_SCALE);
        // Calls on a figure that is not ready must do nothing, even with a valid record, and
        // destroy() must still work.
        bad->jump();
        bad->updateVo(animal());
        bad->destroy();
    }
    // The first name is fine and the second is not: one refused name is enough to load nothing,
    // though both were registered above or in the set-up.
    bramble::KestrixUI widget(addSprite(), "lamb_farmer", "../lamb_farmer");
    EXPECT_FALSE(widget.isReady());
    widget.destroy();
}

} // namespace
} // namespace widget_test
