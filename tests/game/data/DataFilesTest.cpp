// The shipped data files, read the way start-up reads them, against the rules the game relies on.
#include "consts/ActionFTUTypes.hpp"
#include "consts/FocusButtonList.hpp"
#include "consts/SkillsList.hpp"
#include "consts/TexturesList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "fw/tools/audio/AudioEngine.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelLevels.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelWorlds.hpp"
#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "models/vos/VOSponsor.hpp"
#include "models/vos/VOUser.hpp"
#include "views/components/race/UIRaceLayers.hpp"
#include "views/components/race/UISponsor.hpp"
#include "views/components/uis/credits/UICreditPack.hpp"
#include "platform/core/Json.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "support/RecordingLogger.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::VOAnimal;
using bramble::VOAnimalItem;
using bramble::VOSponsor;
using platform::xml::XmlDocument;
using platform::xml::XmlNode;

// The item groups that a groupItem may name, and that every catalogue animal must have an item
// for. The skin list of players.xml runs head, foot, body, back instead, so these names must not
// be indexed by its positions.
const char* const kGroups[] = {"head", "body", "foot", "back"};

fs::path xmlDir()
{
    return testing_support::assetsDir() / "xml";
}

// Binary mode keeps the line ends as they are on disk. The callers that split on '\n' compare
// whole lines, so their files need bare line feeds. A file that cannot be opened gives an empty
// string rather than an error, which is why load checks for existence first.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A data file below assets/xml, parsed once; a file that is missing or does not parse fails the
// test that asked for it and reads as the empty document.
const XmlDocument& load(const std::string& relative)
{
    // Shared by all tests of the process. A map keeps its elements in place when others are added,
    // so the references handed out earlier stay valid.
    static std::map<std::string, XmlDocument> cache;
    if (auto found = cache.find(relative); found != cache.end())
        return found->second;
    XmlDocument document;
    const fs::path path = xmlDir() / relative;
    if (!fs::exists(path)) {
        ADD_FAILURE() << relative << ": missing";
    } else if (auto parsed = XmlDocument::parse(readText(path)); !parsed) {
        ADD_FAILURE() << relative << ": " << parsed.error();
    } else {
        document = parsed.value();
    }
    // A failed load is stored as well, as the empty document, so the failure is reported at the
    // first request and later ones find the cached entry.
    return cache.emplace(relative, document).first->second;
}

// Goes from the root to the block and lists its direct children of one name: "races", "race" gives
// the race elements right below races. A loop over an empty list checks nothing, so tests that
// depend on the rows assert their number first.
std::vector<XmlNode> rows(const std::string& file, std::string_view block, std::string_view row)
{
    return load(file).root().child(block).children(row);
}

// "races.xml <race id=4>", so that a failure points at the element.
std::string at(const std::string& file, const XmlNode& node)
{
    return file + " <" + node.name() + " id=" + node.attribute("id") + ">";
}

// An empty text gives no parts, and a separator at the very end adds none: "a|b|" gives a and b,
// while "a||b" keeps the empty part in the middle. A text file ending in a line feed therefore
// yields no extra empty line.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

// Paths below assets/xml. The file name without its extension doubles as the family name when the
// text keys are built, so animals/lamb.xml stands for the family lamb.
const char* const kAnimalFiles[] = {"animals/lamb.xml", "animals/sheep.xml"};

std::vector<XmlNode> animals(const std::string& file)
{
    return rows(file, "animals", "animal");
}
std::vector<XmlNode> items(const std::string& file)
{
    return rows(file, "items", "item");
}

// Every catalogue animal by id, whichever file holds it.
std::map<int, XmlNode> catalogueAnimals()
{
    // An id that appears again is ignored, as emplace keeps the first animal stored under it.
    std::map<int, XmlNode> byId;
    for (const char* file : kAnimalFiles)
        for (const XmlNode& animal : animals(file))
            byId.emplace(animal.attributeInt("id"), animal);
    return byId;
}

// Indexes elements by their id attribute. On a repeated id the first element stays and the later
// one is dropped, so a caller can detect repeats by comparing the size of the map with the number
// of elements.
std::map<int, XmlNode> byId(const std::vector<XmlNode>& nodes)
{
    std::map<int, XmlNode> result;
    for (const XmlNode& node : nodes)
        result.emplace(node.attributeInt("id"), node);
    return result;
}

TEST(DataFiles, EveryFileParses)
{
    int count = 0;
    // Walks into the subfolders too, so the animal files are included. Each file is parsed
    // directly instead of through load, so one broken file is reported under its own path and the
    // walk goes on.
    for (const auto& entry : fs::recursive_directory_iterator(xmlDir())) {
        if (entry.path().extension() != ".xml")
            continue;
        ++count;
        const auto parsed = XmlDocument::parse(readText(entry.path()));
        EXPECT_TRUE(parsed.ok()) << entry.path().lexically_relative(xmlDir()) << ": " << parsed.error();
    }
    // The lower bound keeps the test from passing on an empty folder, where the loop would have
    // nothing to check.
    EXPECT_GE(count, 10); // ui.xml joins them from the interface work
}

TEST(DataFiles, ConfigListsTheDataFilesAndTheNewPlayer)
{
    const XmlNode root = load("config.xml").root();
    // The version stands in two files, and both are held to the same literal, so a new version
    // number means changing both files and both expectations.
    EXPECT_EQ(load("version.xml").root().child("version").text(), "1.1.0");
    EXPECT_EQ(root.child("version").text(), "1.1.0");

    const XmlNode config = root.child("config");
    EXPECT_EQ(config.attribute("default"), "ftu");
    // Pairs of id and path below assets/xml without the extension: "lamb" leads to
    // animals/lamb.xml. Being a vector, it fixes the order of the entries as well as their
    // content.
    const std::vector<std::pair<std::string, std::string>> expected = {{"ftu", "ftu"},
                                                                       {"ui", "ui"},
                                                                       {"sponsors", "sponsors"},
                                                                       {"races", "races"},
                                                                       {"players", "players"},
                                                                       {"worlds", "worlds"},
                                                                       {"levels", "levels"},
                                                                       {"lamb", "animals/lamb"},
                                                                       {"sheep", "animals/sheep"}};
    std::vector<std::pair<std::string, std::string>> listed;
    for (const XmlNode& xml : config.children("xml")) {
        listed.emplace_back(xml.attribute("id"), xml.text());
        // The layouts file comes from the interface work and is packed when it exists.
        if (xml.attribute("id") != "ui") {
            EXPECT_TRUE(fs::exists(xmlDir() / (xml.text() + ".xml")))
                << "config.xml <xml id=" << xml.attribute("id") << ">: no " << xml.text() << ".xml";
        }
    }
    // Catches entries that are missing, added or moved; the loop above only looks for the files
    // behind the entries that are there.
    EXPECT_EQ(listed, expected);

    EXPECT_EQ(root.child("langs").text(), "en|fr|es");
    EXPECT_EQ(root.child("langs").attribute("default"), "en");
    EXPECT_EQ(root.child("getText").attribute("default"), "mo");
    EXPECT_EQ(root.child("getText").child("mofile").attribute("id"), "mo");
    EXPECT_EQ(root.child("getText").child("mofile").text(), "strings.mo");
    EXPECT_TRUE(root.child("trad").children("xml").empty());

    const XmlNode user = root.child("user");
    // Compared as text, so "8.0" would not do for "8". The tickets and the two kinds of money are
    // checked again further down as numbers read from a new VOUser, so a change here needs the
    // same change there.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"ticketPrice", "10"}, {"ticketTime", "600"}, {"ticketsCount", "8"},    {"maxTickets", "8"},
        {"softMoney", "50"},   {"hardMoney", "80"},   {"limitToSkipRace", "-1"}};
    for (const auto& [name, value] : values)
        EXPECT_EQ(user.child(name).text(), value) << "config.xml <user><" << name << ">";
}

