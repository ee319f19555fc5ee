/*
 * Drives the two customisation commands over a real bus and real models and checks what comes of
 * each request: the requests and notices heard, the balance, the record in the model and the
 * record a second game reads from the database. A test sends a changed copy of the stored animal;
 * the mapped command answers during the dispatch, and the listeners turn what it asks for into
 * lines of heard, so one comparison fixes both content and order. setHard and adoptFirst prepare
 * the player and the animal and then empty heard, so they have to come before the request under
 * test.
 */
#include "controllers/commands/animal/CmdBuyCustoAnimal.hpp"
#include "controllers/commands/animal/CmdConfirmCustoAnimal.hpp"
#include "controllers/commands/build/datas/DataBuilderConfirmCusto.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "config/ConfigFacebook.hpp"
#include "models/CustoLook.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOFacebookShare.hpp"
#include "models/vos/VOSocial.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/audio/SilentMixer.hpp"
#include "platform/mvc/CommandMap.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "support/GameState.hpp"
#include "support/MoFile.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"
#include "support/models/PlayerModelsFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble::test {
namespace {

using Heard = std::vector<std::string>;
using Change = std::function<void(VOAnimal&)>;

// The game's models from its data files on one bus with the two customisation commands mapped.
// Every save request really writes the database; what the commands ask for is heard as text:
// "save 1", "shop", "home <transition>", "confirm <price of the look against the stored animal>",
// "share <action> <object> <title> <picture>", "updated <id> <name>".
class CustoCommandsTest : public PlayerModelsFixture {
protected:
    // The base fixture goes first because the game is built on the storage it provides. The
    // assertions at the end are fatal: when the starting animal is not as the tests count on, the
    // test body does not run.
    void SetUp() override
    {
        PlayerModelsFixture::SetUp();
        // The audio engine, the log and the translations are reached through static calls and
        // outlive a single test, so the engine is emptied before the silent mixer goes in, and
        // TearDown clears all three.
        AudioEngine::reset();
        AudioEngine::installMixer(std::make_shared<platform::audio::SilentMixer>());
        Log::addLogger(logger);
        // The title names Sheep_Name twice, so filling in only the first place would show: for
        // Bella the expected text is "Bella joins! Hi Bella". The two descriptions differ so that
        // the share listener can tell which story was picked.
        platform::text::Translations::install(
            platform::text::MoCatalogue::parse(
                testing_support::moFile({{"OG_IMPLICIT_BRAMBLE_TITLE", "Sheep_Name joins! Hi Sheep_Name"},
                                         {"OG_IMPLICIT_BRAMBLE_DESCRIPTION", "A new racer"},
                                         {"OG_EXPLICIT_CUSTOMIZE_SHEEP_TITLE", "New look"},
                                         {"OG_EXPLICIT_CUSTOMIZE_SHEEP_DESCRIPTION", "Come and see"}}))
                .value());
        testing_support::GameState::loadDataFiles(testing_support::assetsDir());
        state = std::make_unique<testing_support::GameState>(_storage);
        // The save listener writes to this database and reread pulls from it, so it is built
        // before any request is sent.
        state->save->buildDB();
        commands = std::make_unique<platform::mvc::CommandMap>(state->bus, state->injector);
        commands->mapEvent<CmdConfirmCustoAnimal, EventAnimal>(EventAnimal::CMD_CONFIRM_CUSTO);
        commands->mapEvent<CmdBuyCustoAnimal, EventAnimal>(EventAnimal::CMD_BUY_CUSTO);
        auto& bus = *state->bus;
        // The save runs inside the dispatch, at the very moment the command asks for it. A command
        // that asked before it had updated the model would write the old record, and the reread
        // checks after the request would fail.
        bus.addEventListener(EventApplication::CMD_SAVE, [this](platform::Event& event) {
            const int version = static_cast<EventApplication&>(event).dataValue().toInt();
            heard.push_back("save " + std::to_string(version));
            EXPECT_TRUE(state->save->saveDB(version == 1).ok());
        });
        bus.addEventListener(EventUI::CMD_BUILD_CREDITS, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            EXPECT_EQ(ui.clazz().name(), "ViewCredits");
            EXPECT_EQ(ui.layer(), "popup");
            EXPECT_EQ(ui.transition(), "SHOW");
            EXPECT_EQ(ui.dataBuilder(), nullptr);
            heard.push_back("shop");
        });
        bus.addEventListener(EventUI::CMD_BUILD_HOME, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            EXPECT_EQ(ui.clazz().name(), "ViewHome");
            EXPECT_EQ(ui.layer(), "screen");
            EXPECT_EQ(ui.dataBuilder(), nullptr);
            heard.push_back("home " + ui.transition());
        });
        // A fatal assertion leaves only this lambda, not the test. No "confirm" line is added
        // then, so the comparison of heard fails as well.
        bus.addEventListener(EventUI::CMD_BUILD_CONFIRM_CUSTO, [this](platform::Event& event) {
            auto& ui = static_cast<EventUI&>(event);
            EXPECT_EQ(ui.clazz().name(), "ViewConfirmCusto");
            EXPECT_EQ(ui.layer(), "popup");
            EXPECT_EQ(ui.transition(), "RightToLeft");
            confirming = std::dynamic_pointer_cast<DataBuilderConfirmCusto>(ui.dataBuilder());
            ASSERT_NE(confirming, nullptr);
            ASSERT_NE(confirming->animal, nullptr);
            // The price is worked out here from the look handed to the pop-up and the animal
            // stored at that moment. It is not a number the command sends.
            heard.push_back("confirm " + std::to_string(CustoLook::price(*stored(), *confirming->animal)));
        });
        // An absent field becomes an empty string, so it shows as a gap in the line instead of
        // throwing. The expected description follows the action type: "unlock" goes with the new
        // racer text, any other action with the customisation text.
        bus.addEventListener(EventSocial::CMD_SHARE, [this](platform::Event& event) {
            auto social = static_cast<EventSocial&>(event).social();
            ASSERT_TRUE(social && social->facebookShare());
            const auto& story = *social->facebookShare();
            EXPECT_FALSE(story.isExplicit());
            EXPECT_EQ(story.link(), ConfigFacebook::SHARE_LINK());
            EXPECT_EQ(story.description().value_or(""),
                      story.action_type() == "unlock" ? "A new racer" : "Come and see");
            heard.push_back("share " + story.action_type().value_or("") + " " +
                            story.object_id().value_or("") + " " + story.title().value_or("") + " " +
                            story.pictureUrl().value_or(""));
        });
        // The notice carries a record other than the model's own, so a listener that changes what
        // it receives does not change the stored animal.
        bus.addEventListener(EventAnimal::UPDATED, [this](platform::Event& event) {
            auto animal = static_cast<EventAnimal&>(event).animal();
            ASSERT_NE(animal, nullptr);
            EXPECT_NE(animal, stored()) << "a copy goes out";
            heard.push_back("updated " + std::to_string(animal->id()) + " " + animal->name());
        });
        user = state->get<ModelUser>();
        animals = state->get<ModelAnimals>();
        ASSERT_NE(animals->animal(), nullptr);
        ASSERT_TRUE(animals->animal()->purchased()) << "a new game owns its first lamb";
        ASSERT_FALSE(animals->animal()->adopted());
        // The tests pick colours by index up to 3, and the helpers read them with at(), which
        // throws beyond the end. Four entries in each palette are therefore a precondition.
        ASSERT_GE(animals->animal()->eyesColors().size(), 4u);
        ASSERT_GE(animals->animal()->skinColors().size(), 4u);
        ASSERT_GE(animals->animal()->coatColors().size(), 4u);
        // Comes last, since it also empties heard and the log of what the set-up itself led to.
        setHard(0);
    }

    void TearDown() override
    {
        // The command map was built over the bus and injector of the state, so it goes before the
        // state, and the state goes before the base fixture takes down the storage.
        commands.reset();
        state.reset();
        platform::text::Translations::clear();
        Log::reset();
        AudioEngine::reset();
        PlayerModelsFixture::TearDown();
    }

    // Sets the balance through a cloned user and the model's update, sets the tutorial value to 1,
    // which stands for a finished tutorial, and then empties heard and the log. Counts of warnings
    // taken later therefore start from this call.
    void setHard(int hard)
    {
        auto clone = user->getClonedUser();
        clone->setHardMoney(hard);
        clone->setFtu(1);
        user->update(clone);
        heard.clear();
        logger->lines.clear();
    }
    // Sets the flag directly on the stored record and does not save. The database learns of it
    // only when a command asks for a save, which lets a test tell memory and database apart.
    void adoptFirst()
    {
        stored()->setAdopted(true);
        heard.clear();
    }

    // Asks the model again on each call, because a command may replace the record. Comparing the
    // result with a pointer taken earlier tells whether that happened.
    std::shared_ptr<VOAnimal> stored() const { return animals->animal(); }
    int hard() const { return user->user()->hardMoney(); }

    // The preview as the customisation screen sends it: a copy of the stored animal, changed.
    std::shared_ptr<VOAnimal> preview(const Change& change) const
    {
        // The change is made on a clone; made on the stored record, it would leave the command no
        // difference to find or price.
        auto look = stored()->cloneAnimal();
        change(*look);
        return look;
    }
    void send(const char* type, std::shared_ptr<VOAnimal> look)
    {
        EventAnimal request(type, nullptr, std::move(look));
        state->bus->dispatchEvent(request);
    }
    void confirm(const Change& change) { send(EventAnimal::CMD_CONFIRM_CUSTO, preview(change)); }
    void pay(const Change& change) { send(EventAnimal::CMD_BUY_CUSTO, preview(change)); }

    // The animal as the database holds it, read by a fresh game.
    std::shared_ptr<VOAnimal> reread(std::int32_t id) const
    {
        // A second game on the same storage has none of the first one's records in memory, so its
        // answer comes from what was saved. The shared pointer keeps the record alive after this
        // local game is gone.
        testing_support::GameState again(_storage);
        again.save->pullDB();
        return again.get<ModelAnimals>()->getAnimalById(id, true);
    }

    std::uint32_t eyes(std::size_t i) const { return stored()->eyesColors().at(i); }
    std::uint32_t skin(std::size_t i) const { return stored()->skinColors().at(i); }
    std::uint32_t coat(std::size_t i) const { return stored()->coatColors().at(i); }

    std::shared_ptr<testing_support::RecordingLogger> logger =
        std::make_shared<testing_support::RecordingLogger>();
    std::unique_ptr<testing_support::GameState> state;
    std::unique_ptr<platform::mvc::CommandMap> commands;
    std::shared_ptr<ModelUser> user;
    std::shared_ptr<ModelAnimals> animals;
    // Holds the data of the last confirmation pop-up. A test that sends several requests resets it
    // in between, or an earlier pop-up would pass for a new one.
    std::shared_ptr<DataBuilderConfirmCusto> confirming;
    Heard heard;
};

