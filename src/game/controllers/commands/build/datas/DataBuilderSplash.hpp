#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

namespace bramble {

// The splash shows nothing from the models.
class DataBuilderSplash : public IDataBuilder {};

} // namespace bramble