TEST(DataFiles, SoundsAreTheThirtyNineOfTheSoundsList)
{
    std::set<std::string> wanted;
    for (const auto& entry : bramble::SoundsList::entries())
        wanted.emplace(entry.value);
    // The set folds equal values into one, so two constants sharing a value would bring the count
    // below 39 and stop the test here.
    ASSERT_EQ(wanted.size(), 39u);

    const std::string ext = bramble::AudioEngine::LIBRARY_EXTENSION;
    std::set<std::string> declared;
    std::set<std::string> preloaded;
    for (const XmlNode& sound : rows("config.xml", "sounds", "sound")) {
        const std::string id = sound.attribute("id");
        const std::string where = "config.xml <sound id=" + id + ">";
        // The insertion reports false for an id already in the set, which turns the set into the
        // check for repeats.
        EXPECT_TRUE(declared.insert(id).second) << where << ": declared twice";
        EXPECT_EQ(sound.attribute("type"), "library") << where;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. "musicMenu" must use the music channel and the sounds_music library,
        // "sndUnavailable" the fx channel and sounds_FX.
        const bool music = id.rfind("music", 0) == 0;
        EXPECT_EQ(sound.attribute("channel"), music ? "music" : "fx") << where;
        EXPECT_EQ(sound.text(), (music ? "sounds_music" : "sounds_FX") + ext) << where;
        if (sound.attribute("preloaded") == "true")
            preloaded.insert(id);
    }
    // Equality works both ways: a constant without a declared sound fails, and so does a declared
    // sound without a constant.
    EXPECT_EQ(declared, wanted);
    // Only the exact text "true" counts as preloaded, and exactly these two sounds may have it.
    EXPECT_EQ(preloaded, (std::set<std::string>{"musicMenu", "sndUnavailable"}));
}

TEST(DataFiles, HundredLevelsThroughTheShippedThresholds)
{
    const auto levels = rows("levels.xml", "levels", "level");
    ASSERT_EQ(levels.size(), 100u);
    // Starts below zero because level 0 has a threshold of 0 and must still pass the strictly
    // greater comparison.
    int previous = -1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const XmlNode& level = levels[i];
        // Ids equal to positions are what allow the table below to use an id directly as an index
        // into the list.
        EXPECT_EQ(level.attributeInt("id"), static_cast<int>(i)) << at("levels.xml", level);
        EXPECT_GT(level.attributeInt("xp"), previous) << at("levels.xml", level) << ": thresholds must rise";
        previous = level.attributeInt("xp");
        EXPECT_EQ(level.attributeInt("rewardSoft"), 0) << at("levels.xml", level);
    }
    // id, xp (-1: the file's own), hard reward
    const std::vector<std::tuple<int, int, int>> telling = {
        {0, 0, 5},    {1, 75, 200},    {2, 250, 50},     {3, 536, 50},
        {50, -1, 50}, {90, 756030, 5}, {98, 878520, 50}, {99, 894178, 50}};
    for (const auto& [id, xp, hard] : telling) {
        const XmlNode& level = levels[id];
        // Level 50 is given with -1, so only its reward is compared; its threshold is still
        // covered by the rising check above.
        if (xp >= 0) {
            EXPECT_EQ(level.attributeInt("xp"), xp) << at("levels.xml", level);
        }
        EXPECT_EQ(level.attributeInt("rewardHard"), hard) << at("levels.xml", level);
    }
}

TEST(DataFiles, BothAnimalFilesShareTheThirtyTwoSlots)
{
    const auto lamb = rows("animals/lamb.xml", "slots", "slot");
    const auto sheep = rows("animals/sheep.xml", "slots", "slot");
    // Both sizes are settled before the loop, which reads the two lists with one index.
    ASSERT_EQ(lamb.size(), 32u);
    ASSERT_EQ(sheep.size(), lamb.size());
    std::set<std::string> ids;
    std::set<std::string> groups;
    for (std::size_t i = 0; i < lamb.size(); ++i) {
        // Comparing the whole element as text also covers attributes this test never names, and
        // demands the same slots in the same order in both files.
        EXPECT_EQ(lamb[i].toXmlString(), sheep[i].toXmlString()) << "animals/sheep.xml slot " << i;
        EXPECT_TRUE(ids.insert(lamb[i].attribute("id")).second) << at("animals/lamb.xml", lamb[i]);
        // Slots without a group are left out. Their empty text would otherwise enter the set and
        // break the comparison with the four group names.
        if (!lamb[i].attribute("groupItem").empty())
            groups.insert(lamb[i].attribute("groupItem"));
    }
    EXPECT_EQ(groups, (std::set<std::string>(std::begin(kGroups), std::end(kGroups))));
    // id, groupItem, groupColorization, groupResizing
    const std::vector<std::tuple<std::string, std::string, std::string, std::string>> telling = {
        {"sItemHead", "head", "", "head"}, {"sItemShoulderBR", "body", "", ""},
        {"sNose", "", "", "snout"},        {"sSnout", "", "skin", "snout"},
        {"sIrisL", "", "eyes", ""},        {"sHair", "", "coat", "head"}};
    for (const auto& [id, item, colour, size] : telling) {
        // A plain copy for the lambda below, since some compilers do not let a lambda capture a
        // structured binding.
        const std::string wanted = id;
        const auto slot = std::find_if(lamb.begin(), lamb.end(),
                                       [&](const XmlNode& s) { return s.attribute("id") == wanted; });
        ASSERT_NE(slot, lamb.end()) << id;
        EXPECT_EQ(slot->attribute("groupItem"), item) << id;
        EXPECT_EQ(slot->attribute("groupColorization"), colour) << id;
        EXPECT_EQ(slot->attribute("groupResizing"), size) << id;
    }
}

TEST(DataFiles, LambsKeepTheirShippedValuesAndSheepWaitInTheWings)
{
    // The fields follow the order of the columns in the table below. The last four are the lower
    // bounds of the skills; the upper bound is 300 for each of them and is written in the
    // comparison. The viking row reads as id 1, trackId 10, delivery 172800, 800 XP, prices 2000
    // and 250, delivery price 20, then attack 62, defense 71, speed 11 and agility 34.
    struct Row {
        int id, trackId;
        const char* type;
        int deliveryTime, rewardXP, priceSoft, priceHard, deliveryPriceHard, attack, defense, speed, agility;
    };
    const Row expected[] = {{0, 0, "farmer", 30, 20, 2000, 0, 10, 25, 25, 26, 24},
                            {1, 10, "viking", 172800, 800, 2000, 250, 20, 62, 71, 11, 34},
                            {2, 20, "ninja", 172800, 800, 2000, 250, 20, 46, 9, 59, 70},
                            {3, 30, "pilot", 172800, 800, 2000, 250, 20, 36, 52, 72, 20}};
    const auto lambs = animals("animals/lamb.xml");
    // Must come before the loop, which indexes the table by the position of the animal in the
    // file.
    ASSERT_EQ(lambs.size(), std::size(expected));
    for (std::size_t i = 0; i < lambs.size(); ++i) {
        const XmlNode& a = lambs[i];
        const Row& row = expected[i];
        const std::string where = at("animals/lamb.xml", a);
        EXPECT_EQ(a.attributeInt("id"), row.id) << where;
        EXPECT_EQ(a.attributeInt("trackId"), row.trackId) << where;
        EXPECT_EQ(a.attribute("type"), row.type) << where;
        EXPECT_EQ(a.attributeNumber("deliveryTime"), row.deliveryTime) << where;
        EXPECT_EQ(a.attributeInt("rewardXP"), row.rewardXP) << where;
        EXPECT_EQ(a.attributeInt("priceSoft"), row.priceSoft) << where;
        EXPECT_EQ(a.attributeInt("priceHard"), row.priceHard) << where;
        EXPECT_EQ(a.attributeNumber("deliveryPriceHard"), row.deliveryPriceHard) << where;
        // Collected by type and compared as a whole, so a missing skill, an additional one or a
        // wrong bound all fail, while the order of the skill elements does not matter.
        std::map<std::string, std::pair<double, double>> skills;
        for (const XmlNode& skill : a.children("skill"))
            skills[skill.attribute("type")] = {skill.attributeNumber("min"), skill.attributeNumber("max")};
        const std::map<std::string, std::pair<double, double>> wanted = {{"attack", {row.attack, 300}},
                                                                         {"defense", {row.defense, 300}},
                                                                         {"speed", {row.speed, 300}},
                                                                         {"agility", {row.agility, 300}}};
        EXPECT_EQ(skills, wanted) << where;
        for (const char* palette : {"eyesColors", "skinColors", "coatColors"}) {
            // Each palette is one text with '|' between its colours, and exactly four are
            // expected.
            const auto colours = split(a.child(palette).text(), '|');
            EXPECT_EQ(colours.size(), 4u) << where << " " << palette;
            // Checks the shape only: eight characters starting with 0x, as in 0x2DF7B8. The six
            // that follow the prefix are not tested for being hex digits.
            for (const std::string& colour : colours)
                EXPECT_TRUE(colour.size() == 8 && colour.rfind("0x", 0) == 0)
                    << where << " " << palette << " " << colour;
        }
    }
    const XmlNode& farmer = lambs[0];
    EXPECT_EQ(farmer.child("eyesColors").text(), "0x2DF7B8|0x35B553|0xF95332|0x5B1800");
    EXPECT_EQ(farmer.child("skinColors").text(), "0xF49547|0xFF9F9F|0xFFBC8F|0x85DCE5");
    EXPECT_EQ(farmer.child("coatColors").text(), "0xFF9C39|0x845C52|0xFF9999|0xFFEFCF");

    // The sheep file has slots and items but no animal yet. Checks that start from the animals of
    // a file, such as the one for a full set of groups, therefore find nothing to do for it until
    // a sheep is added.
    EXPECT_TRUE(animals("animals/sheep.xml").empty());
}

