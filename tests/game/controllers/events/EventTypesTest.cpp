/*
 * Holds the event type constants to one table, kTypes, which gives the class, constant, text and
 * kind of each. The first test compares the table with the types() lists gathered by classes(),
 * the second asks EventTypes::isRequest about each text, and the last reads some constants
 * directly. Adding or renaming a type in one of these classes therefore means changing the table
 * as well. A further class is compared only once it has an entry in classes(), and the expected
 * number of classes has to rise with it.
 */
#include "controllers/events/EventTypes.hpp"

#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventAnimalItem.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventCloudSave.hpp"
#include "controllers/events/EventFTU.hpp"
#include "controllers/events/EventFooter.hpp"
#include "controllers/events/EventInbox.hpp"
#include "controllers/events/EventPack.hpp"
#include "controllers/events/EventRace.hpp"
#include "controllers/events/EventReward.hpp"
#include "controllers/events/EventSettings.hpp"
#include "controllers/events/EventSocial.hpp"
#include "controllers/events/EventSponsor.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventTicket.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

using namespace bramble;

namespace {

// The answer expected from EventTypes::isRequest: true for Request and false for Notice.
enum class Kind { Request, Notice };
// Short forms for the last column of the table.
constexpr Kind R = Kind::Request;
constexpr Kind N = Kind::Notice;

// The views point at string literals, which last for the whole run, so rows can be put into the
// sets and maps below without copying any text.
struct Row {
    std::string_view cls;
    std::string_view constant;
    // The string that events are sent and heard under. Its prefix need not be the class name: the
    // texts of EventUI begin with UIEvent and those of EventStartUp with StartUpEvent.
    std::string_view text;
    // Written out for each row because the text alone does not settle it: EventSettings.CONNECT is
    // a request although it has no CMD_ in it.
    Kind kind;
};

// Every type in use, as the screen, start-up, life-cycle, footer, settings and feature tables
// give them: class, constant, text, request or notice.
const Row kTypes[] = {
    {"EventUI", "CMD_BUILD_SPLASH", "UIEvent.CMD_BUILD_SPLASH", R},
    {"EventUI", "CMD_BUILD_INTRO", "UIEvent.CMD_BUILD_INTRO", R},
    {"EventUI", "CMD_BUILD_WAITING", "UIEvent.CMD_BUILD_WAITING", R},
    {"EventUI", "CMD_BUILD_FTU", "UIEvent.CMD_BUILD_FTU", R},
    {"EventUI", "CMD_BUILD_HEADER", "UIEvent.CMD_BUILD_HEADER", R},
    {"EventUI", "CMD_BUILD_FOOTER", "UIEvent.CMD_BUILD_FOOTER", R},
    {"EventUI", "CMD_BUILD_BACKGROUND", "UIEvent.CMD_BUILD_BACKGROUND", R},
    {"EventUI", "CMD_BUILD_SHEEP", "UIEvent.CMD_BUILD_SHEEP", R},
    {"EventUI", "CMD_BUILD_HOME", "UIEvent.CMD_BUILD_HOME", R},
    {"EventUI", "CMD_BUILD_GARAGE", "UIEvent.CMD_BUILD_GARAGE", R},
    {"EventUI", "CMD_BUILD_CUSTO", "UIEvent.CMD_BUILD_CUSTO", R},
    {"EventUI", "CMD_BUILD_SPONSORSHEEP", "UIEvent.CMD_BUILD_SPONSORSHEEP", R},
    {"EventUI", "CMD_BUILD_MAPS", "UIEvent.CMD_BUILD_MAPS", R},
    {"EventUI", "CMD_BUILD_RACE", "UIEvent.CMD_BUILD_RACE", R},
    {"EventUI", "CMD_BUILD_RACE_RESULT", "UIEvent.CMD_BUILD_RACE_RESULT", R},
    {"EventUI", "CMD_BUILD_TICKETS", "UIEvent.CMD_BUILD_TICKETS", R},
    {"EventUI", "CMD_BUILD_TICKETS_PUB", "UIEvent.CMD_BUILD_TICKETS_PUB", R},
    {"EventUI", "CMD_BUILD_ASK_TICKETS", "UIEvent.CMD_BUILD_ASK_TICKETS", R},
    {"EventUI", "CMD_BUILD_SETTINGS", "UIEvent.CMD_BUILD_SETTINGS", R},
    {"EventUI", "CMD_BUILD_CREDITS", "UIEvent.CMD_BUILD_CREDITS", R},
    {"EventUI", "CMD_BUILD_INBOX", "UIEvent.CMD_BUILD_INBOX", R},
    {"EventUI", "CMD_BUILD_UNLOCK_SPONSOR", "UIEvent.CMD_BUILD_UNLOCK_SPONSOR", R},
    {"EventUI", "CMD_BUILD_CONFIRM_CUSTO", "UIEvent.CMD_BUILD_CONFIRM_CUSTO", R},
    {"EventUI", "CMD_BUILD_LEVEL_UP", "UIEvent.CMD_BUILD_LEVEL_UP", R},
    {"EventUI", "CMD_BUILD_START_DELIVERY", "UIEvent.CMD_BUILD_START_DELIVERY", R},
    {"EventUI", "CMD_BUILD_END_DELIVERY_ANIMAL", "UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL", R},
    {"EventUI", "CMD_BUILD_END_DELIVERY_ITEM", "UIEvent.CMD_BUILD_END_DELIVERY_ITEM", R},
    {"EventUI", "CMD_BUILD_PUSH_RATE", "UIEvent.CMD_BUILD_PUSH_RATE", R},
    {"EventUI", "CMD_BUILD_PUSH_LIKE", "UIEvent.CMD_BUILD_PUSH_LIKE", R},
    {"EventUI", "CMD_BUILD_PUSH_CONNECT", "UIEvent.CMD_BUILD_PUSH_CONNECT", R},
    {"EventUI", "CMD_BUILD_CONFLICT", "UIEvent.CMD_BUILD_CONFLICT", R},
    {"EventUI", "CMD_BUILD_WARNING", "UIEvent.CMD_BUILD_WARNING", R},
    {"EventUI", "SHOW", "UIEvent.SHOW", N},
    {"EventUI", "HIDE", "UIEvent.HIDE", N},
    {"EventUI", "UPDATE", "UIEvent.UPDATE", N},
    {"EventUI", "REBOOT", "UIEvent.REBOOT", N},

    {"EventStartUp", "CMD_REGISTER_FONTS", "StartUpEvent.CMD_REGISTER_FONTS", R},
    {"EventStartUp", "CMD_INIT_ANE", "StartUpEvent.CMD_INIT_ANE", R},
    {"EventStartUp", "CMD_PREPARE_DATAS", "StartUpEvent.CMD_INIT", R},
    {"EventStartUp", "CMD_LOAD_CONFIG", "StartUpEvent.CMD_LOAD_CONFIG", R},
    {"EventStartUp", "CMD_LOAD_TRADS", "StartUpEvent.CMD_LOAD_TRADS", R},
    {"EventStartUp", "CMD_FILL_MODELS", "StartUpEvent.CMD_FILL_MODELS", R},
    {"EventStartUp", "CMD_LOAD_SOUNDS", "StartUpEvent.CMD_LOAD_SOUNDS", R},
    {"EventStartUp", "CMD_LOAD_TEXTURES_BASE", "StartUpEvent.CMD_LOAD_TEXTURES_BASE", R},
    {"EventStartUp", "CMD_INIT_PARSE", "StartUpEvent.CMD_INIT_PARSE", R},
    {"EventStartUp", "CMD_VERIFY_CLOUD", "StartUpEvent.CMD_VERIFY_CLOUD", R},
    {"EventStartUp", "CMD_LOAD_DATAS", "StartUpEvent.CMD_LOAD_DATAS", R},
    {"EventStartUp", "CMD_LOAD_TEXTURES_STARTUP", "StartUpEvent.CMD_LOAD_TEXTURES_STARTUP", R},
    {"EventStartUp", "CMD_PREPARE_INTRO", "StartUpEvent.CMD_PREPARE_INTRO", R},
    {"EventStartUp", "CMD_LOAD_ANIMALS", "StartUpEvent.CMD_LOAD_ANIMALS", R},
    {"EventStartUp", "CMD_LOAD_ITEMS", "StartUpEvent.CMD_LOAD_ITEMS", R},

    {"EventApplication", "CMD_START_VIEWS", "EventApplication.CMD_START_VIEWS", R},
    {"EventApplication", "CMD_SAVE", "EventApplication.CMD_SAVE", R},
    {"EventApplication", "CMD_REBOOT", "EventApplication.CMD_REBOOT", R},
    {"EventApplication", "CMD_DEACTIVATE", "EventApplication.CMD_DEACTIVATE", R},
    {"EventApplication", "CMD_ACTIVATE", "EventApplication.CMD_ACTIVATE", R},

    {"EventFooter", "CLICK", "EventFooter.CLICK", N},
    {"EventFooter", "ASK_FOR_UPDATE", "EventFooter.UPDATE", N},

    {"EventSettings", "CMD_CONNECT", "EventSettings.CONNECT", R},
    {"EventSettings", "CMD_MUTE_SOUND", "EventSettings.MUTE_SOUND", R},
    {"EventSettings", "CMD_MUTE_MUSIC", "EventSettings.MUTE_MUSIC", R},
    {"EventSettings", "CONNECTED", "EventSettings.CONNECTED", N},
    {"EventSettings", "SOUND_MUTED", "EventSettings.SOUND_MUTED", N},
    {"EventSettings", "MUSIC_MUTED", "EventSettings.MUSIC_MUTED", N},

    {"EventAnimal", "CMD_BUY", "EventAnimal.CMD_BUY", R},
    {"EventAnimal", "CMD_NEXT", "EventAnimal.CMD_NEXT", R},
    {"EventAnimal", "CMD_PREV", "EventAnimal.CMD_PREV", R},
    {"EventAnimal", "CMD_DELIVERY", "EventAnimal.CMD_DELIVERY", R},
    {"EventAnimal", "CMD_UPDATE", "EventAnimal.CMD_UPDATE", R},
    {"EventAnimal", "CMD_CONFIRM_CUSTO", "EventAnimal.CMD_CONFIRM_CUSTO", R},
    {"EventAnimal", "CMD_BUY_CUSTO", "EventAnimal.CMD_BUY_CUSTO", R},
    {"EventAnimal", "UPDATED", "EventAnimal.UPDATED", N},
    {"EventAnimal", "SELECTED", "EventAnimal.SWITCHED", N},
    {"EventAnimal", "DELIVERED", "EventAnimal.DELIVERED", N},
    {"EventAnimal", "ADOPTED", "EventAnimal.ADOPTED", N},
    {"EventAnimal", "NAME_ANIMAL_UPDATED", "EventAnimal.NAME_ANIMAL_UPDATED", N},
    {"EventAnimal", "PREVIEW_UPDATED", "EventAnimal.PREVIEW_UPDATED", N},

    {"EventAnimalItem", "CMD_BUY", "EventAnimalItem.CMD_BUY", R},
    {"EventAnimalItem", "CMD_DELIVERY", "EventAnimalItem.CMD_DELIVERY", R},
    {"EventAnimalItem", "CMD_EQUIP", "EventAnimalItem.CMD_EQUIP", R},
    {"EventAnimalItem", "CMD_UNEQUIP", "EventAnimalItem.CMD_UNEQUIP", R},
    {"EventAnimalItem", "CMD_UPDATE", "EventAnimalItem.CMD_UPDATE", R},
    {"EventAnimalItem", "UPDATED", "EventAnimalItem.UPDATED", N},
    {"EventAnimalItem", "DELIVERED", "EventAnimalItem.DELIVERED", N},
    {"EventAnimalItem", "EQUIPPED", "EventAnimalItem.EQUIPPED", N},
    {"EventAnimalItem", "UNEQUIPPED", "EventAnimalItem.UNEQUIPPED", N},

    {"EventUser", "UPDATED", "EventUser.UPDATED", N},

    {"EventRace", "CMD_LAUNCH", "EventRace.CMD_LAUNCH", R},
    {"EventRace", "CMD_FINISH", "EventRace.CMD_FINISH", R},
    {"EventRace", "RACE_UPDATED", "EventRace.RACE_UPDATED", N},

    {"EventSponsor", "CMD_UPDATE", "EventSponsor.CMD_UPDATE", R},
    {"EventSponsor", "CMD_UNLOCK", "EventSponsor.CMD_UNLOCK", R},
    {"EventSponsor", "UPDATED", "EventSponsor.UPDATED", N},
    {"EventSponsor", "UNLOCKED", "EventSponsor.UNLOCKED", N},

    {"EventPack", "CMD_BUY", "EventPack.CMD_BUY", R},
    {"EventPack", "CMD_GET_EURO_PRICE", "EventPack.CMD_GET_EURO_PRICE", R},

    {"EventTicket", "CMD_BUY", "EventTicket.CMD_BUY", R},
    {"EventTicket", "CMD_LOOK_PUB", "EventTicket.CMD_LOOK_PUB", R},

    {"EventReward", "CMD_LOOK_PUB_NOTES", "EventReward.CMD_LOOK_PUB_NOTES", R},
    {"EventReward", "PUB_NOTES_REWARDED", "EventReward.PUB_NOTES_REWARDED", N},

    {"EventFTU", "CMD_CHECK", "EventFTU.CMD_CHECK", R},
    {"EventFTU", "CMD_FOCUS", "EventFTU.CMD_FOCUS", R},
    {"EventFTU", "CMD_FAKE_RACE", "EventFTU.CMD_FAKE_RACE", R},
    {"EventFTU", "CMD_REDIRECT", "EventFTU.CMD_REDIRECT", R},
    {"EventFTU", "CMD_SAVE", "EventFTU.CMD_SAVE", R},
    {"EventFTU", "UPDATED", "EventFTU.UPDATED", N},
    {"EventFTU", "FOCUSED", "EventFTU.FOCUSED", N},

    {"EventCloudSave", "CMD_DATA_INITILIZED", "EventCloudSave.CMD_DATA_INITILIZED", R},
    {"EventCloudSave", "CMD_DATA_SENT", "EventCloudSave.CMD_DATA_SENT", R},
    {"EventCloudSave", "CMD_DATA_UPDATED", "EventCloudSave.CMD_DATA_UPDATED", R},
    {"EventCloudSave", "CMD_DATA_SYNCHRONISED", "EventCloudSave.CMD_DATA_SYNCHRONISED", R},
    {"EventCloudSave", "CMD_CONFLICT", "EventCloudSave.CMD_CONFLICT", R},
    {"EventCloudSave", "CMD_RESOLVE_CONFLICT_LOCAL", "EventCloudSave.CMD_RESOLVE_CONFLICT_LOCAL", R},
    {"EventCloudSave", "CMD_RESOLVE_CONFLICT_REMOTE", "EventCloudSave.CMD_RESOLVE_CONFLICT_REMOTE", R},
    {"EventCloudSave", "CMD_CONFLICT_RESOLVED", "EventCloudSave.CMD_CONFLICT_RESOLVED", R},
    {"EventCloudSave", "CMD_ERROR", "EventCloudSave.CMD_ERROR", R},

    {"EventInbox", "CMD_GET_INBOX", "EventInbox.CMD_GET_INBOX", R},
    {"EventInbox", "CMD_SET_INBOX", "EventInbox.CMD_SET_INBOX", R},
    {"EventInbox", "CMD_DELETE_INBOX", "EventInbox.CMD_DELETE_INBOX", R},
    {"EventInbox", "CMD_CHECK_INBOX", "EventInbox.CMD_CHECK_INBOX", R},
    {"EventInbox", "UPDATED", "EventInbox.UPDATED", N},

    {"EventSocial", "CMD_SHARE", "EventSocial.CMD_SHARE", R},
    {"EventSocial", "CMD_INVITE", "EventSocial.CMD_INVITE", R},
};

// The keys must be spelled as in the class column of the table. A key that matches no row is
// compared with an empty set, and the first test then fails for that class.
const std::map<std::string_view, std::span<const NamedConst>>& classes()
{
    // Built on the first call, which comes from a running test, so types() is not called during
    // static initialization. The spans own nothing, so the lists behind them must live as long as
    // this map.
    static const std::map<std::string_view, std::span<const NamedConst>> all = {
        {"EventUI", EventUI::types()},
        {"EventStartUp", EventStartUp::types()},
        {"EventApplication", EventApplication::types()},
        {"EventFooter", EventFooter::types()},
        {"EventSettings", EventSettings::types()},
        {"EventAnimal", EventAnimal::types()},
        {"EventAnimalItem", EventAnimalItem::types()},
        {"EventUser", EventUser::types()},
        {"EventRace", EventRace::types()},
        {"EventSponsor", EventSponsor::types()},
        {"EventPack", EventPack::types()},
        {"EventTicket", EventTicket::types()},
        {"EventReward", EventReward::types()},
        {"EventFTU", EventFTU::types()},
        {"EventCloudSave", EventCloudSave::types()},
        {"EventInbox", EventInbox::types()},
        {"EventSocial", EventSocial::types()},
    };
    return all;
}

} // namespace

