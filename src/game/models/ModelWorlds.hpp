#pragma once

#include "models/vos/VORace.hpp"
#include "models/vos/VOWorld.hpp"
#include "models/vos/VOWorlds.hpp"
#include "platform/mvc/Actor.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdint>
#include <memory>

namespace bramble {

class ModelRaces;

// The worlds of the worlds file with copies of their races, their decor and their sky colours.
class ModelWorlds : public platform::mvc::Actor {
public:
    // Takes the races model when the injector maps one.
    void inject(platform::mvc::Injector& injector) override;
    void setModelRaces(std::shared_ptr<ModelRaces> races) { _modelRaces = std::move(races); }

    // Fills the worlds from the worlds document; the races model must be filled already.
    void createByXML(const platform::xml::XmlDocument& config);

    const std::shared_ptr<VOWorlds>& worlds() const { return _worlds; }
    // The live world with its decor, or null.
    std::shared_ptr<VOWorld> getWorldById(std::int32_t id) const { return _worlds->getWorldById(id); }
    // Without decor.
    std::shared_ptr<VOWorld> getClonedWorldById(std::int32_t id) const
    {
        return _worlds->getClonedWorldById(id);
    }
    std::shared_ptr<VOWorlds> getClonedWorlds() const { return _worlds->cloneAsVOWorlds(); }

    // Gives the race's world a copy of the record in place of the race with its id.
    void updateRace(const std::shared_ptr<VORace>& race);
    // Gives every world fresh copies of its races from the races model.
    void updateRaces();

private:
    std::shared_ptr<VOWorlds> _worlds = std::make_shared<VOWorlds>();
    std::shared_ptr<ModelRaces> _modelRaces;
};

} // namespace bramble
