#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

namespace bramble {

// The background needs nothing to be built: the screens it follows tell it the rest.
class DataBuilderBackground : public IDataBuilder {};

} // namespace bramble
