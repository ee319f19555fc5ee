/*
 * Runs the texture steps of the start-up chain, the two view steps and then animals and items, on
 * packs written to the fixture's folder, and checks which atlases and skeletons end up in
 * GetVantelAssets. A step starts its loads when it runs and hands on after settle() has delivered
 * them, so the tests look at the events on both sides of that call. Packs that are missing or
 * broken leave warnings in loading order, which lets the tests read the order from the log without
 * any pack on disk. The items step ends the chain: it sets LOADING_FINISH and sends no further
 * event.
 */
#include "controllers/commands/startUp/CmdLoadAnimals.hpp"
#include "controllers/commands/startUp/CmdLoadItems.hpp"
#include "controllers/commands/startUp/CmdLoadTexturesBase.hpp"
#include "controllers/commands/startUp/CmdLoadTexturesStartUp.hpp"

#include "models/ModelAnimals.hpp"
#include "models/vos/VOAnimal.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "game/controllers/commands/startUp/LoadingFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

class CmdLoadTexturesTest : public LoadingFixture {
protected:
    // A catalogue of animals of these family and type pairs, in catalogue order.
    void catalogue(const std::vector<std::pair<std::string, std::string>>& animals)
    {
        auto model = std::make_shared<ModelAnimals>();
        ModelAnimals::Animals list;
        // The pack name comes from these two values joined by an underscore: family "lamb" and
        // type "farmer" ask for lamb_farmer.
        for (const auto& [family, type] : animals) {
            auto animal = std::make_shared<VOAnimal>();
            animal->setFamily(family);
            animal->setType(type);
            list.push_back(animal);
        }
        model->setAnimals(std::move(list));
        // The animals step finds its catalogue through the injector, so the model must be mapped
        // before the step runs.
        injector->mapValue<ModelAnimals>(model);
    }

    // Gives -1 when the atlas or its texture is missing, so a failed load cannot be mistaken for
    // one of the expected scales, 0.8 or 1.
    static double atlasScale(const std::string& name)
    {
        auto atlas = GetVantelAssets::getTextureAtlas(name);
        return atlas && atlas->texture() ? atlas->texture()->scale() : -1;
    }

    // The warnings put pack names in double quotes, so expected names are wrapped the same way
    // before they are compared.
    static std::vector<std::string> quoted(const std::vector<std::string>& names)
    {
        std::vector<std::string> out;
        for (const auto& name : names)
            out.push_back("\"" + name + "\"");
        return out;
    }

    // The packs skipped by any step, in the order the warnings came.
    std::vector<std::string> skippedPacks() const
    {
        const std::string marker = " :: skipped the texture pack ";
        std::vector<std::string> found;
        // Takes lines that begin with "w:" and contain the marker, and keeps what follows it: a
        // line ending in skipped the texture pack "items_back" gives "items_back" with its quotes.
        // The step's name in front is ignored, so animals and items fall into one list.
        for (const std::string& line : log->lines)
            if (auto at = line.find(marker); line.rfind("w:", 0) == 0 && at != std::string::npos)
                found.push_back(line.substr(at + marker.size()));
        return found;
    }

    // This order is part of what is tested, because the skip warnings are compared with it entry
    // by entry.
    static std::vector<std::string> itemPacksInLoadingOrder()
    {
        return {"items_effects_top", "items_effects_back", "items_back", "items_shoulder",
                "items_body",        "items_foot",         "items_head"};
    }
};

// One view step with what it must do: type is the event that requests it, next is the event it
// must send, and the two marks are the process-time names checked around it.
struct ViewStep {
    const char* command;
    const char* type;
    std::vector<std::string> packs; // in loading order
    const char* next;
    const char* ownMark;
    const char* nextMark;
};

const std::vector<ViewStep> kViewSteps = {
    {"CmdLoadTexturesBase",
     EventStartUp::CMD_LOAD_TEXTURES_BASE,
     {"hud", "popupBase", "buttons"},
     EventStartUp::CMD_INIT_PARSE,
     "CMD_LOAD_TEXTURES_BASE",
     "CMD_INIT_PARSE"},
    {"CmdLoadTexturesStartUp",
     EventStartUp::CMD_LOAD_TEXTURES_STARTUP,
     {"ftu", "homeScreen", "background", "header"},
     EventStartUp::CMD_LOAD_ANIMALS,
     "CMD_LOAD_TEXTURES_STARTUP",
     "CMD_LOAD_ANIMALS"},
};

