#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

namespace bramble {

// The like prompt needs nothing from the models.
class DataBuilderLike : public IDataBuilder {};

} // namespace bramble
