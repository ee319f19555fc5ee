#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

namespace bramble {

// The ad-for-tickets pop-up needs nothing from the models.
class DataBuilderTicketsPub : public IDataBuilder {};

} // namespace bramble
