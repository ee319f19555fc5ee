#pragma once

#include "platform/core/Result.hpp"

#include <string>
#include <string_view>

namespace atlaspack {

// A figure's skeleton is authored at the XHD size like its pictures. A texture set whose
// pictures are smaller needs the skeleton's lengths and positions scaled the same way, since
// figure atlases are made at texture scale 1: bone positions and lengths, display pivots and
// the position offsets of key frames. Angles, scales and times stay.
class SkeletonScaler {
public:
    static platform::Result<std::string> scale(std::string_view skeletonXml, double factor);
};

} // namespace atlaspack
