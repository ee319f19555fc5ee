#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

namespace bramble {

// The waiting overlay shows nothing from the models.
class DataBuilderWaiting : public IDataBuilder {};

} // namespace bramble
