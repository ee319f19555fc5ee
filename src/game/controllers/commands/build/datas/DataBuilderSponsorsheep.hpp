#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "fw/tools/security/SecureVariable.hpp"
#include "models/vos/VOSponsor.hpp"

#include <memory>
#include <vector>

namespace bramble {

// What the sponsors screen shows: the distinct races won when it was built and copies of every
// sponsor in file order.
class DataBuilderSponsorsheep : public IDataBuilder {
public:
    SecureVariable racesWin;
    std::vector<std::shared_ptr<VOSponsor>> sponsors;
};

} // namespace bramble
