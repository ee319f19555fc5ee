#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOInboxRequest.hpp"

#include <memory>
#include <vector>

namespace bramble {

// The inbox pop-up's request: the requests read, in the order of the reading (web, iOS and
// Android inboxes, each in the cloud's order).
class DataBuilderInbox : public IDataBuilder {
public:
    std::vector<std::shared_ptr<VOInboxRequest>> requests;
};

} // namespace bramble
