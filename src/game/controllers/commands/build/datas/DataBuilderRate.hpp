#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

namespace bramble {

// The rate prompt needs nothing from the models.
class DataBuilderRate : public IDataBuilder {};

} // namespace bramble
