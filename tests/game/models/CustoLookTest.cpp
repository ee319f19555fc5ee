/*
 * Prices, refuses and applies customised looks by comparing a stored animal with an edited copy of
 * it. The tests start from the same lamb, change a copy and hand both to CustoLook, which takes
 * them side by side and is never built as an object here. Price depends on which groups of fields
 * differ, while refusal gives back an empty text for a look that may be taken. The case tables run
 * in loops that name the current case, so a failure tells which row broke.
 */
#include "models/CustoLook.hpp"

#include "models/vos/VOAnimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace bramble::test {
namespace {

// A stored lamb with five entries per palette, the fifth never offered.
VOAnimal storedLamb()
{
    VOAnimal vo;
    vo.setId(3);
    vo.setName("Daisy");
    vo.setEyesColors({0x111111, 0x222222, 0x333333, 0x444444, 0x555555});
    vo.setSkinColors({0xA00000, 0xB00000, 0xC00000, 0xD00000, 0xE00000});
    vo.setCoatColors({0x00A000, 0x00B000, 0x00C000, 0x00D000, 0x00E000});
    // Each chosen colour is the first entry of its palette and the sizes below are 1, so setting
    // these values again must count as no change.
    vo.setEyesColor(0x111111);
    vo.setSkinColor(0xA00000);
    vo.setCoatColor(0x00A000);
    vo.setBodySize(1);
    vo.setHeadSize(1);
    vo.setNoseSize(1);
    vo.setPurchased(true);
    vo.setAdopted(true);
    return vo;
}

using Change = std::function<void(VOAnimal&)>;

TEST(CustoLook, EachChangedGroupCostsTenOnce)
{
    struct Case {
        const char* name;
        Change change;
        // Name, colours and sizes are three groups at 10 each, however many fields of a group
        // differ. Two colours and a body size make 10 + 10 = 20, and all seven fields changed
        // still make 30.
        int price;
    };
    const Case cases[] = {
        {"nothing", [](VOAnimal&) {}, 0},
        {"a colour chosen again and a slider brought back",
         [](VOAnimal& vo) {
             vo.setEyesColor(0x111111);
             // Works out to 1, the stored size, so a slider moved and brought back costs nothing.
             vo.setBodySize(0.8 + 0.5 * 0.4);
         },
         0},
        {"the name only", [](VOAnimal& vo) { vo.setName("Bella"); }, 10},
        {"two colours and the body size",
         [](VOAnimal& vo) {
             vo.setEyesColor(0x222222);
             vo.setCoatColor(0x00D000);
             vo.setBodySize(1.2);
         },
         20},
        {"the name, one size and one colour",
         [](VOAnimal& vo) {
             vo.setName("Bella");
             vo.setNoseSize(0.8);
             vo.setSkinColor(0xC00000);
         },
         30},
        {"everything",
         [](VOAnimal& vo) {
             vo.setName("Bella");
             vo.setEyesColor(0x444444);
             vo.setSkinColor(0xD00000);
             vo.setCoatColor(0x00B000);
             vo.setBodySize(1.3);
             vo.setHeadSize(0.9);
             vo.setNoseSize(1.2);
         },
         30},
    };
    const VOAnimal stored = storedLamb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the changes of one row out of the next.
        VOAnimal look = stored;
        c.change(look);
        EXPECT_EQ(CustoLook::price(stored, look), c.price);
        // A look is unchanged exactly when its price is 0, so the expected price serves for both
        // checks.
        EXPECT_EQ(CustoLook::unchanged(stored, look), c.price == 0);
        EXPECT_EQ(CustoLook::refusal(stored, look), "");
    }
}

TEST(CustoLook, OnlyALookTheScreenOffersIsTaken)
{
    struct Case {
        const char* name;
        Change change;
        const char* reason; // a part of the refusal
    };
    // Name length counts characters, not bytes: eleven two-byte letters are 22 bytes but are
    // reported as 11. The fifth eye colour is in the palette and still refused, and 0xB00000 is a
    // skin colour, so each colour is held against the offered part of its own palette. NaN
    // compares false with every bound, so a check that only asks "below or above" would let it
    // through.
    const Case cases[] = {
        {"an empty name", [](VOAnimal& vo) { vo.setName(""); }, "name of 0"},
        {"an 11-letter name", [](VOAnimal& vo) { vo.setName("Abcdefghijk"); }, "name of 11"},
        {"11 characters of two bytes each", [](VOAnimal& vo) { vo.setName("ééééééééééé"); }, "name of 11"},
        {"the fifth eye colour", [](VOAnimal& vo) { vo.setEyesColor(0x555555); }, "eyes colour 0x555555"},
        {"a skin colour of no palette", [](VOAnimal& vo) { vo.setSkinColor(0x123456); }, "skin colour"},
        {"a coat colour of another palette", [](VOAnimal& vo) { vo.setCoatColor(0xB00000); }, "coat colour"},
        {"a body too small", [](VOAnimal& vo) { vo.setBodySize(0.7); }, "body size"},
        {"a body too large", [](VOAnimal& vo) { vo.setBodySize(1.4); }, "body size"},
        {"a head above 1.2", [](VOAnimal& vo) { vo.setHeadSize(1.3); }, "head size"},
        {"a head below 0.9", [](VOAnimal& vo) { vo.setHeadSize(0.8); }, "head size"},
        {"a nose above 1.2", [](VOAnimal& vo) { vo.setNoseSize(1.25); }, "nose size"},
        {"a nose of no number", [](VOAnimal& vo) { vo.setNoseSize(std::nan("")); }, "nose size"},
    };
    const VOAnimal stored = storedLamb();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VOAnimal look = stored;
        c.change(look);
        // An empty refusal fails here too, since no fragment can be found in it.
        EXPECT_NE(CustoLook::refusal(stored, look).find(c.reason), std::string::npos)
            << CustoLook::refusal(stored, look);
    }
}

