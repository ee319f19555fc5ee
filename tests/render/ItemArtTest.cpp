/*
 * Checks the item pictures against the animal files and draws them on figures. catalogueItems
 * reads the items from the XML, and the tests look their names up as bones in the item packs,
 * wrapped as widgets that the fixture owns in one list. Two tests need no stage; the two drawing
 * tests must call makeStage before they make a widget, or its content is not put on show. Pictures
 * are judged by counting drawn pixels, cell by cell, and the sheets go to writeShot.
 */
#include "vantel/display/SpriteVantel.hpp"
#include "vantel/ui/KestrixUI.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/SdlRenderer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/skeleton/Armature.hpp"

#include "render/ArtFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using art_test::drawnPixels;
using platform::display::SdlRenderer;

// Serves both as the animation set that the figures share and, in the effect layer test, as the
// figure's own atlas.
const char* const kAnimationSet = "lamb_farmer";
// The four groups items are worn in.
const std::vector<std::string> kItemGroups = {"head", "foot", "body", "back"};
// The packs that the first test loads: the four worn groups, the shoulder pieces and the two
// effect layers.
const std::vector<std::string> kGroups = {"head", "foot",         "body",       "shoulder",
                                          "back", "effects_back", "effects_top"};

// The figure's bones that wear each group, as the figure dresses them.
const std::map<std::string, std::vector<std::string>> kFigureBones = {
    {"head", {"sItemHead"}},
    {"back", {"sItemBack"}},
    {"foot", {"sItemFootBL", "sItemFootBR", "sItemFootTL", "sItemFootTR"}},
    {"body", {"sItemBody"}},
    {"shoulder", {"sItemShoulderBL", "sItemShoulderBR", "sItemShoulderTL", "sItemShoulderTR"}}};

// Each effect layer and the figure must accept all of these names, including those for which the
// layers show nothing.
const std::vector<std::string> kAnimations = {
    "wait1", "wait2",   "wait3",  "jump",  "run",         "agility_loose", "agility_win", "jump_win",
    "loose", "defense", "attack", "combo", "super_combo", "sponsor",       "speed_win"};
// The race animations that show the effect layers.
const std::vector<std::string> kEffectAnimations = {"loose", "defense",     "attack",
                                                    "combo", "super_combo", "sponsor"};

// Width and height of one item's cell on a sheet; the effect test gives each animation a square of
// two cells by two.
const int kCell = 240;
const int kColumns = 6;

// One item element of an animal file, with the names under which the tests look up its picture and
// its wearer.
struct Item {
    std::string family;
    std::string group;
    // The garage's name: the item's type and skin id.
    std::string picture;
    // The figure's name: its animal's type and the skin id; empty when the file has no such animal.
    std::string figurePicture;
    // The wearer's atlas, family and animal type joined by an underscore, as in "lamb_farmer";
    // empty whenever figurePicture is.
    std::string animalTexture;
};

// Goes through each file twice: first to map animal ids to types, then to resolve each item's
// animalId through that map. Items keep the order of the files, and the drawing test takes their
// cells from that order.
std::vector<Item> catalogueItems()
{
    std::vector<Item> items;
    for (const auto& [family, document] : art_test::animalFiles()) {
        // Made anew for each file, so an animalId is matched only against animals of its own file.
        std::map<std::string, std::string> animalTypes;
        for (const auto& animal : document.root().child("animals").children("animal"))
            animalTypes[std::string(animal.attribute("id"))] = std::string(animal.attribute("type"));
        for (const auto& element : document.root().child("items").children("item")) {
            Item item;
            item.family = family;
            item.group = element.attribute("groupItem");
            const std::string skin(element.attribute("skinId"));
            item.picture = std::string(element.attribute("type")) + skin;
            const auto animal = animalTypes.find(std::string(element.attribute("animalId")));
            if (animal != animalTypes.end()) {
                // With family "lamb", type "farmer" and skin "12", the figure's picture is
                // "farmer12" and the atlas "lamb_farmer".
                item.figurePicture = animal->second + skin;
                item.animalTexture = family + "_" + animal->second;
            }
            items.push_back(item);
        }
    }
    return items;
}

