/*
 * Builds the sponsors from XML into two lists, the live records and a separate set of defaults,
 * and answers queries and changes on the live one. createByXML has to run before a pull, because
 * the base class only fills records that already exist. Availability follows from the races won,
 * so it is worked out at loading and again after a pulled row or a cloud apply. update and unlock
 * share store for the change and then dispatch an event carrying a clone, which keeps listeners
 * off the live record.
 */
#include "models/ModelSponsors.hpp"

#include "controllers/events/EventSponsor.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/ModelRaces.hpp"
#include "models/SQLConsts.hpp"
#include "platform/core/Json.hpp"
#include "tracking/ParseList.hpp"

namespace bramble {

namespace {

// Null entries are dropped, so the result can be shorter than the list and its positions need not
// match getSponsorIndexById.
ModelSponsors::Sponsors cloneAll(const ModelSponsors::Sponsors& list)
{
    ModelSponsors::Sponsors copies;
    copies.reserve(list.size());
    for (const auto& vo : list)
        if (vo)
            copies.push_back(vo->cloneSponsor());
    return copies;
}

} // namespace

ModelSponsors::ModelSponsors() : ModelStorage(SQLConsts::TABLE_SPONSORS, SQLConsts::ROWS_SPONSORS) {}

void ModelSponsors::inject(platform::mvc::Injector& injector)
{
    ModelStorage::inject(injector);
    // Without a mapping, a races model given earlier through setModelRaces stays in place.
    if (injector.hasMapping<ModelRaces>())
        _modelRaces = injector.getInstance<ModelRaces>();
}

void ModelSponsors::createByXML(const platform::xml::XmlDocument& config)
{
    _sponsors.clear();
    _sponsorsDefault.clear();
    const int won = countRacesWon();
    for (const auto& node : config.root().child("sponsors").children("sponsor")) {
        auto vo = std::make_shared<VOSponsor>();
        vo->setId(node.attributeInt("id"));
        vo->setWorld(node.attributeInt("world"));
        vo->setTrackId(node.attributeInt("trackId"));
        vo->setSkinId(node.attributeInt("skinId"));
        vo->setPoints(node.attributeInt("points"));
        vo->setQuantity(node.attributeInt("quantity"));
        vo->setRaces(node.attributeInt("races"));
        vo->setLayer(node.attribute("layer"));
        // Set before the default is cloned, so both lists start with the same availability. With 4
        // races won, a sponsor asking for 4 is available and one asking for 5 is not.
        vo->setAvailable(won >= vo->races());
        _sponsorsDefault.push_back(vo->cloneSponsor());
        _sponsors.push_back(std::move(vo));
    }
}

ModelSponsors::Sponsors ModelSponsors::getClonedSponsors() const
{
    return cloneAll(_sponsors);
}

ModelSponsors::Sponsors ModelSponsors::getClonedSponsorsDefault() const
{
    return cloneAll(_sponsorsDefault);
}

ModelSponsors::Sponsors ModelSponsors::getClonedUnlockedSponsorsByWorld(std::int32_t world) const
{
    Sponsors found;
    for (const auto& vo : _sponsors)
        if (vo && vo->world() == world && vo->unlocked())
            found.push_back(vo->cloneSponsor());
    return found;
}

// The result shares the live records, so changing one changes the model without store or an event.
// getClonedSponsorsByCond hands out copies instead.
ModelSponsors::Sponsors ModelSponsors::getSponsorsByCond(const Predicate& fct,
                                                         const platform::Value& secondArg) const
{
    Sponsors found;
    for (const auto& vo : _sponsors)
        if (vo && fct(*vo, secondArg))
            found.push_back(vo);
    return found;
}

ModelSponsors::Sponsors ModelSponsors::getClonedSponsorsByCond(const Predicate& fct,
                                                               const platform::Value& secondArg) const
{
    return cloneAll(getSponsorsByCond(fct, secondArg));
}

// Fits Predicate: the second argument given to a ByCond query arrives here as the world number.
bool ModelSponsors::ifWorld(const VOSponsor& vo, const platform::Value& world)
{
    return vo.world() == world.toInt();
}

bool ModelSponsors::ifUnlocked(const VOSponsor& vo, const platform::Value&)
{
    return vo.unlocked();
}

std::shared_ptr<VOSponsor> ModelSponsors::getSponsorById(std::int32_t id) const
{
    const int index = getSponsorIndexById(id);
    return index < 0 ? nullptr : _sponsors[static_cast<std::size_t>(index)];
}

// The first match wins. An unknown id gives -1, which getSponsorById turns into a null pointer.
int ModelSponsors::getSponsorIndexById(std::int32_t id) const
{
    for (std::size_t i = 0; i < _sponsors.size(); ++i)
        if (_sponsors[i] && _sponsors[i]->id() == id)
            return static_cast<int>(i);
    return -1;
}

int ModelSponsors::getCountSponsorsUnlocked() const
{
    int count = 0;
    for (const auto& vo : _sponsors)
        count += vo && vo->unlocked() ? 1 : 0;
    return count;
}

// vo must not be null; update and unlock check that first. The pointer itself goes into the list,
// so its holder's later changes reach the live record. With an unknown id nothing is replaced, yet
// the count is still sent.
void ModelSponsors::store(const std::shared_ptr<VOSponsor>& vo)
{
    for (auto& stored : _sponsors)
        if (stored && stored->id() == vo->id())
            stored = vo;
    parseSetInteger(ParseList::UNLOCKED_SPONSORS, getCountSponsorsUnlocked());
}

void ModelSponsors::update(std::shared_ptr<VOSponsor> vo)
{
    if (!vo) {
        Log::w("ModelSponsors :: update -> no sponsor given, nothing changed", this);
        return;
    }
    store(vo);
    EventSponsor updated(EventSponsor::UPDATED, this, vo->cloneSponsor());
    dispatch(updated);
}

void ModelSponsors::unlock(std::shared_ptr<VOSponsor> vo)
{
    if (!vo) {
        Log::w("ModelSponsors :: unlock -> no sponsor given, nothing changed", this);
        return;
    }
    if (!vo->unlocked()) {
        vo->setUnlocked(true);
        store(vo);
    }
    EventSponsor unlocked(EventSponsor::UNLOCKED, this, vo->cloneSponsor());
    dispatch(unlocked);
}

void ModelSponsors::updateAvailable()
{
    const int won = countRacesWon();
    for (const auto& vo : _sponsors)
        if (vo)
            vo->setAvailable(won >= vo->races());
}

void ModelSponsors::_restoreDefaults()
{
    // Cloned again on each restore, so changes to the live records leave the defaults intact for
    // the next one.
    _sponsors = getClonedSponsorsDefault();
}

platform::Value ModelSponsors::_getHashSQL(const IVOBase& record) const
{
    const auto& vo = static_cast<const VOSponsor&>(record);
    platform::Value plain = vo.getObject();
    // The column takes text, so the list is swapped for its JSON. pullDB turns it back for the
    // columns named by _listColumns, and the two must stay in step.
    plain.set("friends", platform::toJson(plain.get("friends")));
    return plain;
}

bool ModelSponsors::_canSave(const IVOBase& record) const
{
    const auto& vo = static_cast<const VOSponsor&>(record);
    return !vo.friends().empty() || vo.available() || vo.unlocked();
}

// Overrides the availability read from the row, which may date from a different number of wins.
// The base clones the record into its snapshot after this call, so the snapshot holds the fresh
// value.
void ModelSponsors::_afterPull(IVOBase& record)
{
    auto& vo = static_cast<VOSponsor&>(record);
    vo.setAvailable(countRacesWon() >= vo.races());
}

// Without a races model the count is 0, which leaves only sponsors asking for 0 races or fewer
// available.
int ModelSponsors::countRacesWon() const
{
    return _modelRaces ? _modelRaces->getCountUniqueRacesWin() : 0;
}

} // namespace bramble
