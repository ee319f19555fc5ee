#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"

#include <cstdint>
#include <string>

namespace bramble {

// The two saves of a conflict as the pop-up shows them. The levels travel inside the summaries;
// the two numbers stay unfilled.
class DataBuilderConflict : public IDataBuilder {
public:
    std::string dateLocal;
    std::string dateRemote;
    std::int32_t levelLocal = 0;
    std::int32_t levelRemote = 0;
};

} // namespace bramble
