#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

#include <memory>

namespace bramble {

class VOUser;

// The player as the level-up pop-up was built: a copy, so later changes do not show.
class DataBuilderLevelUp : public IDataBuilder {
public:
    std::shared_ptr<VOUser> user;
};

} // namespace bramble