TEST(EventTypes, EveryClassCarriesExactlyTheTextsOfTheTable)
{
    // A map drops a repeated key without a word, so a class entered twice in place of another
    // would show up here as 16.
    ASSERT_EQ(classes().size(), 17u);
    // Pairs of constant and text, grouped by class. Being sets, they make the order of the rows
    // and of each types() list irrelevant.
    std::map<std::string_view, std::set<std::pair<std::string_view, std::string_view>>> expected;
    // The first row of a class creates its set. EventUser, for example, ends up with the single
    // pair UPDATED and EventUser.UPDATED. A row entered twice in the table collapses into one and
    // is not reported.
    for (const Row& row : kTypes)
        expected[row.cls].insert({row.constant, row.text});

    // The loop goes over classes() and not over the table, so rows whose class has no entry there
    // would not be compared by this test.
    for (const auto& [cls, types] : classes()) {
        std::set<std::pair<std::string_view, std::string_view>> actual;
        // insert() reports false when the same pair is already present. The same name with a
        // different text is a new pair, so it passes this check and is left to the set comparison
        // below.
        for (const NamedConst& entry : types)
            EXPECT_TRUE(actual.insert({entry.name, entry.value}).second)
                << cls << " lists twice " << entry.name;
        // Equality works in both directions: a type the class lists but the table lacks fails, and
        // so does a row that the class does not list.
        EXPECT_EQ(actual, expected[cls]) << cls;
    }
}