// Opens the armature to the tests, so that they can go through the bones of a pack without knowing
// their names.
class Widget : public bramble::KestrixUI {
public:
    using KestrixUI::KestrixUI;
    const std::shared_ptr<platform::skeleton::Armature>& armature() const { return _dgArmature; }
};

// The HD item packs on a sky-blue stage.
class ItemArtTest : public art_test::ArtFixture {
protected:
    void TearDown() override
    {
        // As a member, the list would otherwise live until the fixture is destructed, after the
        // base TearDown has run.
        widgets.clear();
        ArtFixture::TearDown();
    }

    // Makes a widget and keeps it in the list. The reference stays good while more are added,
    // because the list holds pointers and only those move when it grows; it ends with
    // widgets.clear(). An empty animationSet picks the constructor that takes the atlas alone.
    Widget& widget(const std::string& atlas, const std::string& animationSet = "", double x = 0, double y = 0,
                   bool shown = true)
    {
        auto content = std::make_shared<bramble::SpriteVantel>();
        content->setX(x);
        content->setY(y);
        // The packs are picture sources only, never shown.
        if (stage && shown)
            stage->addChild(content);
        widgets.push_back(animationSet.empty() ? std::make_unique<Widget>(content, atlas)
                                               : std::make_unique<Widget>(content, atlas, animationSet));
        return *widgets.back();
    }

    // What the figure does to show an item: a new image on the pack picture's texture, with its
    // pivot, on each of the group's figure bones.
    static void dress(Widget& figure, const Widget& pack, const std::string& group,
                      const std::string& picture)
    {
        // A failed ASSERT leaves only this function: the failure is recorded and the calling test
        // carries on with its next item.
        const auto source = pack.getBone(picture);
        ASSERT_TRUE(source && source->display()) << picture;
        // One image is made per bone, so a foot item becomes four images on a single texture. A
        // group without an entry in the table, such as an effect group, makes at() throw.
        for (const std::string& name : kFigureBones.at(group)) {
            auto image = std::make_shared<platform::display::Image>(source->display()->texture());
            image->setPivotX(source->display()->pivotX());
            image->setPivotY(source->display()->pivotY());
            const auto bone = figure.getBone(name);
            ASSERT_NE(bone, nullptr) << name;
            bone->setDisplay(image);
            bone->setVisible(true);
        }
    }

    std::vector<std::unique_ptr<Widget>> widgets;
};

