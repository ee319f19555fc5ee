#pragma once

#include "models/ModelStorage.hpp"
#include "models/vos/ftu/VOFTU.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace bramble {

// The tutorial script: its chapters in play order, which of them are finished, and the table
// "ftu" that keeps one row per finished chapter.
class ModelFTU : public ModelStorage {
public:
    using FTUList = std::vector<std::shared_ptr<VOFTU>>;

    ModelFTU();

    // Reads the chapters from the "ftu" document (root / ftus / ftu / action); replaces the
    // chapters and the defaults. Nothing is validated: what the file says stays in the records.
    void createByXML(const platform::xml::XmlDocument& config);

    // The first chapter in file order that is not finished, itself or a copy; none when all are.
    std::shared_ptr<VOFTU> getFTU(bool isCloned = false) const;
    // The last chapter with that id, itself or a copy.
    std::shared_ptr<VOFTU> getFTUById(std::int32_t id, bool isCloned = false) const;
    FTUList getClonedFTUs() const;
    FTUList getClonedFTUsDefault() const;
    // Puts the record itself, cursor included, in the place of every chapter with its id.
    void update(const std::shared_ptr<VOFTU>& vo);

    const FTUList& ftus() const { return _ftus; }
    void setFtus(FTUList ftus) { _ftus = std::move(ftus); }

    void pullDB() override;
    // Back to the defaults, then the finished flags of the cloud part; writes nothing more than
    // the emptied table, which the next save fills again.
    void setCloudData(const platform::Value& list) override;

protected:
    Records _records() const override { return {_ftus.begin(), _ftus.end()}; }
    void _restoreDefaults() override;
    Record _emptyRecord() const override { return std::make_shared<VOFTU>(); }
    platform::Value _getHashSQL(const IVOBase& record) const override;
    bool _canSave(const IVOBase& record) const override;
    std::vector<std::string> _comparedFields() const override { return {"finished"}; }

private:
    static FTUList cloneAll(const FTUList& list);

    FTUList _ftus;
    FTUList _defaults;
};

} // namespace bramble