// With a balance of 0, an animal not yet adopted takes a new name, colours and size without a
// price or a pop-up, and the same request marks it adopted.
TEST_F(CustoCommandsTest, TheFirstAdoptionTakesTheLookAndNameForFreeAndShares)
{
    setHard(0);
    const auto before = stored();
    const std::int32_t id = before->id();
    confirm([this](VOAnimal& vo) {
        vo.setName("Bella");
        vo.setEyesColor(eyes(1));
        vo.setCoatColor(coat(3));
        vo.setHeadSize(1.2);
    });
    const std::string picture = "OG_Unlockasheep_" + std::to_string(id) + ".png";
    // The order is part of the check: share, save, notice, home. The paid path below sends the
    // notice first and the share after it, so the two expectations are not interchangeable.
    EXPECT_EQ(heard, (Heard{"share unlock new_sheep Bella joins! Hi Bella " + picture, "save 1",
                            "updated " + std::to_string(id) + " Bella", "home RightToLeft"}));
    EXPECT_EQ(hard(), 0) << "nothing charged";
    EXPECT_EQ(logger->count("w:"), 0u);
    // before keeps the old record alive, so a new record cannot reuse its address and different
    // pointers do mean different records.
    EXPECT_NE(stored(), before) << "the look replaced the stored record";
    // The same checks run on the record in memory and on the one read back, which shows that the
    // save came after the look was stored.
    for (const auto& vo : {stored(), reread(id)}) {
        ASSERT_NE(vo, nullptr);
        EXPECT_TRUE(vo->adopted());
        EXPECT_TRUE(vo->purchased());
        EXPECT_EQ(vo->name(), "Bella");
        EXPECT_EQ(vo->eyesColor(), eyes(1));
        EXPECT_EQ(vo->coatColor(), coat(3));
        EXPECT_DOUBLE_EQ(vo->headSize(), 1.2);
    }
}