class ViewSteps : public CmdLoadTexturesTest {
protected:
    // The command is a template argument and cannot come from the table, so the name selects it
    // here. A name other than CmdLoadTexturesBase runs the start-up step, so a new row for another
    // command needs its own branch.
    void runStep(const ViewStep& step)
    {
        if (std::string(step.command) == "CmdLoadTexturesBase")
            run<CmdLoadTexturesBase>(step.type);
        else
            run<CmdLoadTexturesStartUp>(step.type);
    }
};

TEST_F(ViewSteps, RegisterEveryAtlasAtTheStageScaleAndHandOnOnce)
{
    for (const ViewStep& step : kViewSteps) {
        SCOPED_TRACE(step.command);
        // Both steps share one fixture, so events heard from the step before must be dropped
        // first.
        heard.clear();
        for (const auto& name : step.packs)
            writeViewPack(name);
        ProcessTime::start(step.ownMark);
        runStep(step);
        EXPECT_TRUE(heard.empty()) << "handed on before its loads";
        settle();
        for (const auto& name : step.packs) {
            EXPECT_DOUBLE_EQ(atlasScale(name), 0.8) << name;
            // Once the atlas is registered the packed bytes must no longer be held by the
            // BinManager.
            EXPECT_FALSE(BinManager::getInstance().binExist(name)) << name << ": the pack is released";
        }
        EXPECT_EQ(heard, std::vector<std::string>{step.next});
        expectMarks(step.ownMark, {step.nextMark});
        // The same request is sent again after the step has finished, and the count of the next
        // event must stay at one.
        send(step.type);
        settle();
        EXPECT_EQ(count(step.next), 1u) << "a second request runs nothing";
    }
    EXPECT_EQ(log->count("w:"), 0u);
}

TEST_F(ViewSteps, AskForTheirPacksLastListedFirstAndGoOnWhenNoneIsThere)
{
    for (const ViewStep& step : kViewSteps) {
        SCOPED_TRACE(step.command);
        heard.clear();
        runStep(step);
        settle();
        // No pack was written, so each one is skipped, and the order of the warnings shows the
        // order in which the packs were asked for.
        EXPECT_EQ(warnings(std::string(step.command) + " :: skipped the texture pack "), quoted(step.packs));
        EXPECT_EQ(heard, std::vector<std::string>{step.next});
    }
}

TEST_F(ViewSteps, AMissingAndACorruptPackAreSkippedAndTheOthersStillLoad)
{
    writeViewPack("ftu");
    writeCorrupt("textures/HD/views/homeScreen.bin");
    writeViewPack("background");
    // "header" is missing.
    run<CmdLoadTexturesStartUp>(EventStartUp::CMD_LOAD_TEXTURES_STARTUP);
    settle();
    // One pack is unreadable and one is absent; both get the same skip warning, and ftu and
    // background, listed among them, still load.
    EXPECT_EQ(warnings("CmdLoadTexturesStartUp :: skipped the texture pack "),
              quoted({"homeScreen", "header"}));
    EXPECT_TRUE(GetVantelAssets::existTextureAtlas("ftu"));
    EXPECT_TRUE(GetVantelAssets::existTextureAtlas("background"));
    EXPECT_FALSE(BinManager::getInstance().binExist("homeScreen"));
    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_LOAD_ANIMALS});
}

TEST_F(CmdLoadTexturesTest, EveryCatalogueAnimalLastFirstThenTheItemGroupsThenLoadingHasFinished)
{
    catalogue({{"lamb", "farmer"}, {"lamb", "viking"}, {"sheep", "farmer"}});
    // The animals step reaches the items step through its event, so the second command must be
    // mapped before the first one runs.
    map<CmdLoadItems>(EventStartUp::CMD_LOAD_ITEMS);
    // The items step closes this timing at the very end; the log line checked last depends on it
    // having been started.
    ProcessTime::start("PRELOADER");
    ProcessTime::start("CMD_LOAD_ANIMALS");
    run<CmdLoadAnimals>(EventStartUp::CMD_LOAD_ANIMALS);
    settle();

    // The catalogue is walked from its end, so the third animal, sheep_farmer, comes first and
    // lamb_farmer last, followed by the seven item packs.
    std::vector<std::string> order = {"sheep_farmer", "lamb_viking", "lamb_farmer"};
    for (const auto& item : itemPacksInLoadingOrder())
        order.push_back(item);
    EXPECT_EQ(skippedPacks(), quoted(order));
    // Three of the ten skipped packs belong to the animals step; the rest are the items step's
    // own.
    EXPECT_EQ(warnings("CmdLoadAnimals :: skipped").size(), 3u);

    EXPECT_EQ(heard, std::vector<std::string>{EventStartUp::CMD_LOAD_ITEMS}) << "the last step sends nothing";
    EXPECT_TRUE(ConfigApplication::LOADING_FINISH) << "set although no pack loaded";
    expectMarks("CMD_LOAD_ANIMALS", {});
    expectMarks("CMD_LOAD_ITEMS", {});
    EXPECT_EQ(log->count("i:ProcessTime : PRELOADER -> time"), 1u);
}