TEST(EventTypes, RequestsCarryCmdAfterThePointBarTheThreeSettingsRequests)
{
    // The text is what gets judged, not the name of the constant. StartUpEvent.CMD_INIT has CMD_
    // right after the point and is a request. EventSettings.MUTE_SOUND has none and must still be
    // one, while EventFooter.UPDATE is a notice.
    for (const Row& row : kTypes)
        EXPECT_EQ(EventTypes::isRequest(row.text), row.kind == Kind::Request) << row.text;

    // Near misses, each breaking the rule in its own way: no text, no class and point before CMD_,
    // no CMD_, CMD_ not directly after the point, and CMD without its underscore.
    // EventSettings.CONNECTED begins with the request text EventSettings.CONNECT, so the three
    // settings texts have to be matched whole and not as prefixes.
    const std::string_view notRequests[] = {"",
                                            "CMD_SAVE",
                                            "EventApplication.SAVE",
                                            "EventApplication.XCMD_SAVE",
                                            "EventSettings.CONNECTED",
                                            "EventSettings.CMD"};
    for (std::string_view text : notRequests)
        EXPECT_FALSE(EventTypes::isRequest(text)) << text;
}

// The first test sees only what the types() lists say, whereas this one reads the constants that
// other code uses, so a constant that drifted from its list entry would be caught here.
TEST(EventTypes, ConstantsWhoseNamesDifferFromTheirTexts)
{
    // EXPECT_STREQ compares characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(EventStartUp::CMD_PREPARE_DATAS, "StartUpEvent.CMD_INIT");
    // These three have CMD_ in the name but not in the text, which makes them the exceptions
    // isRequest has to know.
    EXPECT_STREQ(EventSettings::CMD_CONNECT, "EventSettings.CONNECT");
    EXPECT_STREQ(EventSettings::CMD_MUTE_SOUND, "EventSettings.MUTE_SOUND");
    EXPECT_STREQ(EventSettings::CMD_MUTE_MUSIC, "EventSettings.MUTE_MUSIC");
    EXPECT_STREQ(EventFooter::ASK_FOR_UPDATE, "EventFooter.UPDATE");
    // A listener registered under the text EventAnimal.SELECTED would not hear this event, so code
    // should go through the constant and not build the text from its name.
    EXPECT_STREQ(EventAnimal::SELECTED, "EventAnimal.SWITCHED");
    // Name and text agree here down to the spelling, so respelling one of them alone would break
    // this line or the table.
    EXPECT_STREQ(EventCloudSave::CMD_DATA_INITILIZED, "EventCloudSave.CMD_DATA_INITILIZED");
    // The lookup goes by the name of the constant. CMD_INIT is only the tail of the text of
    // CMD_PREPARE_DATAS, so nothing is found.
    EXPECT_EQ(NamedConst::find(EventStartUp::types(), "CMD_INIT"), std::nullopt);
}