TEST(CustoLook, TheEdgesOfWhatTheScreenOffersAreTaken)
{
    const VOAnimal stored = storedLamb();
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"a one-letter name", [](VOAnimal& vo) { vo.setName("A"); }},
        {"ten letters", [](VOAnimal& vo) { vo.setName("Abcdefghij"); }},
        {"ten characters of two bytes each", [](VOAnimal& vo) { vo.setName("éééééééééé"); }},
        {"the fourth colour of each palette",
         [](VOAnimal& vo) {
             vo.setEyesColor(0x444444);
             vo.setSkinColor(0xD00000);
             vo.setCoatColor(0x00D000);
         }},
        // As the sliders compute them: a hair off the one-decimal bound.
        {"every bound, with the sliders' rounding",
         [](VOAnimal& vo) {
             vo.setBodySize(0.8 + (1.3 - 0.8) * 1.0);
             vo.setHeadSize(0.1 * 9);
             // In doubles 0.7 + 0.1 comes out just under 0.8, so an exact comparison with that
             // bound would refuse a nose the slider can produce.
             vo.setNoseSize(0.7 + 0.1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VOAnimal look = stored;
        c.change(look);
        EXPECT_EQ(CustoLook::refusal(stored, look), "");
    }

    // What is stored already is never refused, even outside what the screen offers now.
    VOAnimal odd = stored;
    // The fifth coat colour and a head of 1.5 would both be refused as new choices. Here they sit
    // on the stored side and the copy keeps them, so only the name differs and only its 10 is
    // charged.
    odd.setCoatColor(0x00E000);
    odd.setHeadSize(1.5);
    VOAnimal renamed = odd;
    renamed.setName("Bella");
    EXPECT_EQ(CustoLook::refusal(odd, renamed), "");
    EXPECT_EQ(CustoLook::price(odd, renamed), 10);
}

TEST(CustoLook, TheAppliedLookIsTheStoredAnimalWithTheSevenFieldsOnly)
{
    const VOAnimal stored = storedLamb();
    VOAnimal look = stored;
    look.setName("Bella");
    look.setEyesColor(0x222222);
    look.setSkinColor(0xB00000);
    look.setCoatColor(0x00C000);
    look.setBodySize(1.1);
    look.setHeadSize(0.9);
    // Differs from the stored 1 by far less than a slider step, so the result must hold the stored
    // value itself.
    look.setNoseSize(1.0 + 1e-9);
    // Nothing else may come from the request.
    look.setAdopted(false);
    look.setPurchased(false);
    look.setEquipped(true);
    look.setPriceHard(0);
    look.setDateOfPurchase(12345);
    look.setEyesColors({0x222222});
    look.setAnimalsItemsIds({1, 2, 3});

    // Returned by pointer, so the null check has to stop the test before the reads below.
    auto applied = CustoLook::applied(stored, look);
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(applied->name(), "Bella");
    EXPECT_EQ(applied->eyesColor(), 0x222222u);
    EXPECT_EQ(applied->skinColor(), 0xB00000u);
    EXPECT_EQ(applied->coatColor(), 0x00C000u);
    EXPECT_DOUBLE_EQ(applied->bodySize(), 1.1);
    EXPECT_DOUBLE_EQ(applied->headSize(), 0.9);
    EXPECT_EQ(applied->noseSize(), 1.0) << "a hair off the stored size is the stored size";
    EXPECT_TRUE(applied->adopted());
    EXPECT_TRUE(applied->purchased());
    EXPECT_FALSE(applied->equipped());
    EXPECT_EQ(applied->priceHard(), stored.priceHard());
    EXPECT_EQ(applied->dateOfPurchase(), stored.dateOfPurchase());
    // The look cut its palette down to one colour, yet the result must carry all five stored ones.
    EXPECT_EQ(applied->eyesColors(), stored.eyesColors());
    // The stored lamb was given no item ids, so an empty list proves that 1, 2 and 3 were dropped.
    EXPECT_TRUE(applied->animalsItemsIds().empty());
}

} // namespace
} // namespace bramble::test
