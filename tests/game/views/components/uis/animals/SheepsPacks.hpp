#pragma once

#include "controllers/commands/build/datas/DataBuilderSheep.hpp"
#include "models/vos/VOAnimal.hpp"
#include "views/components/uis/animals/AssetsItems.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "platform/skeleton/WorldClock.hpp"

#include "game/views/components/WidgetFixture.hpp"
#include "game/views/components/uis/animals/AnimalPacks.hpp"

#include <memory>
#include <string>
#include <vector>

namespace widget_test {

// The carousel's animals: ids from 1, in catalogue order, their family and type cycling through
// the small packs below so that neighbours differ.
struct SheepKind {
    const char* family;
    const char* type;
};
inline const std::vector<SheepKind> kSheeps = {
    {"lamb", "farmer"}, {"lamb", "viking"}, {"sheep", "farmer"}, {"lamb", "ninja"}, {"sheep", "viking"},
};

inline std::shared_ptr<bramble::VOAnimal> sheep(int id, bool purchased = true, std::uint32_t coat = 0xFFFFFF)
{
    const SheepKind& kind = kSheeps[static_cast<std::size_t>(id - 1) % kSheeps.size()];
    auto vo = std::make_shared<bramble::VOAnimal>();
    vo->setId(id);
    vo->setFamily(kind.family);
    vo->setType(kind.type);
    vo->setPurchased(purchased);
    vo->setCoatColor(coat);
    return vo;
}

// A record of `count` animals with the one of id `current` as the current one.
inline std::shared_ptr<bramble::DataBuilderSheep> sheepRecord(int count, int current,
                                                              const std::string& mode = "all")
{
    auto record = std::make_shared<bramble::DataBuilderSheep>();
    for (int id = 1; id <= count; ++id)
        record->animals.push_back(sheep(id));
    record->animal = sheep(current);
    record->mode = mode;
    return record;
}

// Each type's icon has its own width.
inline double iconWidth(const std::string& type)
{
    return type == "farmer" ? 100 : type == "viking" ? 90 : 80;
}

// The packs of the animals above, the effect layers, the pedestals' pictures and the jump sound.
inline void registerSheepsPacks()
{
    platform::skeleton::WorldClock::clock().reset();
    bramble::UIAnimal::ANIMAL_SCALE.reset();
    bramble::AssetsItems::reset();
    for (const char* pack : {"lamb_farmer", "lamb_viking", "lamb_ninja", "sheep_farmer", "sheep_viking"})
        registerPack(pack, kBones, 100);
    registerPack(bramble::UIAnimal::EFFECTS_BACK, {"fx"});
    registerPack(bramble::UIAnimal::EFFECTS_TOP, {"fx"});
    std::vector<Picture> pictures = widgetPictures();
    for (const Picture& p : std::vector<Picture>{{"platformLamb", 300, 96},
                                                 {"platformSheep", 360, 108},
                                                 {"platformSign", 160, 150},
                                                 {"icon_farmer", 100, 90},
                                                 {"icon_viking", 90, 80},
                                                 {"icon_ninja", 80, 70}})
        pictures.push_back(p);
    registerAtlas(pictures);
}

inline void resetSheepsPacks()
{
    bramble::AssetsItems::reset();
    bramble::UIAnimal::ANIMAL_SCALE.reset();
    platform::skeleton::WorldClock::clock().reset();
}

} // namespace widget_test