TEST(DataFiles, ItemsAreUniqueAndDressEveryGroupOfEveryAnimal)
{
    std::map<int, std::string> seen; // item id -> file
    // Animal, group and skin together must be unique over both files, since opponents refer to an
    // item by just these three.
    std::set<std::tuple<int, std::string, int>> skins;
    for (const char* file : kAnimalFiles) {
        // Only the animals of the current file, by id, so an item is matched with an animal of its
        // own file.
        std::map<int, std::string> types;
        for (const XmlNode& animal : animals(file))
            types.emplace(animal.attributeInt("id"), animal.attribute("type"));
        std::map<int, std::set<std::string>> dressed;
        for (const XmlNode& item : items(file)) {
            const std::string where = at(file, item);
            const int id = item.attributeInt("id");
            // When the id is taken, emplace stores nothing and returns the existing entry, so the
            // message can name the file that used it first.
            const auto [previous, fresh] = seen.emplace(id, file);
            EXPECT_TRUE(fresh) << where << ": id already used in " << previous->second;
            const std::string group = item.attribute("groupItem");
            EXPECT_NE(std::find(std::begin(kGroups), std::end(kGroups), group), std::end(kGroups)) << where;
            const int animalId = item.attributeInt("animalId");
            EXPECT_TRUE(skins.emplace(animalId, group, item.attributeInt("skinId")).second)
                << where << ": skin taken twice in its group";
            // Records the group even for an animal that no file declares; such entries are simply
            // not visited by the completeness check after the loop.
            dressed[animalId].insert(group);
            // The figure and the shop find the picture by type + skin: both must agree.
            if (types.count(animalId)) {
                // Reached only for animals this file declares. The sheep items belong to animal
                // 1000, which is not in the catalogue, so their types are held only to the trial
                // table below. The condition also keeps the [] lookup from adding empty types.
                EXPECT_EQ(item.attribute("type"), types[animalId]) << where;
            }
            // An item may cost no soft money, but its delivery must take some time.
            EXPECT_GE(item.attributeInt("priceSoft"), 0) << where;
            EXPECT_GT(item.attributeNumber("deliveryTime"), 0) << where;
            const auto effects = item.children("skillEffect");
            // An item without any effect would slip through the loop that follows, so the empty
            // list is refused here.
            EXPECT_FALSE(effects.empty()) << where;
            for (const XmlNode& effect : effects) {
                // The skill must be one from the game's own list, so a misspelt name in the data
                // is found here.
                EXPECT_NE(std::find(bramble::SkillsList::LIST.begin(), bramble::SkillsList::LIST.end(),
                                    effect.attribute("type")),
                          bramble::SkillsList::LIST.end())
                    << where << " effect " << effect.attribute("type");
                EXPECT_GT(effect.attributeNumber("percentage"), 0) << where;
            }
        }
        // An animal without a single item gets an empty set from the lookup and fails once for
        // each of the four groups.
        for (const auto& [animalId, type] : types)
            for (const char* group : kGroups)
                EXPECT_TRUE(dressed[animalId].count(group))
                    << file << ": " << type << " has no " << group << " item";
    }

    // The trial items of the first sheep, as shipped.
    const auto sheepItems = byId(items("animals/sheep.xml"));
    // Columns: item id, type, group, and the one skill it raises. There is one item for each group
    // and one for each skill.
    const std::vector<std::tuple<int, std::string, std::string, std::string>> trial = {
        {1000, "canon_viking_0", "back", "attack"},
        {1001, "casque_robot_0", "head", "defense"},
        {1002, "basket_pilot_0", "foot", "speed"},
        {1003, "clothing_ninja_0", "body", "agility"}};
    ASSERT_EQ(sheepItems.size(), trial.size());
    for (const auto& [id, type, group, skill] : trial) {
        // Throws when the id is absent, which ends the test as a failure, so the checks below work
        // on an existing item.
        const XmlNode& item = sheepItems.at(id);
        const std::string where = at("animals/sheep.xml", item);
        EXPECT_EQ(item.attribute("type"), type) << where;
        EXPECT_EQ(item.attribute("groupItem"), group) << where;
        EXPECT_EQ(item.attribute("trackId"), item.attribute("id")) << where;
        EXPECT_EQ(item.attributeInt("animalId"), 1000) << where;
        // The same seven numbers hold for all four items, in this order: prices 100 and 10,
        // delivery price 9, delivery time 30, reward 20, minimum level 0, skin 0. They are
        // compared as text, so their spelling in the file counts.
        const std::vector<std::string> numbers = {
            item.attribute("priceSoft"),    item.attribute("priceHard"), item.attribute("deliveryPriceHard"),
            item.attribute("deliveryTime"), item.attribute("rewardXP"),  item.attribute("levelMin"),
            item.attribute("skinId")};
        EXPECT_EQ(numbers, (std::vector<std::string>{"100", "10", "9", "30", "20", "0", "0"})) << where;
        ASSERT_EQ(item.children("skillEffect").size(), 1u) << where;
        EXPECT_EQ(item.child("skillEffect").attribute("type"), skill) << where;
        EXPECT_EQ(item.child("skillEffect").attributeNumber("percentage"), 0.05) << where;
    }
}

TEST(DataFiles, RacesStartWithTheTutorialAndClimbTheBronzeTier)
{
    const auto races = rows("races.xml", "races", "race");
    // One tutorial race and fifteen bronze races: the loop below reads up to index 15, so a
    // shorter list must stop the test here.
    ASSERT_GE(races.size(), 16u);
    const auto players = byId(rows("players.xml", "players", "player"));
    std::set<int> ids;
    // Counts races under keys such as "ranked/bronze". A combination that never occurs reads as 0
    // later, which fails the expectations on it.
    std::map<std::string, int> kinds; // type/difficultyType -> races
    for (const XmlNode& race : races) {
        const std::string where = at("races.xml", race);
        EXPECT_TRUE(ids.insert(race.attributeInt("id")).second) << where << ": id used twice";
        EXPECT_TRUE(players.count(race.attributeInt("opponentId")))
            << where << ": no opponent " << race.attribute("opponentId");
        EXPECT_EQ(race.attributeInt("world"), 0) << where;
        EXPECT_FALSE(race.hasAttribute("win") || race.hasAttribute("lose") || race.hasAttribute("draw"))
            << where;
        const std::string type = race.attribute("type");
        const std::string tier = race.attribute("difficultyType");
        // The permitted tiers depend on the type: three metals for ranked, three difficulties for
        // free, and only easy for the rest. An unknown type also lands in that last case, which is
        // why the type has a check of its own right after.
        const std::set<std::string> tiers = type == "ranked"
                                                ? std::set<std::string>{"bronze", "silver", "gold"}
                                            : type == "free" ? std::set<std::string>{"easy", "medium", "hard"}
                                                             : std::set<std::string>{"easy"};
        EXPECT_TRUE(type == "ranked" || type == "free" || type == "ftu") << where << ": type " << type;
        EXPECT_TRUE(tiers.count(tier)) << where << ": " << type << " race of tier " << tier;
        ++kinds[type + "/" + tier];
    }
    EXPECT_EQ(kinds["ftu/easy"], 1);
    EXPECT_EQ(kinds["ranked/bronze"], 15);
    for (const char* kind : {"ranked/silver", "ranked/gold", "free/easy", "free/medium", "free/hard"})
        EXPECT_GT(kinds[kind], 0) << "races.xml has no " << kind << " race";

    // Turns a race into a row of numbers in the order of these names. In the row for race 3 below,
    // 20 is the difficulty, 183 and 23 are the winner's soft money and XP, and the final 1 is the
    // ticket cost.
    const auto value = [](const XmlNode& race) {
        std::vector<int> v;
        for (const char* name :
             {"id", "world", "trackId", "difficulty", "opponentId", "rewardSoftWinner", "rewardHardWinner",
              "rewardXPWinner", "rewardSoftLoser", "rewardHardLoser", "rewardXPLoser", "ticketCost"})
            v.push_back(race.attributeInt(name));
        return v;
    };
    EXPECT_EQ(races[0].attribute("type"), "ftu");
    // The tutorial race costs no ticket and pays neither the winner nor the loser.
    EXPECT_EQ(value(races[0]), (std::vector<int>{99999, 0, 99999, 105, 99999, 0, 0, 0, 0, 0, 0, 0}));

    // The bronze tier right after it, played in file order.
    for (int id = 0; id < 15; ++id) {
        // Skips the tutorial race at index 0, so bronze race 0 is at index 1 and race 14 at index
        // 15.
        const XmlNode& race = races[1 + id];
        const std::string where = at("races.xml", race);
        // Stops at the first race out of place, as every later comparison would then be made
        // against the wrong row.
        ASSERT_EQ(race.attributeInt("id"), id) << where;
        EXPECT_EQ(race.attribute("type"), "ranked") << where;
        EXPECT_EQ(race.attribute("difficultyType"), "bronze") << where;
        // Each bronze race has an opponent with the same id as the race, which ties its order to
        // the order of the opponents.
        EXPECT_EQ(race.attributeInt("opponentId"), id) << where;
        EXPECT_GE(race.attributeInt("difficulty"), 15) << where;
        EXPECT_LE(race.attributeInt("difficulty"), 40) << where;
        // From race 3 on, each race pays 8 more soft money and 3 more XP than the one before: 183
        // and 23 for race 3, 191 and 26 for race 4, 263 and 53 for race 13. The first three follow
        // other amounts; race 0 pays 100 and 5.
        if (id >= 3) {
            EXPECT_EQ(race.attributeInt("rewardSoftWinner"), 183 + 8 * (id - 3)) << where;
            EXPECT_EQ(race.attributeInt("rewardXPWinner"), 23 + 3 * (id - 3)) << where;
        }
    }
    EXPECT_EQ(value(races[1]), (std::vector<int>{0, 0, 0, 20, 0, 100, 0, 5, 0, 0, 0, 1}));
    EXPECT_EQ(value(races[4]), (std::vector<int>{3, 0, 3, 20, 3, 183, 0, 23, 0, 0, 0, 1}));
    // Unlike race 3 above, race 4 also pays the loser, with 15 soft money and 15 XP.
    EXPECT_EQ(value(races[5]), (std::vector<int>{4, 0, 4, 30, 4, 191, 0, 26, 15, 0, 15, 1}));
    EXPECT_EQ(value(races[14]), (std::vector<int>{13, 0, 13, 30, 13, 263, 0, 53, 15, 0, 15, 1}));

    // The last sponsor asks for that many distinct wins: there must be as many races to win.
    int mostRaces = 0;
    // Takes the largest demand whatever the order of the sponsors. With the sponsor rows checked
    // below it comes to 31, well above the sixteen races required at the top.
    for (const XmlNode& sponsor : rows("sponsors.xml", "sponsors", "sponsor"))
        mostRaces = std::max(mostRaces, sponsor.attributeInt("races"));
    EXPECT_GE(static_cast<int>(races.size()), mostRaces);
}

