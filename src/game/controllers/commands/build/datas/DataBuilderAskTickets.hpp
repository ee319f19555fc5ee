#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "models/vos/VOFriend.hpp"

#include <memory>
#include <vector>

namespace bramble {

// The ask-for-tickets pop-up's record: copies of the friends to offer, in the order shown.
class DataBuilderAskTickets : public IDataBuilder {
public:
    std::vector<std::shared_ptr<VOFriend>> friends;
};

} // namespace bramble
