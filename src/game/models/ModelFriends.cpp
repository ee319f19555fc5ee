/*
 * Holds the player's friends in memory, joins what the social network, the cloud service, the
 * cloud save and the local table know about them, and writes the changed ones back. The social id
 * joins the sources. The working list is what lookups and saves use; the default list holds the
 * entries that a restore copies and that a cloud part is merged with. Rows are applied to listed
 * friends, so the network's friends have to be in the list before the table is pulled. The pull
 * also leaves a snapshot, which a save uses to choose between insert, update and nothing.
 */
#include "models/ModelFriends.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/events/EventFriend.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelUser.hpp"
#include "models/SQLConsts.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Json.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/text/Translations.hpp"
#include "utils/UIDUtils.hpp"
#include "utils/convert/vectorToArray.hpp"
#include "utils/test/hasObject.hpp"

#include <algorithm>

namespace bramble {

namespace {

// The runtime's String() of a value that may be missing, without "undefined" or "null".
std::string textOf(const platform::Value& value)
{
    return value.isNullish() ? std::string() : value.toText();
}

} // namespace

const std::vector<std::string> ModelFriends::FAKE_FIRST_NAMES = {
    "Rosie", "Hamish", "Maple", "Tilly", "Barnaby", "Clover", "Ned", "Poppy", "Alfie", "Juniper", "Wren"};

// Both lists hold the farmer's own object, not copies, so a name set through _farmer shows in each
// list for as long as it still holds that object.
ModelFriends::ModelFriends() : ModelStorage(SQLConsts::TABLE_FRIENDS, SQLConsts::ROWS_FRIENDS)
{
    _farmer = std::make_shared<VOFriend>();
    _farmer->setFbuid("");
    resetFarmerName();
    _friends.push_back(_farmer);
    _defaults.push_back(_farmer);
}

void ModelFriends::inject(platform::mvc::Injector& injector)
{
    ModelStorage::inject(injector);
    // Without a player mapping _modelUser stays as it was, and playerNid answers an empty id when
    // there is none.
    if (injector.hasMapping<ModelUser>())
        _modelUser = injector.getInstance<ModelUser>();
}

void ModelFriends::resetFarmerName()
{
    _farmer->setFName(platform::text::Translations::translate(TextKeys::SPONSOR_WORLD0_ID0));
}

// An empty result stands for no player model, no user yet, or a user without a social id; callers
// cannot tell these apart.
std::string ModelFriends::playerNid() const
{
    if (!_modelUser || !_modelUser->user())
        return {};
    return _modelUser->user()->nid();
}

ModelFriends::FriendList ModelFriends::getClonedFriends(bool onlyIfHasFbuid, bool withoutMe) const
{
    const std::string nid = withoutMe ? playerNid() : std::string();
    FriendList copies;
    // Walking backwards turns a list of farmer, A, B into copies of B, A, farmer.
    for (auto it = _friends.rbegin(); it != _friends.rend(); ++it) {
        const auto& vo = *it;
        if (!vo)
            continue;
        // When withoutMe is set and the player has no social id, nid is empty, so the entries
        // without a social id are left out here even if onlyIfHasFbuid is false. getFriendsByCond
        // differs: it keeps them.
        if ((!onlyIfHasFbuid || !vo->fbuid().empty()) && (!withoutMe || vo->fbuid() != nid))
            copies.push_back(vo->cloneFriend());
    }
    return copies;
}

// The condition sees the listed record itself, the caller gets copies. The method is not const
// because it may rename the farmer on the way.
ModelFriends::FriendList ModelFriends::getFriendsByCond(const Condition& fct,
                                                        const platform::Value& secondArg, bool withoutMe)
{
    const std::string nid = withoutMe ? playerNid() : std::string();
    FriendList copies;
    for (const auto& vo : _friends) {
        if (!vo || !fct(*vo, secondArg))
            continue;
        if (withoutMe && !nid.empty() && vo->fbuid() == nid)
            continue;
        // The catalogue may have come after the farmer was made.
        if (!withoutMe)
            resetFarmerName();
        // The copy is taken after the name reset, so a match on the farmer's own object carries
        // the name of the current catalogue.
        copies.push_back(vo->cloneFriend());
    }
    return copies;
}

ModelFriends::FriendList ModelFriends::getClonedFriendsByCond(const Condition& fct,
                                                              const platform::Value& secondArg) const
{
    FriendList copies;
    for (const auto& vo : _friends)
        if (vo && fct(*vo, secondArg))
            copies.push_back(vo->cloneFriend());
    return copies;
}

// Has the shape of a Condition, so it can be handed to the listing methods with the world's number
// as their second argument.
bool ModelFriends::ifUsedIntoWorld(const VOFriend& vo, const platform::Value& world)
{
    return vo.isUsedIntoWorld(world.toInt());
}

bool ModelFriends::ifUnusedIntoWorld(const VOFriend& vo, const platform::Value& world)
{
    return vo.isUnusedIntoWorld(world.toInt());
}

// Uncloned, this gives the listed record itself, and changes to it change the list; setFBData,
// mergeFBData and pullDB rely on that. Callers that only read should ask for a copy. Null when
// nobody matches.
std::shared_ptr<VOFriend> ModelFriends::getFriendByFbuid(const std::string& fbuid, bool cloned) const
{
    for (auto it = _friends.rbegin(); it != _friends.rend(); ++it)
        if (*it && (*it)->fbuid() == fbuid)
            return cloned ? (*it)->cloneFriend() : *it;
    return nullptr;
}

std::shared_ptr<VOFriend> ModelFriends::getFriendByAid(const std::string& aid, bool cloned) const
{
    for (auto it = _friends.rbegin(); it != _friends.rend(); ++it)
        if (*it && (*it)->aid() == aid)
            return cloned ? (*it)->cloneFriend() : *it;
    return nullptr;
}

int ModelFriends::getFriendIndexById(const std::string& fbuid) const
{
    // The index is unsigned, so it is tested before it is lowered: three friends are visited as 2,
    // 1, 0 and the loop ends without wrapping round.
    for (std::size_t i = _friends.size(); i-- > 0;)
        if (_friends[i] && _friends[i]->fbuid() == fbuid)
            return static_cast<int>(i);
    return -1;
}

void ModelFriends::update(const std::shared_ptr<VOFriend>& vo)
{
    if (!vo) {
        Log::w("ModelFriends :: update -> no friend given", this);
        return;
    }
    // There is no early exit, so duplicates of one social id all end up pointing at the same
    // record. The default list is not touched.
    for (auto& listed : _friends)
        if (listed && listed->fbuid() == vo->fbuid())
            listed = vo;
    // Listeners get a copy, so they cannot alter the listed record through the event.
    EventFriend updated(EventFriend::UPDATED, this, vo->cloneFriend());
    dispatch(updated);
}

void ModelFriends::setFBData(const platform::Value& data)
{
    // The old defaults go first: afterwards the default list has just the friends of this answer,
    // while the working list keeps those it had.
    _defaults.clear();
    for (const platform::Value& element : data.get("data").items()) {
        if (element.isNullish())
            continue;
        auto social = std::make_shared<VOFriend>();
        social->setFBData(element);
        // An entry without an id would take the farmer's place, whose social id is "".
        if (social->fbuid().empty()) {
            Log::w("ModelFriends :: setFBData -> a friend without an id is left out", this);
            continue;
        }
        auto listed = getFriendByFbuid(social->fbuid());
        if (!listed) {
            _friends.push_back(social->cloneFriend());
            listed = _friends.back();
        } else {
            listed->setFBData(element);
        }
        // The default is copied from the listed record, not from the fresh one, so a cloud id or
        // worlds the list already knew go into it too.
        _defaults.push_back(listed->cloneFriend());
    }
}

// Listed friends gain just their cloud id and keep their names; unknown ones are added to both
// lists. A null result changes nothing.
void ModelFriends::mergeFBData(const platform::Value& result)
{
    if (result.isNullish())
        return;
    const auto& elements = result.items();
    // Going backwards lets the earlier of two entries for one nid have the last word: with auid a1
    // and then a2 for the same nid, a2 is set first and a1 replaces it.
    for (std::size_t i = elements.size(); i-- > 0;) {
        const platform::Value& facebook = elements[i].get("facebook");
        const platform::Value& data = elements[i].get("data");
        if (!hasObject(facebook.get("nid")) || !hasObject(data.get("auid")))
            continue;
        const std::string nid = textOf(facebook.get("nid"));
        if (nid.empty())
            continue;
        const std::string auid = textOf(data.get("auid"));
        if (auto listed = getFriendByFbuid(nid)) {
            listed->setAid(auid);
            continue;
        }
        auto added = std::make_shared<VOFriend>();
        added->setAid(auid);
        added->setFbuid(nid);
        added->setFName(textOf(facebook.get("firstname")));
        added->setLName(textOf(facebook.get("lastname")));
        _friends.push_back(added);
        _defaults.push_back(added->cloneFriend());
    }
    // The defaults are separate copies, so the new cloud ids have to be carried over to them;
    // otherwise a restore or a cloud merge would bring back entries without them.
    for (const auto& fallback : _defaults) {
        if (!fallback)
            continue;
        auto listed = getFriendByFbuid(fallback->fbuid());
        if (listed && !listed->aid().empty())
            fallback->setAid(listed->aid());
    }
}

ModelFriends::FriendList ModelFriends::getFakeFriends(int value)
{
    FriendList fakes;
    const int names = static_cast<int>(FAKE_FIRST_NAMES.size());
    for (int i = 0; i < value; ++i) {
        auto fake = std::make_shared<VOFriend>();
        fake->setFbuid(UIDUtils::generate("XXXXXXXXXX"));
        fake->setLName(UIDUtils::generate("XXXXXXXXXX"));
        // With eleven names a draw of 0.5 gives 5.5, cut to index 5, "Clover". The clamp keeps the
        // index within 0 to 10 whatever is drawn.
        int pick = std::clamp(static_cast<int>(platform::random().next() * names), 0, names - 1);
        fake->setFName(FAKE_FIRST_NAMES[static_cast<std::size_t>(pick)]);
        fakes.push_back(std::move(fake));
    }
    return fakes;
}

// The record must be a VOFriend, as the cast is unchecked. The worlds go into their column as JSON
// text, so 2 and 5 become an array like [2,5], which pullDB parses back.
platform::Value ModelFriends::_getHashSQL(const IVOBase& record) const
{
    const auto& vo = static_cast<const VOFriend&>(record);
    return platform::Value::object({{"aid", vo.aid()},
                                    {"fbuid", vo.fbuid()},
                                    {"fName", vo.fName()},
                                    {"lName", vo.lName()},
                                    {"worlds", platform::toJson(vectorToArray(vo.worlds()))}});
}

// The farmer is given no cloud id by the constructor, so his row is written once he has a world.
bool ModelFriends::_canSave(const IVOBase& record) const
{
    const auto& vo = static_cast<const VOFriend&>(record);
    return !vo.aid().empty() || !vo.worlds().empty();
}

void ModelFriends::_restoreDefaults()
{
    _friends.clear();
    // Copies keep later changes to the working friends out of the defaults, so the same restore
    // can be repeated.
    for (const auto& fallback : _defaults)
        if (fallback)
            _friends.push_back(fallback->cloneFriend());
}

// Asks the table itself, because the snapshot lacks rows that pullDB passed over.
bool ModelFriends::rowExists(const std::string& fbuid)
{
    return !request(getSQLSelect(platform::Value::object({{"fbuid", fbuid}}), KeyCondition{"fbuid", fbuid}))
                .empty();
}

void ModelFriends::pullDB()
{
    _clearSnapshot();
    // A blank friend's hash serves to name the columns; its values are of no interest here.
    SQLStatement select = getSQLSelect(_getHashSQL(VOFriend()));
    // Several rows of one social id are applied earliest last.
    select.text += " ORDER BY id";
    Rows rows = _pullRows(select);
    // For two rows of one social id with ids 3 and 8, row 8 is applied first and row 3 then
    // overwrites it.
    for (std::size_t i = rows.size(); i-- > 0;) {
        platform::Value& row = rows[i];
        const platform::Value& fbuid = row.get("fbuid");
        if (!row.isObject() || !fbuid.isString())
            continue;
        // A row whose friend is not listed is passed over and stays out of the snapshot;
        // _saveRecords finds it again through rowExists.
        auto target = getFriendByFbuid(fbuid.asString());
        if (!target)
            continue;
        const platform::Value& worlds = row.get("worlds");
        if (worlds.isString()) {
            auto list = platform::parseJson(worlds.asString());
            if (list && list.value().isArray()) {
                row.set("worlds", std::move(list).value());
            } else {
                Log::w("ModelFriends :: pullDB -> a friend's worlds are no list, left as they were", this);
                row.remove("worlds");
            }
        }
        target->setObject(row);
        // The two snapshot lists grow together, so one index fits both. The record goes in as a
        // clone, so later edits to the friend show up as a difference from it.
        _returnIdsFromDB.push_back(target->fbuid());
        _returnFromDB.push_back(target->clone());
    }
}

void ModelFriends::_saveRecords()
{
    for (std::size_t i = _friends.size(); i-- > 0;) {
        const auto& vo = _friends[i];
        if (!vo || !_canSave(*vo))
            continue;
        platform::Value map = _getHashSQL(*vo);
        if (!_existInDB(*vo)) {
            // A row the last pull could not apply (the friend was listed later) is updated: a
            // second row of one social id would travel twice in the cloud save.
            bool written = rowExists(vo->fbuid())
                               ? _write(getSQLUpdate(map, KeyCondition{"fbuid", vo->fbuid()}))
                               : _write(getSQLInsert(map));
            // The snapshot records successful writes only, so after a failure the friend still
            // counts as not stored at the next save.
            if (written) {
                _returnIdsFromDB.push_back(vo->fbuid());
                _returnFromDB.push_back(vo->clone());
            }
            continue;
        }
        // A negative index means nothing differs from the snapshot, so no statement is run;
        // otherwise it is the friend's place in the snapshot.
        int index = _needUpdateDB(*vo);
        if (index < 0)
            continue;
        if (_write(getSQLUpdate(map, KeyCondition{"fbuid", vo->fbuid()})))
            _returnFromDB[static_cast<std::size_t>(index)] = vo->clone();
    }
}

void ModelFriends::setCloudData(const platform::Value& list)
{
    // The table is emptied by the next save, not here, so until then the stored rows are still
    // there.
    _emptyTableAtNextSave();
    _friends.clear();
    const auto& elements = list.items();
    for (std::size_t i = elements.size(); i-- > 0;) {
        if (!elements[i].isObject())
            continue;
        auto vo = std::make_shared<VOFriend>();
        vo->setObject(elements[i]);
        _friends.push_back(std::move(vo));
    }
    for (std::size_t i = _defaults.size(); i-- > 0;) {
        const auto& fallback = _defaults[i];
        if (!fallback)
            continue;
        if (auto listed = getFriendByFbuid(fallback->fbuid())) {
            // The default's fields win, but who helped where is never dropped: the worlds are
            // the default's, then those only the cloud part knew.
            std::vector<std::int32_t> worlds = fallback->worlds();
            // With default worlds 1, 2 and cloud worlds 2, 5 the result is 1, 2, 5: nothing twice,
            // the default's order first.
            for (std::int32_t world : listed->worlds())
                if (std::find(worlds.begin(), worlds.end(), world) == worlds.end())
                    worlds.push_back(world);
            // The joined worlds are gathered before setObject and set after it; in another order
            // the default's own fields could replace them.
            listed->setObject(fallback->getObject());
            listed->setWorlds(std::move(worlds));
        } else {
            // A default the cloud part does not know is kept, as a copy.
            _friends.push_back(fallback->cloneFriend());
        }
    }
}

} // namespace bramble