TEST(DataFiles, OpponentsRunOnCatalogueAnimalsInTheirItems)
{
    const auto players = rows("players.xml", "players", "player");
    const auto catalogue = catalogueAnimals();
    // Every skin an item offers, by animal, group and skin number, from both files, for looking up
    // what the opponents wear.
    std::set<std::tuple<int, std::string, int>> skins;
    for (const char* file : kAnimalFiles)
        for (const XmlNode& item : items(file))
            skins.emplace(item.attributeInt("animalId"), item.attribute("groupItem"),
                          item.attributeInt("skinId"));

    std::set<int> ids;
    for (const XmlNode& player : players) {
        const std::string where = at("players.xml", player);
        const int id = player.attributeInt("id");
        EXPECT_TRUE(ids.insert(id).second) << where << ": id used twice";
        const int animalId = player.attributeInt("animalId");
        // Stops the whole test, since the skins below can only be looked up for an animal that
        // exists.
        ASSERT_TRUE(catalogue.count(animalId)) << where << ": no animal " << animalId;
        EXPECT_FALSE(player.attribute("animalName").empty()) << where;

        const auto skinIds = split(player.attribute("animalItemsSkinIds"), '|');
        ASSERT_EQ(skinIds.size(), 4u) << where;
        // The positions of animalItemsSkinIds, which differ from kGroups in the middle. For player
        // 99999, "3|3|2|4" on animal 1 means head 3, foot 3, body 2 and back 4, and each needs an
        // item with that skin.
        const char* order[] = {"head", "foot", "body", "back"};
        for (int g = 0; g < 4; ++g) {
            // A part that is not a number makes stoi throw and the test fail. The value -1 names
            // no skin and is not looked up.
            const int skin = std::stoi(skinIds[g]);
            if (skin != -1) {
                EXPECT_TRUE(skins.count({animalId, order[g], skin}))
                    << where << ": no " << order[g] << " skin " << skin;
            }
        }
        for (const char* colour : {"eyesColor", "skinColor", "coatColor"}) {
            const std::string text = player.attribute(colour);
            // A colour is either -1 or written like the palette colours, with 0x and six more
            // characters. It need not come from the palette of the animal.
            EXPECT_TRUE(text == "-1" || (text.size() == 8 && text.rfind("0x", 0) == 0))
                << where << " " << colour;
        }
        for (const char* size : {"bodySize", "headSize", "noseSize"})
            EXPECT_GT(player.attributeNumber(size), 0) << where << " " << size;

        // Four ratios above 0 and at most 1, one for each skill; the skill values of the filled
        // models are derived from them.
        const auto ratios = split(player.attribute("skills"), '|');
        ASSERT_EQ(ratios.size(), 4u) << where;
        for (const std::string& ratio : ratios) {
            EXPECT_GT(std::stod(ratio), 0) << where;
            EXPECT_LE(std::stod(ratio), 1) << where;
        }
        // These are the opponents of the first fourteen bronze races; the fifteenth is held only
        // to the general range above. Player 9 in the table below touches both ends of the band,
        // with .037 and .216. The combo is off for ids 0 to 3 and on from 4.
        if (id < 14) {
            for (const std::string& ratio : ratios) {
                EXPECT_GE(std::stod(ratio), 0.037) << where;
                EXPECT_LE(std::stod(ratio), 0.216) << where;
            }
            EXPECT_EQ(player.attributeInt("comboAvailable"), id < 4 ? 0 : 1) << where;
        }
    }

    const auto byPlayer = byId(players);
    // Shipped rows: animal, items, sizes, combo, ratios.
    const std::vector<std::tuple<int, std::string, std::string, std::string>> telling = {
        {99998, "0 3|4|4|4", ".8 .9 1.2 1", ".35|.523|.503|.503"},
        {99999, "1 3|3|2|4", "1 1 1 1", ".733|.11|.263|.853"},
        {0, "0 -1|-1|-1|-1", "1 1 1 0", ".083|.087|.08|.083"},
        {5, "0 -1|-1|0|0", "1 1.1 1 1", ".075|.075|.112|.112"},
        {9, "1 -1|-1|-1|-1", "1 1 1 1", ".164|.037|.078|.216"}};
    // The attributes are joined with spaces and compared as text, so the file must write .8 and
    // not 0.8. For player 99998, ".8 .9 1.2 1" is the body, head and nose size followed by the
    // combo flag.
    for (const auto& [id, dress, shape, ratios] : telling) {
        const XmlNode& player = byPlayer.at(id);
        EXPECT_EQ(player.attribute("animalId") + " " + player.attribute("animalItemsSkinIds"), dress) << id;
        EXPECT_EQ(player.attribute("bodySize") + " " + player.attribute("headSize") + " " +
                      player.attribute("noseSize") + " " + player.attribute("comboAvailable"),
                  shape)
            << id;
        EXPECT_EQ(player.attribute("skills"), ratios) << id;
    }
}