TEST_F(CustoCommandsTest, AnUnchangedLookGoesHomeBackwardsAndStoresNothing)
{
    adoptFirst();
    const auto before = stored();
    const std::string name = before->name();
    // A slider moved and brought back, a colour chosen again.
    confirm([this](VOAnimal& vo) {
        // The sum is 1.0, which has to count as the stored body size for the look to be unchanged.
        vo.setBodySize(0.8 + 0.5 * 0.4);
        vo.setEyesColor(stored()->eyesColor());
    });
    EXPECT_EQ(heard, Heard{"home LeftToRight"});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(stored()->name(), name);
    // The name is compared with the one noted before the request, so a write of some other look
    // would show here even if the model had stayed the same.
    EXPECT_EQ(reread(before->id())->name(), name) << "nothing was written";
}

// Prices go by kind of change, not by number of changes: a name costs 10, colours 10 together and
// sizes 10 together. Two colours and a body size make 10 + 10 = 20, while a name, a size and a
// colour make 30.
TEST_F(CustoCommandsTest, AChangedLookAsksForThePopUpWithItsPriceAndStoresNothing)
{
    adoptFirst();
    const auto before = stored();
    struct Case {
        const char* name;
        Change change;
        const char* heard;
    };
    const Case cases[] = {
        {"the name only", [](VOAnimal& vo) { vo.setName("Bella"); }, "confirm 10"},
        {"two colours and the body size",
         [this](VOAnimal& vo) {
             vo.setSkinColor(skin(2));
             vo.setCoatColor(coat(1));
             vo.setBodySize(1.3);
         },
         "confirm 20"},
        {"the name, one size and one colour",
         [this](VOAnimal& vo) {
             vo.setName("Bella");
             vo.setNoseSize(0.8);
             vo.setEyesColor(eyes(3));
         },
         "confirm 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are emptied for each case, so a case that brings up no pop-up cannot pass on the
        // result of the one before.
        heard.clear();
        confirming.reset();
        confirm(c.change);
        EXPECT_EQ(heard, Heard{c.heard});
        ASSERT_NE(confirming, nullptr);
        EXPECT_NE(confirming->animal, stored()) << "the pop-up gets a copy";
        EXPECT_EQ(confirming->oldAnimal, nullptr) << "the build command fills it";
        EXPECT_EQ(stored(), before);
        // A balance of 0 does not stop the pop-up from being asked for; the balance is looked at
        // when the player pays.
        EXPECT_EQ(hard(), 0);
    }
}

// A name and a colour cost 10 + 10 = 20, exactly the balance, so this is the edge where paying
// still succeeds and leaves 0.
TEST_F(CustoCommandsTest, PayingWithExactlyThePriceLeavesNothingAndStoresTheLook)
{
    adoptFirst();
    setHard(20);
    const std::int32_t id = stored()->id();
    pay([this](VOAnimal& vo) {
        vo.setName("Bella");
        vo.setSkinColor(skin(1));
    });
    EXPECT_EQ(heard,
              (Heard{"updated " + std::to_string(id) + " Bella",
                     "share customise sheep New look OG_Customiseasheep_" + std::to_string(id) + ".png",
                     "save 1", "home RightToLeft"}));
    EXPECT_EQ(hard(), 0);
    EXPECT_TRUE(logger->contains("sounds/sndHardUse.mp3"));
    for (const auto& vo : {stored(), reread(id)}) {
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->name(), "Bella");
        EXPECT_EQ(vo->skinColor(), skin(1));
        EXPECT_TRUE(vo->adopted());
        EXPECT_TRUE(vo->equipped());
    }
    // The new balance has to be written along with the look. Otherwise a restart would give the
    // currency back and keep the look.
    testing_support::GameState again(_storage);
    again.save->pullDB();
    EXPECT_EQ(again.get<ModelUser>()->user()->hardMoney(), 0);
}

