#pragma once

#include "controllers/commands/build/CmdBuildViewPopup.hpp"
#include "controllers/commands/build/datas/DataBuilderRate.hpp"
#include "views/components/ViewPushRate.hpp"

namespace bramble {

// Shows the rate prompt.
class CmdBuildViewPushRate : public CmdBuildViewPopup<ViewPushRate, DataBuilderRate> {};

} // namespace bramble