TEST(DataFiles, WorldsAndSponsorsAreAsShipped)
{
    const auto worlds = byId(rows("worlds.xml", "worlds", "world"));
    ASSERT_EQ(worlds.size(), 1u);
    // With a single world of id 0, each race has to name world 0.
    for (const XmlNode& race : rows("races.xml", "races", "race"))
        EXPECT_TRUE(worlds.count(race.attributeInt("world"))) << at("races.xml", race) << ": no world";

    std::map<std::string, std::string> skies;
    std::map<std::string, std::vector<std::string>> decor;
    for (const XmlNode& tier : worlds.at(0).child("races").children("race")) {
        // Joins the two ends of the gradient into one text for each tier, so the comparison below
        // also fails on a missing or an extra tier.
        skies[tier.attribute("type")] = tier.attribute("gradientMin") + "-" + tier.attribute("gradientMax");
        // Each decor element becomes one line of layout, layer, depth, type and maximum.
        // "race0_cloud2 sky 2 cloud 4" is the layout race0_cloud2 in the sky layer at depth 2, of
        // type cloud, at most 4.
        for (const XmlNode& e : tier.children("element"))
            decor[tier.attribute("type")].push_back(e.attribute("uiBuilder") + " " + e.attribute("layer") +
                                                    " " + e.attribute("depth") + " " + e.attribute("type") +
                                                    " " + e.attribute("max"));
    }
    EXPECT_EQ(skies, (std::map<std::string, std::string>{{"bronze", "0x3efaea-0xffd23b"},
                                                         {"silver", "0xff7d10-0xffd23b"},
                                                         {"gold", "0x180737-0xec7a1b"},
                                                         {"commun", "0x3efaea-0xffd23b"}}));
    // The number is asserted before single entries are read by index, since reading past the end
    // of a vector is undefined.
    ASSERT_EQ(decor["gold"].size(), 8u);
    EXPECT_EQ(decor["gold"][3], "race0_cloud2 sky 2 cloud 4");
    // The same cloud as in the gold tier, but at depth 1 instead of 2, so the tiers cannot simply
    // share one list.
    EXPECT_EQ(decor["bronze"][3], "race0_cloud2 sky 1 cloud 4");
    EXPECT_EQ(decor["silver"][7], "race0_wood decor 0 bigDecor 1");
    ASSERT_EQ(decor["commun"].size(), 12u);
    EXPECT_EQ(decor["commun"][0], "race0_hayBottom foreground 0 smallDecor 7");
    EXPECT_EQ(decor["commun"][11], "race0_bush bush 0 bush 10");

    std::vector<std::string> sponsors;
    for (const XmlNode& s : rows("sponsors.xml", "sponsors", "sponsor")) {
        EXPECT_TRUE(worlds.count(s.attributeInt("world"))) << at("sponsors.xml", s) << ": no world";
        // Each value is followed by a space, the last one too, hence the space at the end of the
        // expected rows. The fifth row reads as id 4, world 0, trackId 4, skin 0, 15 points,
        // quantity 5, 26 races, layer ground.
        std::string line;
        for (const char* name : {"id", "world", "trackId", "skinId", "points", "quantity", "races", "layer"})
            line += s.attribute(name) + " ";
        sponsors.push_back(line);
    }
    EXPECT_EQ(sponsors, (std::vector<std::string>{"0 0 0 4 2 1 1 background ", "1 0 1 1 5 3 5 background ",
                                                  "2 0 2 2 5 3 12 background ", "3 0 3 3 5 3 19 background ",
                                                  "4 0 4 0 15 5 26 ground ", "5 0 5 5 15 5 31 background "}));
}

// The pictures of the art sources by atlas: assets/art/<folder>/<atlas>/<name>.svg.
std::map<std::string, std::set<std::string>> artPictures(const std::string& folder)
{
    // Keyed by the name of the atlas folder, with picture names without their extension. A folder
    // without any svg gets no entry, because the key is created by the first picture, and deeper
    // subfolders are not searched.
    std::map<std::string, std::set<std::string>> atlases;
    for (const auto& atlas : fs::directory_iterator(testing_support::assetsDir() / "art" / folder))
        if (atlas.is_directory())
            for (const auto& svg : fs::directory_iterator(atlas.path()))
                if (svg.path().extension() == ".svg")
                    atlases[atlas.path().filename().string()].insert(svg.path().stem().string());
    return atlases;
}

// The texture names of an item and of everything inside it.
void texturesOf(const XmlNode& item, std::set<std::string>& out)
{
    // The node passed in is examined too, so the function can be started on a layout as well as on
    // an item. The set folds a texture used several times into one name.
    if (!item.attribute("texture").empty())
        out.insert(item.attribute("texture"));
    for (const XmlNode& child : item.children("item"))
        texturesOf(child, out);
}

// The item at a dotted path of names from the layout's top, or null.
std::optional<XmlNode> itemAt(const XmlNode& layout, const std::string& path)
{
    // Starts at the layout and goes one level down for each name: "sBtnSkip.text" finds the item
    // sBtnSkip and then the item text inside it. With siblings of the same name the first one
    // counts, and an empty path gives back the layout itself.
    std::optional<XmlNode> at = layout;
    for (const std::string& name : split(path, '.')) {
        // Kept in a variable because the iterator found below points into this list until its node
        // has been copied out.
        const auto children = at->children("item");
        const auto found = std::find_if(children.begin(), children.end(), [&](const XmlNode& child) {
            return child.attribute("name") == name;
        });
        if (found == children.end())
            return std::nullopt;
        at = *found;
    }
    return at;
}

// What the race screen builds, against what it loads: every layout it asks for exists, has the one
// top-level item that the scenery moves to x 0, and names only pictures of the atlases loaded
// while a race runs (a tier's decor those of its own tier).
TEST(DataFiles, RaceLayoutsExistAndDrawFromTheAtlasesOfTheRace)
{
    std::map<std::string, XmlNode> layouts;
    // Layouts are looked up by name, so a second one of the same name would never be reached; it
    // is reported instead.
    for (const XmlNode& layout : load("ui.xml").root().children("uiBuilder"))
        EXPECT_TRUE(layouts.emplace(layout.attribute("name"), layout).second)
            << "ui.xml: layout " << layout.attribute("name") << " twice";
    const auto views = artPictures("views");
    const auto sponsorArt = artPictures("sponsors");
    // Uses a check that lets the function go on, since the fatal kind cannot leave a lambda that
    // returns a value. A missing atlas is reported and then counts as empty, so the pictures
    // expected from it are reported as well.
    const auto picturesOf = [&](const std::map<std::string, std::set<std::string>>& folder,
                                const std::string& atlas) {
        const auto found = folder.find(atlas);
        EXPECT_NE(found, folder.end()) << "no atlas " << atlas;
        return found == folder.end() ? std::set<std::string>{} : found->second;
    };
    // Loaded at start-up and kept; the home screen's atlas goes with the home screen.
    std::set<std::string> kept;
    // The two lists are viewed as spans, which gives them one common type and lets a single loop
    // run over both.
    for (const auto& list : {std::span<const std::string_view>(bramble::TexturesList::BASE_LIST),
                             std::span<const std::string_view>(bramble::TexturesList::STARTUP_LIST)})
        for (std::string_view atlas : list)
            if (atlas != bramble::TexturesList::SCREEN_HOME) {
                const auto pictures = picturesOf(views, std::string(atlas));
                kept.insert(pictures.begin(), pictures.end());
            }
    // Takes the first set by value and returns the enlarged copy. The set passed in stays as it
    // was, so the pictures of one tier never leak into the check of the next.
    const auto with = [](std::set<std::string> base, const std::set<std::string>& more) {
        base.insert(more.begin(), more.end());
        return base;
    };
    // Checks one layout against the pictures loaded where it is used; the last argument says who
    // asked for it. A missing layout is reported and left at that, and the caller carries on with
    // the next name.
    const auto check = [&](const std::string& name, const std::set<std::string>& loaded,
                           const std::string& why) {
        const auto layout = layouts.find(name);
        if (layout == layouts.end()) {
            ADD_FAILURE() << why << ": ui.xml has no layout " << name;
            return;
        }
        EXPECT_EQ(layout->second.children("item").size(), 1u) << name << ": one top-level item";
        std::set<std::string> textures;
        // Gathers the names at every depth of the layout, not just those of its top item.
        texturesOf(layout->second, textures);
        for (const std::string& texture : textures)
            EXPECT_TRUE(loaded.count(texture))
                << name << " (" << why << "): " << texture << " is in none of the atlases loaded for it";
    };

    for (const XmlNode& world : rows("worlds.xml", "worlds", "world")) {
        // For world 0 this gives the atlases race_world0_base and, for the gold tier,
        // race_world0_gold.
        const std::string prefix = "race_world" + world.attribute("id") + "_";
        const std::set<std::string> base = picturesOf(views, prefix + "base");
        // What every tier of this world can draw from: the pictures kept since start-up, the race
        // screen's own and the world's base atlas.
        const std::set<std::string> screen = with(with(kept, picturesOf(views, "raceScreen")), base);
        for (const XmlNode& tier : world.child("races").children("race")) {
            const std::string type = tier.attribute("type");
            // "commun" decor comes with every tier: it draws from the base atlas.
            const std::set<std::string> loaded =
                type == "commun" ? screen : with(screen, picturesOf(views, prefix + type));
            // A bronze layout that draws a picture found only in the gold atlas fails here,
            // because the loaded set contains just the atlas of its own tier.
            for (const XmlNode& element : tier.children("element"))
                check(element.attribute("uiBuilder"), loaded, at("worlds.xml", world) + " " + type);
        }
        // These names are looked up as pictures in the base atlas and not as layouts, so they
        // bypass the layout check.
        for (const char* strip : {bramble::UIBackgroundLayer::HILL1, bramble::UIBackgroundLayer::HILL2,
                                  bramble::UIBushLayer::BUSH, bramble::UIGroundLayer::GROUND})
            EXPECT_TRUE(base.count(strip)) << prefix << "base has no strip picture " << strip;
        // The pieces and widgets of the race screen itself, in every tier.
        for (const char* name : {"race0_startPoint", "race0_arrival", "race_agility_block",
                                 "race_speed_block", "btnSkip", "raceRoundPannel", "raceResultPannel"})
            check(name, screen, "the race screen");
        for (const XmlNode& s : rows("sponsors.xml", "sponsors", "sponsor")) {
            // Both ids are compared as text, so they have to be written the same way in both
            // files.
            if (s.attribute("world") != world.attribute("id"))
                continue;
            // Only the world and the skin are filled in, so this relies on the layout name
            // following from these two. Asking the game's own function for the name keeps its
            // pattern out of the test.
            VOSponsor record;
            record.setWorld(s.attributeInt("world"));
            record.setSkinId(s.attributeInt("skinId"));
            const std::string name = bramble::UISponsor::layoutName(record);
            // Sponsor layouts may draw on the sponsor atlas in addition to everything the race
            // screen has.
            check(name,
                  with(screen, picturesOf(sponsorArt, std::string(bramble::TexturesList::SPONSOR_WORLD_0))),
                  at("sponsors.xml", s));
            // A missing layout was already reported by the check above; asking the map for it
            // would throw and end the test.
            if (layouts.count(name)) {
                const auto field = itemAt(layouts.at(name), bramble::UISponsor::TEXT_FIELD);
                EXPECT_TRUE(field && field->attribute("type") == "TextField") << name << ": no slogan field";
            }
        }
    }
    if (layouts.count("btnSkip")) {
        const auto label = itemAt(layouts.at("btnSkip"), "sBtnSkip.text");
        EXPECT_TRUE(label && label->attribute("type") == "TextField") << "btnSkip: no label sBtnSkip.text";
    }
}