TEST_F(CustoCommandsTest, TooLittleOpensTheShopAndChangesNothingUntilTheCurrencyIsThere)
{
    adoptFirst();
    // One short of the 10 a new name costs.
    setHard(9);
    const auto before = stored();
    const auto rename = [](VOAnimal& vo) { vo.setName("Bella"); };
    pay(rename);
    EXPECT_EQ(heard, Heard{"shop"});
    EXPECT_EQ(hard(), 9);
    EXPECT_EQ(stored(), before);
    EXPECT_NE(stored()->name(), "Bella");
    EXPECT_NE(reread(before->id())->name(), "Bella") << "nothing was written";

    // Back from the shop with more: the same confirmation pays.
    setHard(15);
    // preview copies the stored animal afresh, so the second request again differs by the name
    // alone: 15 - 10 leaves 5.
    pay(rename);
    EXPECT_EQ(heard.back(), "home RightToLeft");
    EXPECT_EQ(hard(), 5);
    EXPECT_EQ(stored()->name(), "Bella");
}

// The stored animal wears the look already (paid twice, or a stale pop-up): nothing to charge
// for, so nothing is stored, shared or saved.
TEST_F(CustoCommandsTest, PayingForTheLookAlreadyStoredGoesHomeBackwardsAndChargesNothing)
{
    adoptFirst();
    // The balance covers a charge, so an unchanged 30 shows that the price was nothing and not
    // that the player was too poor.
    setHard(30);
    const auto before = stored();
    pay([this](VOAnimal& vo) { vo.setEyesColor(stored()->eyesColor()); });
    EXPECT_EQ(heard, Heard{"home LeftToRight"});
    EXPECT_EQ(hard(), 30);
    EXPECT_EQ(stored(), before);
}

