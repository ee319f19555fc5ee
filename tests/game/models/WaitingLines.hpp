#pragma once

#include <string>

namespace bramble::test {

// The waiting overlay's requests as ApplicationFixture::hear writes them.
inline const std::string kShow = "UIEvent.CMD_BUILD_WAITING ViewWaiting high RightToLeft";
inline const std::string kHide = "UIEvent.HIDE ViewWaiting high RightToLeft";

} // namespace bramble::test