// The screens that hand out each focus id a script may name, and for the footer's and the
// header's ids the tracked screens under which they show it.
struct FocusOwner {
    // The value a step's buttonView must have to point at this owner.
    std::string screen;
    std::set<std::string> shownOn; // empty: the owner itself is the tracked screen
};

// Maps each focus id to its owners. It is written by hand, so a button that appears on or leaves a
// screen needs a change here before the tutorial script may follow. An id can have several owners:
// "active" belongs both to ViewSponsorsheep and to the pop-up ViewUnlockSponsor.
std::map<std::string, std::vector<FocusOwner>> focusOwners()
{
    // The same seven screens as the list of permitted onView values in the tutorial test; a new
    // tracked screen has to be added to both.
    const std::set<std::string> everywhere = {"ViewHome",       "ViewGarage", "ViewCusto", "ViewSponsorsheep",
                                              "ViewRaceResult", "ViewMaps",   "ViewRace"};
    std::map<std::string, std::vector<FocusOwner>> owners;
    // Appends an owner instead of replacing one, so a second call with the same id adds another
    // possible screen.
    const auto own = [&](const std::vector<std::string>& ids, const std::string& screen,
                         const std::set<std::string>& shownOn = {}) {
        for (const std::string& id : ids)
            owners[id].push_back({screen, shownOn});
    };
    // Without a third argument the button counts as shown on its own screen only.
    own({"adopt"}, "ViewHome");
    own({"buySoft", "buyHard", "equip", "unequip", "garage_item_0", "garage_item_1", "garage_item_2",
         "garage_item_3", "garage_item_4"},
        "ViewGarage");
    own({"back", "credits", "settings", "ticket", "inbox"}, "ViewHeader", everywhere);
    own({"garage", "boosters", "sponsors", "perso"}, "ViewFooter", {"ViewHome"});
    own({"garage_head", "garage_body", "garage_foot", "garage_back"}, "ViewFooter", {"ViewGarage"});
    own({"perso_name", "perso_size", "perso_color", "perso_valid"}, "ViewFooter", {"ViewCusto"});
    own({"race_replay", "race_share", "race_continue"}, "ViewFooter", {"ViewRaceResult"});
    // The race button is in a row of its own because the footer shows it under two screens,
    // whereas the other garage buttons have just one.
    own({"race"}, "ViewFooter", {"ViewHome", "ViewGarage"});
    own({"race_bronze", "race_silver", "race_gold", "race_free", "race_ranked_run", "race_free_easy",
         "race_free_medium", "race_free_hard"},
        "ViewMaps");
    own({"active", "active_disabled"}, "ViewSponsorsheep");
    own({"active", "friend_farmer"}, "ViewUnlockSponsor", {"ViewSponsorsheep"});
    return owners;
}

// The keys of a catalogue that have a text: every entry of ours sits on two lines.
std::set<std::string> translatedKeys(const std::string& language)
{
    std::set<std::string> keys;
    const auto lines = split(readText(testing_support::assetsDir() / "locale" / (language + ".po")), '\n');
    // Writing i + 1 < size avoids the wrap-around that size - 1 would give for an empty file. The
    // key is cut out between its quotes: a line msgid "FTU_X" has 13 characters, and 5 of them
    // from position 7 are FTU_X. A text of "" counts as untranslated, which also leaves out a
    // header entry with an empty text.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].starts_with("msgid \"") && lines[i + 1].starts_with("msgstr \"") &&
            lines[i + 1] != "msgstr \"\"")
            keys.insert(lines[i].substr(7, lines[i].size() - 8));
    return keys;
}

