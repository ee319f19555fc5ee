/*
 * Holds the tutorial chapters in memory, finds the one to play next and carries their finished
 * flags to and from the local table and the cloud save. createByXML has to run first: it fills the
 * live chapters and a second list of defaults, and both loads match stored records to those
 * chapters by id. A stored record can therefore change the flag of a known chapter but cannot add
 * a chapter. The lookups hand out the live record unless a copy is asked for, so a caller's
 * changes to it are changes to the model.
 */
#include "models/ModelFTU.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/SQLConsts.hpp"

#include <cmath>
#include <string>

namespace bramble {

namespace {

std::shared_ptr<VOActionFTU> actionOf(const platform::xml::XmlNode& node)
{
    auto action = std::make_shared<VOActionFTU>();
    action->setId(node.attributeInt("id"));
    action->setTrackId(node.attributeInt("trackId"));
    action->setType(node.attribute("type"));
    action->setOnView(node.attribute("onView"));
    action->setOnPopup(node.attribute("onPopup"));
    double delay = node.attributeNumber("delay");
    // NaN and infinity become 0, so the record gets a finite delay.
    action->setDelay(std::isfinite(delay) ? delay : 0);
    action->setNextActionId(node.attributeInt("nextActionId"));
    // From here on an absent attribute leaves the field as the constructor set it, instead of
    // overwriting it with whatever the getter answers for a missing name.
    if (node.hasAttribute("persoId"))
        action->setPersoId(node.attribute("persoId"));
    if (node.hasAttribute("dialogId"))
        action->setDialogId(node.attribute("dialogId"));
    if (node.hasAttribute("buttonView"))
        action->setButtonView(node.attribute("buttonView"));
    if (node.hasAttribute("buttonId"))
        action->setButtonId(node.attribute("buttonId"));
    if (node.hasAttribute("buttonDirection"))
        action->setButtonDirection(node.attribute("buttonDirection"));
    if (node.hasAttribute("conditionNextActionId"))
        action->setConditionNextActionId(node.attributeInt("conditionNextActionId"));
    if (node.hasAttribute("raceId"))
        action->setRaceId(node.attributeInt("raceId"));
    if (node.hasAttribute("playerId"))
        action->setPlayerId(node.attributeInt("playerId"));
    if (node.hasAttribute("redirectView"))
        action->setRedirectView(node.attribute("redirectView"));
    return action;
}

// Only the two keys the stored form carries: a stray "actions" list must not replace the
// packaged script.
platform::Value storedForm(const platform::Value& record)
{
    platform::Value form = platform::Value::object();
    for (const char* key : {"id", "finished"})
        if (record.has(key))
            form.set(key, record.get(key));
    return form;
}

} // namespace

ModelFTU::ModelFTU() : ModelStorage(SQLConsts::TABLE_FTU, SQLConsts::ROWS_FTU) {}

ModelFTU::FTUList ModelFTU::cloneAll(const FTUList& list)
{
    FTUList copies;
    copies.reserve(list.size());
    // Null entries are dropped, so the result can be shorter than the list and positions need not
    // match.
    for (const auto& chapter : list)
        if (chapter)
            copies.push_back(chapter->cloneFTU());
    return copies;
}

void ModelFTU::createByXML(const platform::xml::XmlDocument& config)
{
    // Both lists are emptied before the check below, so a document without "ftus" leaves no
    // chapters rather than those of an earlier read.
    _ftus.clear();
    _defaults.clear();
    platform::xml::XmlNode ftus = config.root().child("ftus");
    if (ftus.empty()) {
        Log::w("ModelFTU :: createByXML -> the tutorial document has no \"ftus\", no chapter read", this);
        return;
    }
    for (const auto& node : ftus.children("ftu")) {
        auto chapter = std::make_shared<VOFTU>();
        chapter->setId(node.attributeInt("id"));
        VOFTU::ActionList actions;
        for (const auto& actionNode : node.children("action"))
            actions.push_back(actionOf(actionNode));
        chapter->setActions(std::move(actions));
        // The live list takes the chapter itself and the defaults a separate copy, so finishing a
        // chapter in play leaves its default as read.
        _ftus.push_back(chapter);
        // Copying gives the chapter its cursor on the first action.
        _defaults.push_back(chapter->cloneFTU());
    }
}

std::shared_ptr<VOFTU> ModelFTU::getFTU(bool isCloned) const
{
    for (const auto& chapter : _ftus)
        if (chapter && !chapter->finished())
            return isCloned ? chapter->cloneFTU() : chapter;
    return nullptr;
}

std::shared_ptr<VOFTU> ModelFTU::getFTUById(std::int32_t id, bool isCloned) const
{
    // Searching from the back lets the last duplicate win: with ids 1, 2, 2 the record at index 2
    // answers for id 2.
    for (auto it = _ftus.rbegin(); it != _ftus.rend(); ++it)
        if (*it && (*it)->id() == id)
            return isCloned ? (*it)->cloneFTU() : *it;
    return nullptr;
}

ModelFTU::FTUList ModelFTU::getClonedFTUs() const
{
    return cloneAll(_ftus);
}

ModelFTU::FTUList ModelFTU::getClonedFTUsDefault() const
{
    return cloneAll(_defaults);
}

void ModelFTU::update(const std::shared_ptr<VOFTU>& vo)
{
    if (!vo)
        return;
    // The loop does not stop at a match, so chapters with a duplicated id end up sharing one
    // record.
    for (auto& chapter : _ftus)
        if (chapter && chapter->id() == vo->id())
            chapter = vo;
}

void ModelFTU::_restoreDefaults()
{
    // Fresh copies, each at its first action.
    _ftus.clear();
    for (const auto& chapter : _defaults) {
        if (!chapter)
            continue;
        auto copy = std::make_shared<VOFTU>();
        copy->setId(chapter->id());
        copy->setActions(chapter->getClonedActions());
        copy->setFinished(chapter->finished());
        _ftus.push_back(std::move(copy));
    }
}

platform::Value ModelFTU::_getHashSQL(const IVOBase& record) const
{
    const auto& chapter = static_cast<const VOFTU&>(record);
    return platform::Value::object({{"id", chapter.id()}, {"finished", chapter.finished()}});
}

bool ModelFTU::_canSave(const IVOBase& record) const
{
    // An unfinished chapter gets no row; a missing row stands for "not finished".
    return static_cast<const VOFTU&>(record).finished();
}

void ModelFTU::pullDB()
{
    _clearSnapshot();
    Rows rows = _pullRows(getSQLSelect(_getHashSQL(VOFTU())));
    // Rows are applied last to first, so the first row of a duplicated id has the final word: {5,
    // true} followed by {5, false} leaves chapter 5 finished.
    for (std::size_t i = rows.size(); i-- > 0;) {
        const platform::Value& row = rows[i];
        if (!row.isObject() || !row.get("id").isNumber())
            continue;
        auto chapter = getFTUById(row.get("id").toInt());
        if (!chapter)
            continue;
        chapter->setObject(storedForm(row));
        // The snapshot takes a copy, so a later change to the live chapter can be told from what
        // the table held.
        _returnIdsFromDB.push_back(_keyOf(*chapter));
        _returnFromDB.push_back(chapter->clone());
    }
}

void ModelFTU::setCloudData(const platform::Value& list)
{
    _emptyTableAtNextSave();
    // This has to precede the records: a chapter the cloud does not list then falls back to its
    // default flag instead of keeping this device's.
    _restoreDefaults();
    const auto& records = list.items();
    for (std::size_t i = records.size(); i-- > 0;) {
        const platform::Value& record = records[i];
        if (!record.isObject() || !record.get("id").isNumber())
            continue;
        if (auto chapter = getFTUById(record.get("id").toInt()))
            chapter->setObject(storedForm(record));
    }
}

} // namespace bramble
