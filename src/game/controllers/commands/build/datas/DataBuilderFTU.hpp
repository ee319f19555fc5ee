#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/ftu/VOFTU.hpp"

#include <memory>

namespace bramble {

// The chapter the tutorial overlay plays first: the model's own current chapter.
class DataBuilderFTU : public IDataBuilder {
public:
    std::shared_ptr<VOFTU> ftu;
};

} // namespace bramble