TEST_F(CustoCommandsTest, TheRequestGivesOnlyTheLookEverythingElseStaysAsStored)
{
    adoptFirst();
    setHard(100);
    // A clone keeps the values as they were, whatever the commands later do to the stored record.
    const auto before = stored()->cloneAnimal();
    // Only the name is new in the look; everything else the request carries is not the player's to set.
    const auto forged = [](VOAnimal& vo) {
        vo.setName("Bella");
        vo.setAdopted(false);
        vo.setPurchased(false);
        vo.setEquipped(false);
        vo.setPriceHard(0);
        vo.setDateOfPurchase(42);
        vo.setEyesColors({0x123456});
        vo.setAnimalsItems({});
        vo.setAnimalsItemsIds({1, 2, 3});
    };
    confirm(forged);
    // Believing the adopted flag in the request would lead to the free first adoption. The stored
    // flag decides, so the name is priced at 10.
    EXPECT_EQ(heard, Heard{"confirm 10"}) << "adopted as stored: no free adoption";
    ASSERT_NE(confirming, nullptr);
    EXPECT_TRUE(confirming->animal->adopted());
    EXPECT_TRUE(confirming->animal->purchased());

    heard.clear();
    pay(forged);
    // 100 - 10 leaves 90: the request's own hard price of 0 plays no part.
    EXPECT_EQ(hard(), 90) << "priced against the stored animal";
    for (const auto& vo : {stored(), reread(before->id())}) {
        ASSERT_NE(vo, nullptr);
        EXPECT_EQ(vo->name(), "Bella");
        EXPECT_TRUE(vo->adopted());
        EXPECT_TRUE(vo->purchased());
        EXPECT_TRUE(vo->equipped());
        EXPECT_EQ(vo->dateOfPurchase(), before->dateOfPurchase());
        EXPECT_TRUE(vo->animalsItemsIds().empty());
    }
    EXPECT_EQ(stored()->priceHard(), before->priceHard());
    EXPECT_EQ(stored()->eyesColors(), before->eyesColors());
    EXPECT_EQ(stored()->animalsItems().size(), before->animalsItems().size());
}

