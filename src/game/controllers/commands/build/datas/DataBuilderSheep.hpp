#pragma once

#include "consts/ViewSheepModesList.hpp"
#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOAnimal.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

// What the animals layer shows: copies of the current animal and of every animal of the
// player, in the catalogue's order, and the display mode it starts in.
class DataBuilderSheep : public IDataBuilder {
public:
    std::shared_ptr<VOAnimal> animal;
    std::vector<std::shared_ptr<VOAnimal>> animals;
    std::string mode = ViewSheepModesList::ALL;
};

} // namespace bramble