TEST_F(CmdLoadTexturesTest, AFigurePackIsHeldUnderItsNamesWithItsArmatureRenamedAndAtScaleOne)
{
    catalogue({{"lamb", "farmer"}});
    writeSkeletonPack("animals", "lamb_farmer");
    for (const auto& item : itemPacksInLoadingOrder())
        writeSkeletonPack("items", item);
    map<CmdLoadItems>(EventStartUp::CMD_LOAD_ITEMS);
    run<CmdLoadAnimals>(EventStartUp::CMD_LOAD_ANIMALS);
    // Loads are still outstanding here, so the flag must not be set yet.
    EXPECT_FALSE(ConfigApplication::LOADING_FINISH);
    settle();

    std::vector<std::string> packs = itemPacksInLoadingOrder();
    packs.push_back("lamb_farmer");
    for (const auto& name : packs) {
        SCOPED_TRACE(name);
        const platform::xml::XmlDocument* skeleton = GetVantelAssets::getXML(name + "_skeleton");
        ASSERT_NE(skeleton, nullptr);
        // The armature takes the pack's name, whatever the skeleton file called it, so that each
        // figure can be found by that name.
        EXPECT_EQ(skeleton->root().child("armature").attribute("name"), name);
        ASSERT_NE(GetVantelAssets::getXML(name), nullptr);
        EXPECT_EQ(GetVantelAssets::getXML(name)->root().name(), "TextureAtlas");
        EXPECT_TRUE(GetVantelAssets::existATF(name));
        EXPECT_DOUBLE_EQ(atlasScale(name), 1.0) << "figures ignore the stage's scale factor";
        EXPECT_FALSE(BinManager::getInstance().binExist(name));
    }
    EXPECT_TRUE(ConfigApplication::LOADING_FINISH);
    EXPECT_EQ(log->count("w:CmdLoad"), 0u);
}

TEST_F(CmdLoadTexturesTest, BrokenItemPacksAreSkippedAndLoadingStillFinishes)
{
    // All seven packs are written whole first and four are then spoilt, each in its own way:
    // unreadable bytes, no file, no skeleton and a skeleton without an armature.
    for (const auto& item : itemPacksInLoadingOrder())
        writeSkeletonPack("items", item);
    writeCorrupt("textures/HD/items/items_back.bin");
    std::filesystem::remove(appDir() / "textures/HD/items/items_foot.bin");
    writeSkeletonPack("items", "items_body", false);
    PackedFile noArmature;
    noArmature.add("skeleton.xml", parse("<skeleton/>"));
    noArmature.add("texture.xml", layout());
    noArmature.add("texture.atf", png());
    writeFile("textures/HD/items/items_head.bin", noArmature.pack(false));

    run<CmdLoadItems>(EventStartUp::CMD_LOAD_ITEMS);
    settle();
    // The spoilt packs are third, fifth, sixth and seventh in loading order, so items_shoulder
    // loads after a failure and must not be affected by it.
    EXPECT_EQ(warnings("CmdLoadItems :: skipped the texture pack "),
              quoted({"items_back", "items_body", "items_foot", "items_head"}));
    EXPECT_EQ(log->count("w:CmdLoadItems :: the texture pack \"items_body\" lacks skeleton.xml"), 1u);
    EXPECT_EQ(log->count("w:CmdLoadItems :: the texture pack \"items_head\" holds a skeleton without"), 1u);
    for (const char* loaded : {"items_effects_top", "items_effects_back", "items_shoulder"})
        EXPECT_TRUE(GetVantelAssets::existTextureAtlas(loaded)) << loaded;
    // These packs do open and hold a texture.xml, so this shows that the contents are checked
    // before any part is registered.
    for (const char* skipped : {"items_body", "items_head"})
        EXPECT_FALSE(GetVantelAssets::existXML(skipped)) << skipped << ": nothing of a broken pack is held";
    EXPECT_TRUE(ConfigApplication::LOADING_FINISH);
}

} // namespace
} // namespace bramble::test
