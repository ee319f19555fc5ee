#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/IDeliverable.hpp"

#include <memory>

namespace bramble {

// What the delivery pop-up counts down.
class DataBuilderStartDelivery : public IDataBuilder {
public:
    // The animal or item in delivery: the live record the purchase stored.
    std::shared_ptr<IDeliverable> vo;
};

} // namespace bramble
