#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOInboxRequest.hpp"

#include <memory>
#include <vector>

namespace bramble {

// The inbox pop-up's record: the requests read, web inbox first, then iOS, then Android, each in
// the cloud's order.
class DataBuilderInbox : public IDataBuilder {
public:
    std::vector<std::shared_ptr<VOInboxRequest>> requests;
};

} // namespace bramble
