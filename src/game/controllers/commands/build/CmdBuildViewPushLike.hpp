#pragma once

#include "controllers/commands/build/CmdBuildViewPopup.hpp"
#include "controllers/commands/build/datas/DataBuilderLike.hpp"
#include "views/components/ViewPushLike.hpp"

namespace bramble {

// Shows the like prompt.
class CmdBuildViewPushLike : public CmdBuildViewPopup<ViewPushLike, DataBuilderLike> {};

} // namespace bramble