// Each case spoils one value of a look that would otherwise be accepted. The eight cases run for
// both commands and for an animal adopted or not, 32 runs in all, and each has to end in exactly
// one warning with nothing heard or stored.
TEST_F(CustoCommandsTest, ALookTheScreenCannotMakeIsRefusedWithAWarningAndNothingHappens)
{
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"an eye colour not among the first four", [this](VOAnimal& vo) { vo.setEyesColor(eyes(3) + 1); }},
        {"a coat colour of the skin palette", [this](VOAnimal& vo) { vo.setCoatColor(skin(0) ^ 0x010101); }},
        {"a body out of bounds", [](VOAnimal& vo) { vo.setBodySize(1.5); }},
        {"a head out of bounds", [](VOAnimal& vo) { vo.setHeadSize(0.5); }},
        {"a nose out of bounds", [](VOAnimal& vo) { vo.setNoseSize(2); }},
        {"an empty name", [](VOAnimal& vo) { vo.setName(""); }},
        {"an 11-character name", [](VOAnimal& vo) { vo.setName("Bellabellab"); }},
        {"another animal's id", [](VOAnimal& vo) { vo.setId(vo.id() + 1); }},
    };
    for (bool adopted : {false, true}) {
        for (const char* type : {EventAnimal::CMD_CONFIRM_CUSTO, EventAnimal::CMD_BUY_CUSTO}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(type) + ", " + (adopted ? "adopted, " : "new, ") + c.name);
                stored()->setAdopted(adopted);
                setHard(100);
                const auto before = stored();
                const auto look = before->cloneAnimal();
                // The name is set before the case's change, so the look really differs from the
                // stored one and the refusal cannot be mistaken for "unchanged". The two name
                // cases then overwrite it.
                look->setName("Bella");
                c.change(*look);
                send(type, look);
                EXPECT_EQ(heard, Heard{});
                EXPECT_EQ(hard(), 100);
                EXPECT_EQ(stored(), before);
                EXPECT_EQ(stored()->adopted(), adopted);
                EXPECT_NE(stored()->name(), "Bella");
                EXPECT_EQ(logger->count("w:"), 1u);
                EXPECT_TRUE(logger->contains("refused"));
            }
        }
    }
    // The stored record was last set to adopted in memory, so reading back an animal that is not
    // adopted shows that none of the runs saved.
    const auto written = reread(stored()->id());
    EXPECT_NE(written->name(), "Bella") << "nothing was written";
    EXPECT_FALSE(written->adopted());

    // No animal at all, or one not owned.
    for (const char* type : {EventAnimal::CMD_CONFIRM_CUSTO, EventAnimal::CMD_BUY_CUSTO}) {
        SCOPED_TRACE(type);
        setHard(100);
        send(type, nullptr);
        // Ownership is read from the stored record, so the flag is taken away there for one
        // request and given back at once for the next round. The null request and this one each
        // leave a warning, hence the count of 2.
        stored()->setPurchased(false);
        send(type, stored()->cloneAnimal());
        stored()->setPurchased(true);
        EXPECT_EQ(heard, Heard{});
        EXPECT_EQ(logger->count("w:"), 2u);
    }
}

} // namespace
} // namespace bramble::test