TEST(DataFiles, TutorialScriptHangsTogether)
{
    const std::set<std::string> screens = {"ViewHome",       "ViewGarage", "ViewCusto", "ViewSponsorsheep",
                                           "ViewRaceResult", "ViewMaps",   "ViewRace"};
    const auto races = byId(rows("races.xml", "races", "race"));
    const auto players = byId(rows("players.xml", "players", "player"));
    // Turns a list of named constants into the set of their values, since the script refers to the
    // values and not to the constant names.
    const auto values = [](std::span<const bramble::NamedConst> list) {
        std::set<std::string> out;
        for (const auto& entry : list)
            out.emplace(entry.value);
        return out;
    };
    const std::set<std::string> types = values(bramble::ActionFTUTypes::entries());
    const std::set<std::string> buttons = values(bramble::FocusButtonList::entries());
    const auto owners = focusOwners();
    const std::map<std::string, std::set<std::string>> texts = {
        {"en", translatedKeys("en")}, {"fr", translatedKeys("fr")}, {"es", translatedKeys("es")}};
    const auto chapters = rows("ftu.xml", "ftus", "ftu");
    ASSERT_GE(chapters.size(), 5u);
    // Chapter ids and trackIds must be unique over the whole script; action ids only within their
    // chapter, where the map built for each chapter shows repeats.
    std::set<int> chapterIds;
    std::set<int> trackIds;
    for (const XmlNode& chapter : chapters) {
        const std::string where = at("ftu.xml", chapter);
        EXPECT_TRUE(chapterIds.insert(chapter.attributeInt("id")).second) << where << ": id used twice";
        const auto actions = byId(chapter.children("action"));
        // The map keeps one action for each id, so a smaller size means that an id was repeated.
        // Stopping here matters because the walk further down follows ids.
        ASSERT_EQ(actions.size(), chapter.children("action").size()) << where << ": action id used twice";
        int saves = 0;
        for (const auto& [id, action] : actions) {
            const std::string step = where + " action " + std::to_string(id);
            const std::string type = action.attribute("type");
            const std::string onView = action.attribute("onView");
            EXPECT_TRUE(types.count(type)) << step << ": type " << type;
            EXPECT_TRUE(screens.count(onView)) << step << ": onView " << onView;
            EXPECT_TRUE(action.hasAttribute("trackId")) << step;
            EXPECT_TRUE(trackIds.insert(action.attributeInt("trackId")).second)
                << step << ": trackId " << action.attribute("trackId") << " used twice";
            const std::string popup = action.attribute("onPopup");
            EXPECT_TRUE(popup.empty() || popup == "ViewUnlockSponsor") << step << ": onPopup " << popup;
            // A save ends the chapter and needs no next action, so the checks below do not apply
            // to it.
            if (type == "save") {
                ++saves;
                continue;
            }
            // The next action has to be in the same chapter, as the lookup covers only this
            // chapter's actions.
            EXPECT_TRUE(actions.count(action.attributeInt("nextActionId")))
                << step << ": next action missing";
            if (type == "dialog") {
                EXPECT_EQ(action.attribute("persoId"), "farmer") << step;
                const std::string key = action.attribute("dialogId");
                EXPECT_EQ(key.rfind("FTU_", 0), 0u) << step;
                // A dialog needs its text in all three languages; a key that is present but
                // untranslated counts as missing.
                for (const auto& [language, keys] : texts)
                    EXPECT_TRUE(keys.count(key)) << step << ": " << key << " has no text in " << language;
            } else if (type == "focus" || type == "focusCondition") {
                // The button must be one its screen hands out, where that screen shows it.
                const std::string buttonId = action.attribute("buttonId");
                const std::string buttonView = action.attribute("buttonView");
                EXPECT_TRUE(buttons.count(buttonId)) << step << ": button " << buttonId;
                const auto found = owners.find(buttonId);
                // For an unknown button this is only an empty iterator that must not be compared.
                // The condition below tests that case first and so never looks at it.
                const auto owner =
                    found == owners.end()
                        ? std::vector<FocusOwner>::const_iterator()
                        : std::find_if(found->second.begin(), found->second.end(),
                                       [&](const FocusOwner& o) { return o.screen == buttonView; });
                if (found == owners.end() || owner == found->second.end()) {
                    ADD_FAILURE() << step << ": " << buttonView << " does not hand out " << buttonId;
                    // Goes on with the next action, because the checks below read the owner and
                    // need a valid one.
                    continue;
                }
                // An owner without a list must itself be the tracked screen. Otherwise onView has
                // to be in its list: the footer's "garage" is accepted over ViewHome but not over
                // ViewMaps.
                const bool shown =
                    owner->shownOn.empty() ? buttonView == onView : owner->shownOn.count(onView) > 0;
                EXPECT_TRUE(shown) << step << ": " << buttonView << " shows no " << buttonId << " over "
                                   << onView;
                // Compares two yes-or-no answers, so it fails both for a button of the pop-up
                // without onPopup and for onPopup with a button from elsewhere.
                EXPECT_EQ(buttonView == "ViewUnlockSponsor", popup == "ViewUnlockSponsor")
                    << step << ": a pop-up's button waits for its pop-up, and only it";
                if (type == "focusCondition") {
                    // A conditional focus has a second way out, and that one must lead to an
                    // action of this chapter as well.
                    EXPECT_TRUE(actions.count(action.attributeInt("conditionNextActionId"))) << step;
                }
            } else if (type == "fakeRace") {
                EXPECT_TRUE(races.count(action.attributeInt("raceId"))) << step;
                EXPECT_TRUE(players.count(action.attributeInt("playerId"))) << step;
            } else {
                // Whatever is left has to be a redirect, so an unknown type fails here in addition
                // to the check against the list of types.
                EXPECT_EQ(type, "redirect") << step;
                EXPECT_EQ(action.attribute("redirectView"), "ViewHome") << step;
            }
        }
        EXPECT_EQ(saves, 1) << where << ": a chapter closes with one save";

        // Every way through the chapter, condition branches included, reaches every action and
        // still has the save ahead: none is dead, none only loops.
        const auto reachable = [&actions](int from) {
            // Collects every id that can be reached from one action, itself included. An id
            // already seen is not followed again, so loops in the script end; an id that names no
            // action is ignored; a save is recorded but not left. In the opening chapter, starting
            // from 0 gives all eleven ids, and starting from 10 gives just 10.
            std::set<int> seen;
            for (std::vector<int> ahead = {from}; !ahead.empty();) {
                const auto it = actions.find(ahead.back());
                ahead.pop_back();
                if (it == actions.end() || !seen.insert(it->first).second ||
                    it->second.attribute("type") == "save")
                    continue;
                ahead.push_back(it->second.attributeInt("nextActionId"));
                if (it->second.attribute("type") == "focusCondition")
                    ahead.push_back(it->second.attributeInt("conditionNextActionId"));
            }
            return seen;
        };
        // The next line takes the first element of this list, which would be undefined for an
        // empty chapter.
        ASSERT_FALSE(chapter.children("action").empty()) << where;
        // The walk begins at the first action in file order, which need not be the one with the
        // lowest id.
        EXPECT_EQ(reachable(chapter.children("action").front().attributeInt("id")).size(), actions.size())
            << where << ": an action that no way through reaches";
        for (const auto& [id, action] : actions) {
            const auto ahead = reachable(id);
            // It is enough that one of the ways from here meets the save; a group of actions that
            // only lead to each other fails.
            EXPECT_TRUE(std::any_of(ahead.begin(), ahead.end(),
                                    [&](int next) { return actions.at(next).attribute("type") == "save"; }))
                << where << " action " << id << ": no save ahead";
        }
    }

    // The opening chapter as shipped: id, trackId, type, onView, delay, next.
    const auto first = chapters[0].children("action");
    // Each row is joined with single spaces and ends in the dialog id. The steps without a dialog
    // therefore end in a space, and the save in two, as it has no next action either.
    const std::vector<std::string> opening = {"0 0 dialog ViewHome .5 1 FTU_WELCOME_FARMER_HELLO",
                                              "1 1 dialog ViewHome 0 2 FTU_WELCOME_FARMER_LUGGAGES",
                                              "2 2 dialog ViewHome 0 3 FTU_WELCOME_FARMER_RACEINTRO",
                                              "3 3 fakeRace ViewHome .5 4 ",
                                              "4 4 dialog ViewRaceResult 1 5 FTU_ENDRACE1_FARMER_LOOK",
                                              "5 5 dialog ViewRaceResult 0 6 FTU_ENDRACE1_FARMER_NICERACE",
                                              "6 6 dialog ViewRaceResult 0 7 FTU_ENDRACE1_FARMER_PAUSE",
                                              "7 7 dialog ViewRaceResult 0 8 FTU_ENDRACE1_FARMER_EXPLAIN",
                                              "8 8 dialog ViewRaceResult 0 9 FTU_ENDRACE1_FARMER_BACKTENT",
                                              "9 9 redirect ViewRaceResult .5 10 ",
                                              "10 10 save ViewHome 0  "};
    std::vector<std::string> got;
    for (const XmlNode& a : first)
        got.push_back(a.attribute("id") + " " + a.attribute("trackId") + " " + a.attribute("type") + " " +
                      a.attribute("onView") + " " + a.attribute("delay") + " " + a.attribute("nextActionId") +
                      " " + a.attribute("dialogId"));
    EXPECT_EQ(got, opening);
    // The fourth action is the fake race: race 99999, whose opponent is 99999, with player 99998
    // on the other side.
    EXPECT_EQ(first[3].attribute("raceId") + " " + first[3].attribute("playerId"), "99999 99998");
}

// Every text key the records build from the data, as KEYS.txt lists it for the translators.
TEST(DataFiles, KeysListsEveryKeyTheDataBuilds)
{
    // Starts with a key that no data file mentions, so it has to be added by hand; the others are
    // built from the data below.
    std::set<std::string> built = {"FTU_BUBBLE_NEXT"};
    for (const char* file : kAnimalFiles) {
        for (const XmlNode& animal : animals(file)) {
            VOAnimal record;
            record.setType(animal.attribute("type"));
            // The family is taken from the file name, since the animal elements are not asked for
            // it.
            record.setFamily(fs::path(file).stem().string());
            built.insert(record.typeStringKey());
            built.insert(record.familyStringKey());
        }
        for (const XmlNode& item : items(file)) {
            // The key comes from the game's own record, filled with type, group and skin, so the
            // way keys are put together is not repeated here.
            VOAnimalItem record;
            record.setType(item.attribute("type"));
            record.setGroupItem(item.attribute("groupItem"));
            record.setSkinId(item.attributeInt("skinId"));
            built.insert(record.nameKey());
        }
    }
    for (const XmlNode& s : rows("sponsors.xml", "sponsors", "sponsor")) {
        VOSponsor record;
        record.setId(s.attributeInt("id"));
        record.setWorld(s.attributeInt("world"));
        built.insert(record.sponsorNameKey());
        built.insert(record.sponsorTextKey());
    }
    // Actions without a dialog have no key to add. A dialog used twice adds its key once, as the
    // keys are kept in a set.
    for (const XmlNode& chapter : rows("ftu.xml", "ftus", "ftu"))
        for (const XmlNode& action : chapter.children("action"))
            if (!action.attribute("dialogId").empty())
                built.insert(action.attribute("dialogId"));
    // The shop's tiles: the packs of the service's configuration, both lists.
    const auto config = platform::parseJson(readText(testing_support::assetsDir() / ".." / "service" / "config.json"));
    ASSERT_TRUE(config.ok());
    // The value of iaps is itself a text holding JSON, so it has to be parsed a second time, while
    // the FBCredits list is read straight from the configuration.
    const auto iaps = platform::parseJson(config.value().get("iaps").asString());
    ASSERT_TRUE(iaps.ok());
    // Runs over both lists with one loop. The flag picks the matching setter, since the packs of
    // the two lists are read by different functions; the pointers refer to documents that stay
    // alive for the whole loop.
    for (const auto& [list, web] : {std::pair{&iaps.value(), false}, std::pair{&config.value().get("FBCredits"), true}})
        for (std::size_t i = 0; i < list->size(); ++i) {
            bramble::VOPack pack;
            if (web)
                pack.setObjectFB(list->at(i));
            else
                pack.setObject(list->at(i));
            built.insert(bramble::UICreditPack::titleKey(pack));
        }

    const auto listed = split(readText(xmlDir() / "KEYS.txt"), '\n');
    // Sorted by plain character codes, not by the rules of a language: capitals come before the
    // underscore, and the underscore before small letters.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end())) << "KEYS.txt must be sorted";
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size())
        << "KEYS.txt repeats a key";
    // Fails for a key the data needs but the list lacks, and just as much for a listed key that
    // nothing builds any more. An empty line in the middle of the file would count as such a key.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), built);
}