TEST_F(ItemArtTest, EveryItemHasItsPictureInItsGroupsPack)
{
    for (const std::string& group : kGroups)
        ASSERT_TRUE(loadSkeleton("items", "items_" + group));
    std::map<std::string, Widget*> packs;
    for (const std::string& group : kItemGroups) {
        Widget& pack = widget("items_" + group);
        ASSERT_TRUE(pack.isReady()) << group;
        packs[group] = &pack;
    }

    const std::vector<Item> items = catalogueItems();
    ASSERT_FALSE(items.empty());
    for (const Item& item : items) {
        SCOPED_TRACE(item.family + " " + item.group + " " + item.picture);
        // Must come before packs[item.group] below, which would add a null pointer for an unknown
        // group and then be followed.
        ASSERT_TRUE(packs.count(item.group)) << "not an item group";
        // The garage's name and the figure's name must both be bones of the pack; the second is
        // empty for an item without an animal and is skipped.
        for (const std::string& name : {item.picture, item.figurePicture}) {
            if (name.empty())
                continue;
            const auto bone = packs[item.group]->getBone(name);
            ASSERT_NE(bone, nullptr) << name << " is not in items_" << item.group;
            ASSERT_NE(bone->display(), nullptr) << name << " shows no picture";
            EXPECT_GT(bone->display()->width(), 8);
            EXPECT_GT(bone->display()->height(), 8);
        }
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(ItemArtTest, ShoulderPiecesBelongToBodyItems)
{
    ASSERT_TRUE(loadSkeleton("items", "items_shoulder"));
    Widget& shoulder = widget("items_shoulder");
    ASSERT_TRUE(shoulder.isReady());
    std::vector<std::string> bodyPictures;
    for (const Item& item : catalogueItems())
        if (item.group == "body")
            bodyPictures.push_back(item.picture);
    int pieces = 0;
    // Works from the pack towards the catalogue: a body item may lack a shoulder piece, but a
    // piece must carry the name of a body item's picture. Bones without a display are passed over.
    for (const auto& bone : shoulder.armature()->bones()) {
        if (!bone->display())
            continue;
        ++pieces;
        EXPECT_NE(std::find(bodyPictures.begin(), bodyPictures.end(), bone->name()), bodyPictures.end())
            << bone->name() << " is a shoulder piece of no body item";
    }
    // Without this the test would pass on a pack whose bones show nothing, as the loop would have
    // compared no names.
    EXPECT_GT(pieces, 0);
}

// Each item on its own animal, a group to a sheet, so that its fit can be seen; every item draws.
TEST_F(ItemArtTest, ItemsDressTheirAnimals)
{
    const std::vector<Item> items = catalogueItems();
    ASSERT_TRUE(loadSkeleton("animals", kAnimationSet));
    for (const std::string& group : kItemGroups) {
        SCOPED_TRACE(group);
        std::vector<Item> inGroup;
        std::copy_if(items.begin(), items.end(), std::back_inserter(inGroup),
                     [&](const Item& item) { return item.group == group; });
        // Rounds up to whole rows: 12 items give 17 / 6 = 2 rows, and 13 give 18 / 6 = 3.
        const int rows = (static_cast<int>(inGroup.size()) + kColumns - 1) / kColumns;
        makeStage(kColumns * kCell, rows * kCell);
        ASSERT_TRUE(loadSkeleton("items", "items_" + group));
        ASSERT_TRUE(loadSkeleton("items", "items_shoulder"));
        Widget& pack = widget("items_" + group, "", 0, 0, false);
        Widget& shoulder = widget("items_shoulder", "", 0, 0, false);
        for (std::size_t i = 0; i < inGroup.size(); ++i) {
            const Item& item = inGroup[i];
            // The sheep's trial items have no animal of their own: the sheep wears them.
            const std::string animal =
                item.animalTexture.empty() ? item.family + "_farmer" : item.animalTexture;
            ASSERT_TRUE(loadSkeleton("animals", animal));
            // The figure stands at the middle of its cell, 24 points above the bottom edge. Item 8
            // is in column 2, row 1, so x is 480 + 120 = 600 and y is 240 + 240 - 24 = 456.
            const double x = static_cast<double>(i % kColumns) * kCell + kCell / 2.0;
            const double y = static_cast<double>(i / kColumns) * kCell + kCell - 24.0;
            Widget& figure = widget(animal, kAnimationSet, x, y);
            ASSERT_TRUE(figure.isReady());
            ASSERT_TRUE(figure.changeAnimation("wait1", 0).ok());
            dress(figure, pack, group, item.picture);
            // A shoulder piece has the same name as its body item, and not each body item need
            // have one, so a missing bone is no failure here.
            if (group == "body" && shoulder.getBone(item.picture))
                dress(figure, shoulder, "shoulder", item.picture);
        }
        // The figure places new pictures at the armature's next advance.
        runtime.advance(0.05);
        // Taken before the figures are hidden; the frame is kept for the pixel check at the end of
        // the group.
        const SdlRenderer::Frame sheet = draw();
        writeShot("items_" + group);

        // Drawn alone, each item covers some of its cell.
        for (auto& figure : widgets)
            figure->content()->setVisible(false);
        for (std::size_t i = 0; i < inGroup.size(); ++i) {
            SCOPED_TRACE(inGroup[i].picture);
            const auto bone = pack.getBone(inGroup[i].picture);
            ASSERT_TRUE(bone && bone->display());
            // The pivot is left out here, unlike in dress, since the picture only has to land in
            // its own cell and not fit a body.
            auto image = std::make_shared<platform::display::Image>(bone->display()->texture());
            image->setX(static_cast<double>(i % kColumns) * kCell + 10);
            image->setY(static_cast<double>(i / kColumns) * kCell + 10);
            stage->addChild(image);
        }
        // This second frame has the bare pictures only, so a figure's pixels cannot stand in for
        // an item that fails to draw.
        const SdlRenderer::Frame alone = draw();
        for (std::size_t i = 0; i < inGroup.size(); ++i)
            EXPECT_GT(drawnPixels(alone, static_cast<int>(i % kColumns) * kCell,
                                  static_cast<int>(i / kColumns) * kCell, kCell, kCell),
                      150)
                << inGroup[i].picture << " draws next to nothing";
        EXPECT_GT(drawnPixels(sheet), 0);
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        // The list runs on through the loop, so one group's warnings would otherwise fail the
        // following groups too.
        warnings.clear();
        // Widgets are destroyed first, then released, and the stage goes last, ready for the next
        // group to make one of its own height. The pack and shoulder references are dead after the
        // clear.
        for (auto& made : widgets)
            made->destroy();
        widgets.clear();
        dropStage();
    }
}

// The effect layers play the figure's animation names: nothing at rest, something in each race
// animation that shows them.
TEST_F(ItemArtTest, EffectLayersPlayTheFiguresAnimations)
{
    const int columns = static_cast<int>(kEffectAnimations.size());
    makeStage(columns * kCell * 2, kCell * 2);
    ASSERT_TRUE(loadSkeleton("animals", kAnimationSet));
    ASSERT_TRUE(loadSkeleton("items", "items_effects_back"));
    ASSERT_TRUE(loadSkeleton("items", "items_effects_top"));

    std::vector<Widget*> layers;
    for (int i = 0; i < columns; ++i) {
        // The middle of a column 480 points wide: for i = 1, x is 1.5 * 480 = 720, and y is 480 -
        // 50 = 430.
        const double x = (i + 0.5) * kCell * 2, y = kCell * 2 - 50.0;
        // The order back, figure, top matters twice: it is the order in which they join the stage,
        // and it fixes the places in widgets that the index i * 3 + k relies on below.
        Widget& back = widget("items_effects_back", "", x, y);
        Widget& figure = widget(kAnimationSet, kAnimationSet, x, y);
        Widget& top = widget("items_effects_top", "", x, y);
        for (Widget* layer : {&back, &figure, &top}) {
            ASSERT_TRUE(layer->isReady());
            for (const std::string& animation : kAnimations)
                EXPECT_TRUE(layer->changeAnimation(animation, 0).ok()) << animation;
            ASSERT_TRUE(layer->changeAnimation("wait1", 0).ok());
        }
        // Only the effect layers are listed, so they can be hidden and shown again while the
        // figures stay in sight.
        layers.push_back(&back);
        layers.push_back(&top);
    }
    runtime.step();
    // At rest the layers draw nothing: only the figures are seen.
    for (Widget* layer : layers)
        layer->content()->setVisible(false);
    // The clock does not run between this frame and the next, so the figures hold the same pose
    // and a difference in the count comes from the layers.
    const SdlRenderer::Frame figuresOnly = draw();
    for (Widget* layer : layers)
        layer->content()->setVisible(true);
    const SdlRenderer::Frame atRest = draw();
    EXPECT_EQ(drawnPixels(atRest), drawnPixels(figuresOnly));

    // Column i has the widgets i * 3 to i * 3 + 2, so column 2 sets numbers 6, 7 and 8 to
    // "attack". The figure changes along with its two layers.
    for (int i = 0; i < columns; ++i)
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(widgets[static_cast<std::size_t>(i * 3 + k)]
                            ->changeAnimation(kEffectAnimations[i], 0, 1, 1)
                            .ok());
    runtime.step();
    runtime.advance(0.5);
    const SdlRenderer::Frame playing = draw();
    writeShot("items_effects");
    // Each column is measured against the same column with the figure alone at rest, and must draw
    // over 300 pixels more.
    for (int i = 0; i < columns; ++i)
        EXPECT_GT(drawnPixels(playing, i * kCell * 2, 0, kCell * 2, kCell * 2),
                  drawnPixels(figuresOnly, i * kCell * 2, 0, kCell * 2, kCell * 2) + 300)
            << kEffectAnimations[i] << " shows no effect";
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

} // namespace
