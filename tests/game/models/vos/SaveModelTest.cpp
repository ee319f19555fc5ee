/*
 * Checks a save that holds one envelope value and two counters, each with a local and a server
 * number. The constructor's numbers seed both sides of a pair, and after that a setter moves just
 * the side it names. The envelope comes back unchanged, and its JSON text keeps the order in which
 * the keys were given.
 */
#include "models/vos/SaveModel.hpp"

#include <gtest/gtest.h>

using bramble::SaveModel;
using platform::Value;

TEST(SaveModel, ANewSaveHasAnEmptyEnvelopeAndZeroCounters)
{
    // No argument, null and undefined all have to end as an empty object, so the JSON text is "{}"
    // and not "null".
    for (const SaveModel& save : {SaveModel(), SaveModel(nullptr), SaveModel(Value::undefined())}) {
        EXPECT_EQ(save.save(), Value::object());
        EXPECT_EQ(save.saveToJSONString(), "{}");
        EXPECT_EQ(save.UI(), 0);
        EXPECT_EQ(save.V(), 0);
        EXPECT_EQ(save.UIServer(), 0);
        EXPECT_EQ(save.VServer(), 0);
    }
}

TEST(SaveModel, TheServersPairStartsAsTheLocalOneAndMovesOnItsOwn)
{
    const Value envelope = Value::object({{"timestamp", 1700000000},
                                          {"index", 4},
                                          {"save", "AAEC"},
                                          {"hash", "ab12"},
                                          {"hashVersion", "1.0.0"},
                                          {"tmp_credits", nullptr}});
    SaveModel save(envelope, 3, 12);
    EXPECT_EQ(save.UI(), 3);
    EXPECT_EQ(save.UIServer(), 3);
    EXPECT_EQ(save.V(), 12);
    EXPECT_EQ(save.VServer(), 12);
    EXPECT_EQ(
        save.saveToJSONString(),
        "{\"timestamp\":1700000000,\"index\":4,\"save\":\"AAEC\",\"hash\":\"ab12\",\"hashVersion\":\"1.0.0\","
        "\"tmp_credits\":null}");

    // One side of each pair moves: V becomes 13 while VServer stays 12, and UIServer becomes 5
    // while UI stays 3.
    save.setV(13);
    save.setUIServer(5);
    EXPECT_EQ(save.VServer(), 12);
    EXPECT_EQ(save.UI(), 3);

    // A copy is a save of its own.
    SaveModel copy = save;
    copy.setSave(Value::object());
    copy.setV(1);
    EXPECT_EQ(save.save(), envelope);
    EXPECT_EQ(save.V(), 13);
}