// The catalogue models filled from the shipped files in start-up order, as the game fills them.
class DataFilesInModels : public ::testing::Test {
protected:
    // Fills the shared configuration first and the models after it. Each model that works with
    // others is given them before its own createByXML, and items come before animals, animals
    // before players, players before races, and races before worlds.
    void SetUp() override
    {
        // Registered before anything is filled, so that messages logged during the filling are
        // recorded too.
        bramble::Log::addLogger(warnings);
        for (const char* id : {"levels", "sponsors", "players", "races", "worlds", "ftu"})
            bramble::XMLManager::CONFIGS[id] = load(std::string(id) + ".xml");
        bramble::XMLManager::CONFIGS["lamb"] = load("animals/lamb.xml");
        bramble::XMLManager::CONFIGS["sheep"] = load("animals/sheep.xml");
        // The wallet that the test expects of a new VOUser is the one in this file.
        bramble::XMLManager::FW_CONFIG = load("config.xml");
        const auto doc = [](const char* id) -> const XmlDocument& {
            return bramble::XMLManager::CONFIGS[id];
        };

        levels->createByXML(doc("levels"));
        for (const char* family : {"lamb", "sheep"})
            items->createByXML(family, doc(family));
        animals->setModelAnimalsItems(items);
        for (const char* family : {"lamb", "sheep"})
            animals->createByXML(family, doc(family));
        // The sponsors get the races model while it is still empty; it is filled a few lines
        // further down, and both sides share the same object.
        sponsors->setModelRaces(races);
        sponsors->createByXML(doc("sponsors"));
        players->setCatalogues(animals, items);
        players->createByXML(doc("players"));
        races->setModelPlayers(players);
        races->createByXML(doc("races"));
        worlds->setModelRaces(races);
        worlds->createByXML(doc("worlds"));
        ftu->createByXML(doc("ftu"));
    }

    // The logger list and the configurations are static and outlive the fixture, so they are reset
    // to keep later tests from seeing this one's state.
    void TearDown() override
    {
        bramble::Log::reset();
        bramble::XMLManager::reset();
    }

    using RecordingLogger = testing_support::RecordingLogger;
    // Kept as a member so that the test can read the recorded lines once SetUp is over.
    std::shared_ptr<RecordingLogger> warnings =
        std::make_shared<RecordingLogger>("we", RecordingLogger::Form::Text);
    std::shared_ptr<bramble::ModelLevels> levels = std::make_shared<bramble::ModelLevels>();
    std::shared_ptr<bramble::ModelAnimalsItems> items = std::make_shared<bramble::ModelAnimalsItems>();
    std::shared_ptr<bramble::ModelAnimals> animals = std::make_shared<bramble::ModelAnimals>();
    std::shared_ptr<bramble::ModelSponsors> sponsors = std::make_shared<bramble::ModelSponsors>();
    std::shared_ptr<bramble::ModelPlayers> players = std::make_shared<bramble::ModelPlayers>();
    std::shared_ptr<bramble::ModelRaces> races = std::make_shared<bramble::ModelRaces>();
    std::shared_ptr<bramble::ModelWorlds> worlds = std::make_shared<bramble::ModelWorlds>();
    std::shared_ptr<bramble::ModelFTU> ftu = std::make_shared<bramble::ModelFTU>();
};

TEST_F(DataFilesInModels, FillWithoutAWarningAndHangTogether)
{
    // Compared with an empty list instead of just asking for emptiness, so that a failure prints
    // the recorded messages.
    EXPECT_EQ(warnings->lines, std::vector<std::string>{});

    // A new player starts from the configuration's wallet and tickets.
    const bramble::VOUser player;
    // The parentheses around the braces keep the commas from being taken as separators between the
    // arguments of the macro.
    EXPECT_EQ(std::vector<int>(
                  {player.ticketsCount(), player.maxTickets(), player.softMoney(), player.hardMoney()}),
              std::vector<int>({8, 8, 50, 80}));

    // The thresholds are 0, 75 and 250, so these results show the first level whose threshold lies
    // above the given XP: 0 gives level 1, and exactly 75 already gives level 2. Beyond the last
    // threshold, 894178, it stays at level 99.
    EXPECT_EQ(levels->getLevelByXp(0).value().id(), 1);
    EXPECT_EQ(levels->getLevelByXp(75).value().id(), 2);
    EXPECT_EQ(levels->getLevelByXp(900000).value().id(), 99);
    // The reward of level 1 is left out, as its 200 alone would exceed the result; levels 2 and 3
    // contribute 50 each.
    EXPECT_EQ(levels->getLevelRewardHard(1, 4), 150);

    ASSERT_EQ(animals->animals().size(), 4u);
    // The first animal is available from the start, already bought and in use.
    EXPECT_TRUE(animals->animals()[0]->purchased() && animals->animals()[0]->equipped());
    for (const auto& animal : animals->animals())
        for (const char* group : kGroups)
            EXPECT_FALSE(animal->getItemsByGroupItem(group).empty()) << animal->type() << " has no " << group;

    for (const auto& player : players->players()) {
        ASSERT_NE(player->animal(), nullptr) << "players.xml <player id=" << player->id() << ">";
        EXPECT_TRUE(player->animal()->purchased()) << "players.xml <player id=" << player->id() << ">";
        // Ratios well below 1 must still give a whole number above 0. The lowest one checked
        // earlier, .037, comes to about 11 on a scale of 300.
        for (const char* skill : {"attack", "defense", "speed", "agility"})
            EXPECT_GT(player->getSkillValue(skill), 0)
                << "players.xml <player id=" << player->id() << "> " << skill;
    }

    // The tutorial pair decides the worked race: 105/156/150/150 against 219/33/78/255.
    const std::vector<std::pair<int, std::vector<int>>> worked = {{99998, {105, 156, 150, 150}},
                                                                  {99999, {219, 33, 78, 255}}};
    // The values are the ratios of players.xml times the skill maximum of 300, with the fraction
    // cut off. For 99998, .35 gives 105, .523 gives 156.9 and so 156, and .503 gives 150.9 and so
    // 150. For 99999, .853 gives 255.9 and so 255.
    for (const auto& [id, values] : worked) {
        const auto racer = players->getPlayerById(id);
        ASSERT_NE(racer, nullptr) << "players.xml has no player " << id;
        const std::vector<int> got = {racer->getSkillValue("defense"), racer->getSkillValue("speed"),
                                      racer->getSkillValue("agility"), racer->getSkillValue("attack")};
        EXPECT_EQ(got, values) << "players.xml <player id=" << id << ">";
    }

    ASSERT_FALSE(races->races().empty());
    // The model keeps the order of the file, with the tutorial race in front.
    EXPECT_EQ(races->races()[0]->id(), 99999);
    for (const auto& race : races->races())
        EXPECT_NE(race->opponent(), nullptr) << "races.xml <race id=" << race->id() << ">: no opponent";

    const auto world = worlds->getWorldById(0);
    ASSERT_NE(world, nullptr);
    // No race may get lost between the two models, as all of them belong to world 0.
    EXPECT_EQ(world->races().size(), races->races().size());
    ASSERT_NE(world->getNextRankedRace(), nullptr);
    // The tutorial race is not ranked and is passed over, so the first bronze race is next for a
    // player who has won nothing yet.
    EXPECT_EQ(world->getNextRankedRace()->id(), 0);
    // Needs at least one free race for each difficulty, which the test of the race file counts.
    for (const char* difficulty : {"easy", "medium", "hard"})
        EXPECT_NE(world->getAleaFreeRaceByDifficulty(difficulty), nullptr) << difficulty;

    EXPECT_EQ(sponsors->getClonedSponsors().size(), 6u);
    ASSERT_NE(ftu->getFTU(), nullptr);
    // With no progress stored, the tutorial begins with chapter 0 and its first action, the
    // greeting that opens the script above.
    EXPECT_EQ(ftu->getFTU()->id(), 0);
    ASSERT_NE(ftu->getFTU()->getCurrentAction(), nullptr);
    EXPECT_EQ(ftu->getFTU()->getCurrentAction()->dialogId(), "FTU_WELCOME_FARMER_HELLO");
}

} // namespace
